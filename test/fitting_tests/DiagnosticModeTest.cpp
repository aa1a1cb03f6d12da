#include "fitting_tests/DiagnosticMode.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <condition_variable>
#include <mutex>
#include <string>
#include <vector>

#include "fakes/FakePlatform.h"
#include "fakes/RecordingDiagnosticScreen.h"
#include "fitting_tests/DiagnosticText.h"
#include "session/Mode.h"

namespace oriel {
namespace {

constexpr const char* kDataFolder = "/home/fitter/Documents/Oriel Vantage/Diagnostic Data";
constexpr const char* kCsvPath = "/home/fitter/Documents/Oriel Vantage/Diagnostic Data/OrielDiagnosticData.csv";
constexpr const char* kTxtPath = "/home/fitter/Documents/Oriel Vantage/Diagnostic Data/OrielDiagnosticData.txt";
constexpr const char* kSaveFailed = "Unable to save Diagnostic Data.";

/// A disk that takes no write until it is opened.
class GatedFileSystem final : public FileSystem {
public:
    bool createFolder(const std::string& path) override { return disk_.createFolder(path); }
    bool isFolder(const std::string& path) override { return disk_.isFolder(path); }
    bool isFile(const std::string& path) override { return disk_.isFile(path); }
    FileResult appendToFile(const std::string& path, std::string_view text) override {
        {
            std::unique_lock lock(gateMutex_);
            gateChanged_.wait(lock, [this] { return open_; });
        }
        return disk_.appendToFile(path, text);
    }
    std::optional<std::string> readFile(const std::string& path, std::size_t maxBytes) override {
        return disk_.readFile(path, maxBytes);
    }
    FileResult writeFileDurably(const std::string& path, std::string_view bytes) override {
        return disk_.writeFileDurably(path, bytes);
    }
    FileResult replaceFile(const std::string& from, const std::string& to) override {
        return disk_.replaceFile(from, to);
    }
    FileResult flushFolder(const std::string& path) override { return disk_.flushFolder(path); }
    bool removeFile(const std::string& path) override { return disk_.removeFile(path); }

    void putFolder(const std::string& path) { disk_.putFolder(path); }
    std::optional<std::string> file(const std::string& path) const { return disk_.file(path); }
    void open() {
        {
            std::lock_guard lock(gateMutex_);
            open_ = true;
        }
        gateChanged_.notify_all();
    }

private:
    fakes::MemoryFileSystem disk_;
    std::mutex gateMutex_;
    std::condition_variable gateChanged_;
    bool open_ = false;
};

UdsDataRecord recordWithSysTime(std::int32_t sysTime) {
    UdsDataRecord r;
    r.system = sysTime;
    r.speed = 1.5;
    r.bigT = 200000000;
    r.littleT = 300;
    r.sensor.fill(253);
    return r;
}

/// The SysTime values of the rows of a file, in order.
std::vector<std::int32_t> rowSysTimes(const std::string& file, char separator) {
    std::vector<std::int32_t> values;
    std::size_t at = 0;
    while (at < file.size()) {
        const std::size_t end = file.find("\r\n", at);
        const std::string line = file.substr(at, end - at);
        at = end == std::string::npos ? file.size() : end + 2;
        if (line.size() > 9 && line[8] == separator && std::isdigit(static_cast<unsigned char>(line[0]))) {
            values.push_back(std::stoi(line.substr(0, 8)));
        }
    }
    return values;
}

std::vector<std::int32_t> range(std::int32_t first, std::int32_t last) {
    std::vector<std::int32_t> values;
    for (std::int32_t v = first; v <= last; ++v) values.push_back(v);
    return values;
}

template <typename Files>
class DiagnosticModeFixture {
public:
    explicit DiagnosticModeFixture(std::size_t queueLimit = DiagnosticDataWriter::kDefaultQueueLimitBytes)
        : writer(paths, files, fake.debug, queueLimit) {
        files.putFolder(kDataFolder);
        session.mode = MODE_IDLE;
    }

