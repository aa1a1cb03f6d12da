/*
 * Tests EcuDataFetch: it pauses the live data and sends a request. It then waits in binary mode
 * for a block framed as a decimal length and a line feed, saves the reports and restarts
 * streaming. The fixture plays the ECU with two hooks: the device's write hook notes when the
 * chosen request went out, and the fake clock's after-wait hook feeds the framed block and runs
 * one listener pass. The block is fed only once the chosen delay has passed while binary mode is
 * on. Each fetch builds a fresh EcuDataFetch over the shared fakes.
 */
#include "link/EcuDataFetch.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "LinkFixture.h"
#include "program/DataFiles.h"
#include "program/DataPaths.h"
#include "reports/ReportFixtures.h"
#include "session/Mode.h"

namespace oriel {
namespace {

/// The link on the fakes with an ECU that answers its request with a block, a chosen time after
/// the request, through the listening thread's reception.
class EcuDataFetchTest : public LinkFixture {
protected:
    // Before each test: the documents and data folders exist, the record holds the truck
    // installation data and the link is connected and streaming.
    EcuDataFetchTest() {
        fake.files.putFolder(kDocuments);
        CreateDataFolders(paths, fake.files);
        record.update([](InstallationRecord& r) { r = testdata::truckInstallation(); });
        connectAndStream();
        device.onWrite([this](const std::string& bytes) {
            // Only the chosen request starts the ECU's delay, and any other write leaves the time
            // unset.
            if (bytes == answered_.request) requestedAt_ = fake.clock.monotonicMs();
        });
        fake.clock.afterEachWait([this](std::int64_t now) {
            // The ECU sends its block only to a fetch that still waits for one.
            if (!requestedAt_ || now - *requestedAt_ < answered_.delayMs || !link.state.binaryMode) return;
            requestedAt_.reset();
            device.feedBurst(std::to_string(answered_.payload.size()) + "\n" + answered_.payload);
            // One pass reads the fed burst as the listening thread would.
            link.listener.RunPass();
        });
    }

    /// The ECU answers `request` (with its line feed) with `payload`, `delayMs` later.
    void ecuAnswers(const std::string& request, std::string payload, std::int64_t delayMs = 0) {
        answered_ = {request, std::move(payload), delayMs};
    }

    FetchOutcome fetch(EcuData data) {
        // Clearing the view first leaves only this fetch's status messages and calls.
        view.clear();
        return EcuDataFetch(EcuDataFetchServices{link, record, view, ReportContext{paths, fake.files, fake.clock, fake.debug}})
            .FetchEcuData(data);
    }

    bool fileExists(int index) const { return fake.files.file(paths.GetDataPath(index)).has_value(); }

    /// What was written after the last `command`, in order.
    std::vector<std::string> writtenAfter(const std::string& command) const {
        const auto all = device.written();
        // Searching backwards finds the last occurrence. Its base() points just past it, so the
        // result leaves the command itself out, and is empty if the command was never written.
        const auto last = std::find(all.rbegin(), all.rend(), command);
        return last == all.rend() ? std::vector<std::string>{} : std::vector<std::string>(last.base(), all.end());
    }

