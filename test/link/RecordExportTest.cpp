/*
 * Tests that RecordExport sends an installation log and a configuration to the ECU as a command
 * line, a length line and a block ending in four check bytes, then leaves the session idle. The
 * fixture watches the fake device's writes and starts a timer when a block-sized write goes out.
 * After each wait on the fake clock, once the chosen delay has passed, it feeds the scripted
 * answer to the link's line interpreter. An answer therefore only follows a block that was
 * written, at a time measured on the fake clock.
 */
#include "link/RecordExport.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "LinkFixture.h"
#include "installation/Crc32.h"
#include "reports/ReportFixtures.h"
#include "session/Mode.h"

namespace oriel {
namespace {

/// The link on the fakes with an ECU that answers each block, a chosen time after it went out,
/// through the listening thread's line interpreter.
class RecordExportTest : public LinkFixture {
protected:
    RecordExportTest() {
        connectAndStream();
        device.onWrite([this](const std::string& bytes) {
            // Only writes of the two block sizes start the timer: 232 bytes for the log and 524
            // for the configuration, as the length lines in the first test show. Command and
            // length lines do not start it.
            if (bytes.size() == 232 || bytes.size() == 524) blockAt_ = fake.clock.monotonicMs();
        });
        fake.clock.afterEachWait([this](std::int64_t now) {
            // Nothing happens until a block is pending and its delay has fully passed, so each
            // block gets at most one answer.
            if (!blockAt_ || now - *blockAt_ < answerDelayMs_) return;
            // Cleared before interpreting, so a later wait cannot answer the same block a second
            // time.
            blockAt_.reset();
            link.interpreter.InterpretLines(answer_);
        });
    }

    // The answer and delay apply to every later block. The defaults, "ACK\n" with no delay, make
    // each export succeed unless a test changes them.
    void ecuAnswers(std::string line, std::int64_t delayMs = 0) {
        answer_ = std::move(line);
        answerDelayMs_ = delayMs;
    }

    bool exportLog() { return exporter.ExportInstallationLog(installation); }
    bool exportConfiguration() { return exporter.ExportConfiguration(installation).accepted; }

    InstallationRecord installation = testdata::truckInstallation();
    RecordExport exporter{link, fake.clock, fake.debug};

private:
    std::string answer_ = "ACK\n";
    std::int64_t answerDelayMs_ = 0;
    std::optional<std::int64_t> blockAt_;
};

/// The payload's check value as it follows the payload on the wire.
std::string checkValueBytes(const std::string& payload) {
    const std::uint32_t value = crc32Mpeg2(payload);
    std::string bytes;
    // Least significant byte first over shifts 0, 8, 16 and 24: a value of 0x11223344 gives the
    // bytes 0x44, 0x33, 0x22, 0x11.
    for (int shift = 0; shift < 32; shift += 8) bytes += static_cast<char>((value >> shift) & 0xFFu);
    return bytes;
}

TEST_F(RecordExportTest, EachBlockFollowsItsCommandAndLengthLineWithItsCheckValue) {
    ASSERT_TRUE(exportLog());
    ASSERT_TRUE(exportConfiguration());
    const auto written = device.written();
    // Each export writes three pieces, command, length and block, so the two exports make six.
    ASSERT_EQ(written.size(), 6u);
    EXPECT_EQ(written[0], "flset\n");
    EXPECT_EQ(written[1], "232\n");
    EXPECT_EQ(written[3], "cfg\n");
    EXPECT_EQ(written[4], "524\n");
    for (const std::string& block : {written[2], written[5]}) {
        // The payload is everything but the last four bytes, which must equal its check value.
        const std::string payload = block.substr(0, block.size() - 4);
        EXPECT_EQ(block.substr(payload.size()), checkValueBytes(payload)) << block.size();
    }
    EXPECT_EQ(written[2].substr(0, 8), "Truck 12");
    // Bytes 500 to 503 of the configuration block hold the sensor count as a little-endian 32-bit
    // value.
    EXPECT_EQ(written[5].substr(500, 4), std::string("\x06\0\0\0", 4)) << "six sensors";
    EXPECT_EQ(session.mode.load(), MODE_IDLE);
}

TEST_F(RecordExportTest, TheAnswerIsAwaitedTwoSecondsForTheLogAndThreeForTheConfiguration) {
    const struct {
        const char* name;
        bool configuration;
        const char* answer;
        std::int64_t delayMs;
        bool accepted;
    } cases[] = {
        {"log ACK in time", false, "ACK\n", 2000, true},
        {"log ACK late", false, "ACK\n", 2001, false},
        {"log NACK", false, "NACK\n", 0, false},
        {"configuration ACK in time", true, "ACK\n", 3000, true},
        {"configuration ACK late", true, "ACK\n", 3001, false},
        {"configuration NACK", true, "NACK\n", 0, false},
    };
    // The fixture is shared across cases, so each case sets its own answer and delay. An answer
    // exactly at the limit (2000 or 3000 ms) is accepted, and one millisecond later it is refused.
    // Every outcome must still end in idle mode.
    for (const auto& c : cases) {
        ecuAnswers(c.answer, c.delayMs);
        EXPECT_EQ(c.configuration ? exportConfiguration() : exportLog(), c.accepted) << c.name;
        EXPECT_EQ(session.mode.load(), MODE_IDLE) << c.name;
    }
}

TEST_F(RecordExportTest, ABlockThatDidNotGoOutWholeIsNotWaitedFor) {
    ASSERT_TRUE(exportLog());
    const std::string block = device.written()[2];
    // The fake now reports that only 100 bytes of this block were written.
    device.setWriteCount(block, 100);
    // Measured as a difference, since the first export already slept on the same clock.
    const std::int64_t before = fake.clock.sleptMs();
    EXPECT_FALSE(exportLog());
    EXPECT_EQ(fake.clock.sleptMs() - before, 200) << "only the two steps before the block";
    EXPECT_EQ(session.mode.load(), MODE_IDLE);
}

TEST_F(RecordExportTest, AConfigurationThatCannotBeBuiltSendsNothing) {
    const struct {
        ConfigurationRefusal refusal;
        void (*spoil)(InstallationRecord&);
    } cases[] = {
        {ConfigurationRefusal::NoLevelCalibration, [](InstallationRecord& r) { r.levelAxisSignZ = 0; }},
        {ConfigurationRefusal::NoRearPivotAxle,
         [](InstallationRecord& r) { r.axleType = {AXLE_STEERING, AXLE_STEERING, AXLE_STEERING}; }},
    };
    // Each case spoils one field of a fresh record. The exporter must refuse with the matching
    // reason, and the check after the loop proves no case wrote anything.
    for (const auto& c : cases) {
        InstallationRecord spoilt = testdata::truckInstallation();
        c.spoil(spoilt);
        const ConfigurationExport result = exporter.ExportConfiguration(spoilt);
        EXPECT_FALSE(result.accepted);
        EXPECT_EQ(result.refusal, c.refusal);
    }
    EXPECT_TRUE(device.written().empty());
}

}  // namespace
}  // namespace oriel