    /// Records with SysTime first to last, one step each.
    void feed(std::int32_t first, std::int32_t last) {
        for (std::int32_t sysTime = first; sysTime <= last; ++sysTime) diagnostic.Step(recordWithSysTime(sysTime));
    }
    std::string csv() {
        writer.WaitUntilWritten();
        return files.file(kCsvPath).value_or("");
    }
    std::string txt() {
        writer.WaitUntilWritten();
        return files.file(kTxtPath).value_or("");
    }

    fakes::FakePlatform fake;
    Files files;
    DataPaths paths{"/home/fitter/Documents", "/opt/oriel"};
    SessionState session;
    fakes::RecordingDiagnosticScreen screen;
    DiagnosticDataWriter writer;
    DiagnosticMode diagnostic{DiagnosticModeServices{session, fake.clock, writer, screen}};
};

using Fixture = DiagnosticModeFixture<fakes::MemoryFileSystem>;

std::string csvRows(std::int32_t first, std::int32_t last) {
    std::string rows;
    for (std::int32_t v = first; v <= last; ++v) rows += diagnosticCsvRow(recordWithSysTime(v));
    return rows;
}

std::string txtRows(std::int32_t first, std::int32_t last) {
    std::string rows;
    for (std::int32_t v = first; v <= last; ++v) rows += diagnosticTextRow(recordWithSysTime(v));
    return rows;
}

TEST(DiagnosticModeTest, StartAndStopTickTheMenuItemAndSetTheMode) {
    Fixture f;
    f.diagnostic.Start();
    EXPECT_EQ(f.session.mode.load(), MODE_DIAGNOSTIC);
    EXPECT_TRUE(f.screen.ticked());
    EXPECT_EQ(f.screen.lastText(), "Waiting for UDS Data...");
    EXPECT_EQ(f.screen.refreshes(), 1);

    UdsDataRecord reversing = recordWithSysTime(1);
    reversing.reverse = 1;
    f.diagnostic.Step(reversing);
    EXPECT_EQ(f.screen.triggers(), "001");
    EXPECT_EQ(f.screen.lastText(), diagnosticScreenText(reversing));

    f.diagnostic.Stop();
    EXPECT_EQ(f.session.mode.load(), MODE_IDLE);
    EXPECT_FALSE(f.screen.ticked());
    EXPECT_EQ(f.screen.lastText(), "Diagnostic mode ended.");
    EXPECT_EQ(f.screen.refreshes(), 2);
}

// The first record writes the header blocks only; a stop writes the records taken since,
// so a run stopped after five records keeps the second to the fifth.
TEST(DiagnosticModeTest, RunStoppedAfterFiveRecordsKeepsEveryRecordAfterTheFirst) {
    Fixture f;
    f.fake.clock.setLocalTime({2026, 3, 7, 9, 5, 4});
    f.diagnostic.Start();
    f.feed(1, 5);
    EXPECT_EQ(f.csv(), diagnosticCsvHeader({2026, 3, 7, 9, 5, 4})) << "no rows before the first write";
    f.diagnostic.Stop();
    EXPECT_EQ(f.csv(), diagnosticCsvHeader({2026, 3, 7, 9, 5, 4}) + csvRows(2, 5));
    EXPECT_EQ(f.txt(), diagnosticTextHeader({2026, 3, 7, 9, 5, 4}) + txtRows(2, 5));
}

TEST(DiagnosticModeTest, RowsAreWrittenAtTheNinthRecordAndThenEveryTenth) {
    Fixture f;
    f.diagnostic.Start();
    const struct {
        std::int32_t lastFed;
        std::int32_t lastWritten;  // 1: header only
    } cases[] = {{8, 1}, {9, 9}, {18, 9}, {19, 19}, {28, 19}, {29, 29}};
    std::int32_t fed = 0;
    for (const auto& c : cases) {
        f.feed(fed + 1, c.lastFed);
        fed = c.lastFed;
        const auto expected = c.lastWritten == 1 ? std::vector<std::int32_t>{} : range(2, c.lastWritten);
        EXPECT_EQ(rowSysTimes(f.csv(), ','), expected) << "after " << fed;
        EXPECT_EQ(rowSysTimes(f.txt(), '\t'), expected) << "after " << fed;
    }
}

TEST(DiagnosticModeTest, TwoRunsAppendTwoHeaderBlocksWithTheirOwnDateAndTime) {
    Fixture f;
    f.fake.clock.setLocalTime({2026, 3, 7, 9, 5, 4});
    f.diagnostic.Start();
    f.feed(1, 3);
    f.diagnostic.Stop();
    f.fake.clock.setLocalTime({2026, 3, 7, 10, 0, 59});
    f.diagnostic.Start();
    f.feed(101, 103);
    f.diagnostic.Stop();
    EXPECT_EQ(f.csv(), diagnosticCsvHeader({2026, 3, 7, 9, 5, 4}) + csvRows(2, 3) +
                           diagnosticCsvHeader({2026, 3, 7, 10, 0, 59}) + csvRows(102, 103));
    EXPECT_EQ(f.txt(), diagnosticTextHeader({2026, 3, 7, 9, 5, 4}) + txtRows(2, 3) +
                           diagnosticTextHeader({2026, 3, 7, 10, 0, 59}) + txtRows(102, 103));
}

// A record whose step comes after the stop belongs to no run: not shown, not written, and
// not taken into the next run either.
TEST(DiagnosticModeTest, RecordsAfterTheStopAreNeitherShownNorWritten) {
    Fixture f;
    f.diagnostic.Start();
    f.feed(1, 3);
    f.diagnostic.Stop();
    f.feed(4, 20);
    EXPECT_EQ(f.screen.lastText(), "Diagnostic mode ended.");
    EXPECT_EQ(rowSysTimes(f.csv(), ','), range(2, 3));
    f.diagnostic.Start();
    f.feed(21, 22);
    f.diagnostic.Stop();
    EXPECT_EQ(rowSysTimes(f.csv(), ','), (std::vector<std::int32_t>{2, 3, 22}));
}

// Another operation may take `mode` from a run (a connect sets it while it asks the ECU for
// its identity); the rows that run took are still written when the next run starts.
TEST(DiagnosticModeTest, RowsOfARunThatWasLeftWithoutAStopAreWrittenAtTheNextStart) {
    Fixture f;
    f.fake.clock.setLocalTime({2026, 3, 7, 9, 5, 4});
    f.diagnostic.Start();
    f.feed(1, 4);
    f.session.mode = MODE_IDLE;
    f.fake.clock.setLocalTime({2026, 3, 7, 9, 6, 0});
    f.diagnostic.Start();
    f.feed(10, 10);
    EXPECT_EQ(f.csv(), diagnosticCsvHeader({2026, 3, 7, 9, 5, 4}) + csvRows(2, 4) +
                           diagnosticCsvHeader({2026, 3, 7, 9, 6, 0}));
}

TEST(DiagnosticModeTest, RowsWaitingWhenTheProgramClosesAreWritten) {
    Fixture f;
    f.diagnostic.Start();
    f.feed(1, 12);
    const std::size_t shownBefore = f.screen.texts().size();
    f.diagnostic.Close();
    EXPECT_EQ(rowSysTimes(f.csv(), ','), range(2, 12));
    EXPECT_EQ(rowSysTimes(f.txt(), '\t'), range(2, 12));
    EXPECT_EQ(f.screen.texts().size(), shownBefore) << "nothing shown while the program closes";
}

// The run ends by itself after 36001 records: every record after the first is in both files,
// the menu item loses its tick and no message replaces the live data.
TEST(DiagnosticModeTest, RunEndsAtItsLimitWithEveryRowWrittenAndTheMenuItemUnticked) {
    Fixture f;
    f.diagnostic.Start();
    f.feed(1, 36000);
    EXPECT_EQ(f.session.mode.load(), MODE_DIAGNOSTIC);
    EXPECT_TRUE(f.diagnostic.running());
    f.feed(36001, 36001);
    EXPECT_EQ(f.session.mode.load(), MODE_IDLE);
    EXPECT_FALSE(f.diagnostic.running());
    EXPECT_FALSE(f.screen.ticked());
    EXPECT_EQ(f.screen.refreshes(), 2);
    EXPECT_EQ(f.screen.lastText(), diagnosticScreenText(recordWithSysTime(36001)));
    EXPECT_EQ(f.screen.count("Diagnostic mode ended."), 0);
    EXPECT_EQ(rowSysTimes(f.csv(), ','), range(2, 36001));
    EXPECT_EQ(rowSysTimes(f.txt(), '\t'), range(2, 36001));
    EXPECT_EQ(f.writer.counts().rowsWritten, 36000u);
}

// A disk that takes no write: the message comes once per run, the live data goes on showing,
// and later runs are tried (and reported) again.
TEST(DiagnosticModeTest, WriteFailureIsToldOncePerRunAndLiveDataGoesOn) {
    Fixture f;
    f.files.failWrites(true);
    f.diagnostic.Start();
    f.feed(1, 1);
    f.writer.WaitUntilWritten();
    EXPECT_EQ(f.screen.lastText(), kSaveFailed) << "the header blocks failed";
    f.feed(2, 40);
    f.diagnostic.Stop();
    f.writer.WaitUntilWritten();
    EXPECT_EQ(f.screen.count(kSaveFailed), 1);
    EXPECT_EQ(f.screen.count(diagnosticScreenText(recordWithSysTime(40))), 1) << "live data went on";

    f.diagnostic.Start();
    f.feed(41, 45);
    f.diagnostic.Stop();
    f.writer.WaitUntilWritten();
    EXPECT_EQ(f.screen.count(kSaveFailed), 2);
    EXPECT_GE(f.writer.counts().failedBlocks, 6u);

    // Once the disk takes writes again, the next run is saved whole.
    f.files.failWrites(false);
    f.diagnostic.Start();
    f.feed(46, 50);
    f.diagnostic.Stop();
    EXPECT_EQ(rowSysTimes(f.csv(), ','), range(47, 50));
    EXPECT_EQ(f.screen.count(kSaveFailed), 2);
}

// A disk that hangs: every step still returns at once (it never waits for the disk, so the
// link is never held up), what waits for the disk stays within its limit, the rows beyond it
// are told once, and what was taken is written when the disk comes back.
TEST(DiagnosticModeTest, HangingDiskNeitherHoldsUpTheStepsNorLetsRowsPileUp) {
    constexpr std::size_t kLimit = 20'000;
    DiagnosticModeFixture<GatedFileSystem> f(kLimit);
    f.diagnostic.Start();
    f.feed(1, 2000);
    f.diagnostic.Stop();
    const DiagnosticWriterCounts whileHanging = f.writer.counts();
    EXPECT_EQ(whileHanging.rowsWritten, 0u);
    EXPECT_GT(whileHanging.rowsDropped, 1500u);
    EXPECT_EQ(f.screen.count(kSaveFailed), 1);

    f.files.open();
    const auto rows = rowSysTimes(f.csv(), ',');
    EXPECT_EQ(rows.size() + whileHanging.rowsDropped, 1999u);
    EXPECT_LT(rows.size() * diagnosticCsvRow(recordWithSysTime(1)).size(), kLimit);
    ASSERT_FALSE(rows.empty());
    EXPECT_EQ(rows.front(), 2) << "the first rows were queued before the limit was reached";
    EXPECT_EQ(rowSysTimes(f.txt(), '\t'), rows);
}

}  // namespace
}  // namespace oriel