    static constexpr const char* kDocuments = "/home/fitter/Documents";
    DataPaths paths{kDocuments, "/opt/oriel"};
    SharedInstallationRecord record;

private:
    struct Answer {
        std::string request;
        std::string payload;
        std::int64_t delayMs = 0;
    } answered_;
    // Set when the request is written and reset once the block is fed.
    std::optional<std::int64_t> requestedAt_;
};

// A 3100 ms delay is still answered and 3101 ms is not, so the wait covers thirty-one polls of 100
// ms. The status gains a dot as the wait goes on. Either way the fetch must leave binary mode,
// refresh the controls and restart streaming, and the CSV appears only when saved.
TEST_F(EcuDataFetchTest, TheBlockIsAwaitedThirtyOnePollsOfAHundredMilliseconds) {
    const struct {
        std::int64_t delayMs;
        FetchOutcome outcome;
        std::vector<std::string> messages;
    } cases[] = {
        {3101, FetchOutcome::NoAnswer, {"Getting error log.", "Getting error log..", "Couldn't write to ECU."}},
        {3100, FetchOutcome::Saved,
         {"Getting error log.", "Getting error log..", "Getting error log...", "Saved error log to file."}},
    };
    for (const auto& c : cases) {
        ecuAnswers("logerr\n", std::string(80, '\0'), c.delayMs);
        EXPECT_EQ(fetch(EcuData::ErrorLog), c.outcome) << c.delayMs;
        EXPECT_EQ(view.statusMessages(), c.messages) << c.delayMs;
        // In every case: out of block mode, controls refreshed, then the live data restarted.
        EXPECT_FALSE(link.state.binaryMode.load()) << c.delayMs;
        EXPECT_EQ(view.calls().back(), "refresh") << c.delayMs;
        EXPECT_EQ(writtenAfter("logerr\n"), (std::vector<std::string>{"HBON\n", "UDSON\n", "DAQUNPAUSE\n"}))
            << c.delayMs;
        EXPECT_EQ(session.mode.load(), MODE_IDLE) << c.delayMs;
        EXPECT_TRUE(link.state.superviseHeartbeat.load()) << c.delayMs;
        EXPECT_EQ(fileExists(PATH_ERROR_LOG_CSV), c.outcome == FetchOutcome::Saved) << c.delayMs;
    }
}

// The configuration needs 520 bytes and the installation log 228. One byte fewer (519 or 227)
// gives a failure status and neither the CSV nor the TXT file.
TEST_F(EcuDataFetchTest, ABlockShorterThanItsRecordIsNeverSaved) {
    const struct {
        EcuData data;
        const char* request;
        std::size_t length;
        int csv, txt;
        const char* message;
    } cases[] = {
        {EcuData::Configuration, "getcfg\n", 519, PATH_ECU_CONFIG_CSV, PATH_ECU_CONFIG_TXT,
         "Unable to save ECU configuration to file."},
        {EcuData::InstallationLog, "flget\n", 227, PATH_INSTALLATION_LOG_CSV, PATH_INSTALLATION_LOG_TXT,
         "Unable to save installation log to file."},
        {EcuData::Configuration, "getcfg\n", 520, PATH_ECU_CONFIG_CSV, PATH_ECU_CONFIG_TXT,
         "Saved ECU configuration to file."},
        {EcuData::InstallationLog, "flget\n", 228, PATH_INSTALLATION_LOG_CSV, PATH_INSTALLATION_LOG_TXT,
         "Saved installation log to file."},
    };
    for (const auto& c : cases) {
        ecuAnswers(c.request, std::string(c.length, '\0'));
        const FetchOutcome outcome = fetch(c.data);
        EXPECT_EQ(view.statusMessages().back(), c.message) << c.length;
        const bool saved = outcome == FetchOutcome::Saved;
        EXPECT_EQ(saved, std::string(c.message).starts_with("Saved")) << c.length;
        EXPECT_EQ(fileExists(c.csv), saved) << c.length;
        EXPECT_EQ(fileExists(c.txt), saved) << c.length;
    }
}

TEST_F(EcuDataFetchTest, AReportThatCannotBeWrittenIsToldAndTheOtherIsStillWritten) {
    // A folder at the CSV path makes that write fail. The outcome is NotSaved, but the TXT report
    // is still written.
    fake.files.putFolder(paths.GetDataPath(PATH_ERROR_LOG_CSV));  // a folder where the file should be
    ecuAnswers("logerr\n", std::string(40, '\0'));
    EXPECT_EQ(fetch(EcuData::ErrorLog), FetchOutcome::NotSaved);
    EXPECT_EQ(view.statusMessages().back(), "Unable to save error log to file.");
    EXPECT_FALSE(fileExists(PATH_ERROR_LOG_CSV));
    EXPECT_TRUE(fileExists(PATH_ERROR_LOG_TXT));
}

TEST_F(EcuDataFetchTest, WhenTheLiveDataCannotBePausedNothingIsAskedFor) {
    // Only three of the nine bytes of "DAQPAUSE\n" go out. No request is sent and binary mode is
    // not entered. The stop sequence up to HBOFF is followed by the full streaming restart.
    device.setWriteCount("DAQPAUSE\n", 3);
    ecuAnswers("getcfg\n", std::string(520, '\0'));
    EXPECT_EQ(fetch(EcuData::Configuration), FetchOutcome::StreamingNotStopped);
    EXPECT_EQ(view.statusMessages(), (std::vector<std::string>{"Getting ECU configuration.",
                                                               "Failed to establish communications. Please retry."}));
    EXPECT_TRUE(writtenAfter("getcfg\n").empty());
    EXPECT_EQ(writtenAfter("HBOFF\n"), (std::vector<std::string>{"HBON\n", "UDSON\n", "DAQUNPAUSE\n"}));
    EXPECT_FALSE(link.state.binaryMode.load());
}

}  // namespace
}  // namespace oriel
