// The simulated ECU's bulk transfers: exported blocks checked, kept and returned byte for
// byte; the error log; the transfer failure modes.
#include <gtest/gtest.h>

#include <string>

#include "DefaultRecords.h"
#include "EcuSimulator.h"
#include "LittleEndian.h"
#include "installation/Crc32.h"

namespace oriel::sim {
namespace {

/// A record of `size` bytes that differs from the default, with its check value.
std::string exportBlock(std::size_t size) {
    // Byte i is i*31+7, truncated to a char, so the record differs from the default in content.
    std::string record(size, '\0');
    for (std::size_t i = 0; i < size; ++i) record[i] = static_cast<char>(i * 31 + 7);
    // The check value is appended after the record, so the block is four bytes longer: 520 zero
    // bytes travel as 524.
    return WithCheckValue(record);
}

/// Runs the simulator from `fromMs` to `toMs` and returns everything it sent.
std::string run(EcuSimulator& ecu, std::int64_t fromMs, std::int64_t toMs) {
    std::string out;
    // One tick per millisecond, toMs included, so run(ecu, t, t) is a single tick.
    for (std::int64_t t = fromMs; t <= toMs; ++t) {
        ecu.Tick(t);
        out += ecu.TakeOutput(t);
    }
    return out;
}

TEST(EcuSimulatorTransferTest, ExportedBlocksAreCheckedKeptAndReturnedByteForByte) {
    // Each entry pairs an upload command with its fetch command and the record size the block is
    // checked against.
    const struct {
        const char* command;
        const char* fetch;
        std::size_t record;
    } transfers[] = {{"cfg", "getcfg", kConfigurationSize}, {"flset", "flget", kInstallationLogSize}};
    for (const auto& t : transfers) {
        // A fresh simulator for each transfer keeps one store from carrying over to the next.
        EcuSimulator ecu{SimulatorOptions{}};
        const std::string block = exportBlock(t.record);
        const std::string length = std::to_string(block.size());

        std::string badCheck = block;
        // Flipping the lowest bit of the last byte leaves the record alone and spoils only the
        // check value.
        badCheck.back() ^= 1;
        // The cases run in order on one simulator, and the good block comes last, so the fetch
        // must return exactly that block.
        const std::string cases[][2] = {
            {length + "\n" + badCheck, "NACK\n"},                                    // check value wrong
            {std::to_string(t.record) + "\n" + block.substr(0, t.record), "NACK\n"},  // no check value
            {"x\n", "NACK\n"},                                                       // no length
            {length + "\n" + block, "ACK\n"},
        };
        for (const auto& [sent, answer] : cases) {
            ecu.Receive(std::string(t.command) + "\n" + sent, 0);
            EXPECT_EQ(ecu.TakeOutput(0), answer) << t.command << " " << sent.substr(0, 4);
        }
        ecu.Receive(std::string(t.fetch) + "\n", 0);
        // The fetch answers in the upload's framing: decimal length, newline, then the block's
        // bytes.
        EXPECT_EQ(ecu.TakeOutput(0), length + "\n" + block) << t.fetch;
    }
    // The check value travels little-endian: 520 zero bytes have 0xC33C1D91.
    EcuSimulator ecu{SimulatorOptions{}};
    // The 520 zero bytes plus four check bytes make the 524 announced, with the check bytes least
    // significant first.
    ecu.Receive("cfg\n524\n" + std::string(520, '\0') + "\x91\x1D\x3C\xC3", 0);
    EXPECT_EQ(ecu.TakeOutput(0), "ACK\n");
}

TEST(EcuSimulatorTransferTest, BeforeTheFirstExportTheDefaultsComeBackWithGoodCheckValues) {
    EcuSimulator ecu{SimulatorOptions{}};
    ecu.Receive("getcfg\n", 0);
    const std::string configuration = ecu.TakeOutput(0);
    // The four bytes "524\n" are skipped before checking the block.
    ASSERT_EQ(configuration.substr(0, 4), "524\n");
    EXPECT_EQ(TransferStore::Check(configuration.substr(4), kConfigurationSize), BlockCheck::Good);
    // The offset adds 4 for the length line to 500 within the record.
    EXPECT_EQ(GetU32(configuration, 4 + 500), 6u);  // sensors

    ecu.Receive("flget\n", 0);
    const std::string log = ecu.TakeOutput(0);
    ASSERT_EQ(log.substr(0, 4), "232\n");
    EXPECT_EQ(TransferStore::Check(log.substr(4), kInstallationLogSize), BlockCheck::Good);
    // The five bytes include the terminating zero after the version shown in the identity.
    EXPECT_EQ(log.substr(4 + 96, 5), std::string("1.06\0", 5));
}

TEST(EcuSimulatorTransferTest, TheErrorLogHasTheChosenNumberOfEntries) {
    EcuSimulator ecu{SimulatorOptions{}};
    // The same simulator serves every count, so each Control replaces the previous count; 0 and
    // 4000/4001 test the edges.
    for (const int entries : {0, 1, 4000, 4001}) {
        EXPECT_EQ(ecu.Control("error-log " + std::to_string(entries)), "ok: error-log " + std::to_string(entries));
        ecu.Receive("logerr\n", 0);
        const std::string block = ecu.TakeOutput(0);
        const std::string length = std::to_string(entries * 40);
        ASSERT_EQ(block.substr(0, length.size() + 1), length + "\n");
        // Unlike the other blocks, the error log carries no check value. For one entry: "40\n" is
        // three bytes plus 40.
        EXPECT_EQ(block.size(), length.size() + 1 + entries * 40u);
        if (entries == 0) continue;
        // The first entry: error code 7, speed 12.5, triggers 3.
        const std::string entry = block.substr(length.size() + 1, 40);
        // 0x41480000 is the IEEE-754 single-precision pattern of 12.5.
        EXPECT_EQ(GetU32(entry, 20), 7u);
        EXPECT_EQ(GetU32(entry, 12), 0x41480000u);
        EXPECT_EQ(entry[18], 3);
    }
    // One past the largest count is refused with the accepted range in the text.
    EXPECT_EQ(ecu.Control("error-log 10001"), "error: error-log needs a number from 0 to 10000");
}

TEST(EcuSimulatorTransferTest, TransferFailureModes) {
    const std::string log = exportBlock(kInstallationLogSize);
    EcuSimulator ecu{SimulatorOptions{}};

    ASSERT_EQ(ecu.Control("fail nack-flset"), "ok: fail nack-flset");
    ecu.Receive("flset\n232\n" + log, 0);
    EXPECT_EQ(ecu.TakeOutput(0), "NACK\n");
    // The export counter shows the NACKed block was not kept.
    EXPECT_EQ(ecu.Store().InstallationLogExports(), 0);

    ecu.Control("recover all");
    ecu.Control("fail mute-transfers");
    // A fetch follows the upload in the same buffer, yet five seconds bring no byte at all.
    ecu.Receive("flset\n232\n" + log + "getcfg\n", 0);
    EXPECT_EQ(run(ecu, 0, 5000), "");
    EXPECT_EQ(ecu.Store().InstallationLogExports(), 1);  // kept all the same

    ecu.Control("recover all");
    ecu.Control("fail late-transfers:2500");
    ecu.Receive("logerr\n", 10000);
    // The block is held back 2500 ms: nothing through 12499, its start at 12500. "1000" is 25
    // entries of 40 bytes.
    EXPECT_EQ(run(ecu, 10000, 12499), "");
    EXPECT_EQ(run(ecu, 12500, 12500).substr(0, 5), "1000\n");

    ecu.Control("recover all");
    ecu.Control("fail short-block");
    ecu.Receive("getcfg\n", 13000);
    // The length line still says 524, but only 262 block bytes follow it.
    EXPECT_EQ(ecu.TakeOutput(13000).size(), 4u + 262);

    // A block that stops coming is given up with a NACK, and commands are heard again.
    ecu.Control("recover all");
    // 524 bytes are announced but only 100 sent, leaving the simulator waiting for more.
    ecu.Receive("cfg\n524\n" + std::string(100, 'x'), 20000);
    EXPECT_EQ(run(ecu, 20000, 21999), "");
    // The NACK falls about 2 s after the last byte arrived.
    EXPECT_EQ(run(ecu, 22000, 22001), "NACK\n");
    // After the NACK, "ver" is read as a command again and not as block data.
    ecu.Receive("ver\n", 22002);
    EXPECT_EQ(ecu.TakeOutput(22002), "SerialNo::1234,Version:1.06,StartCount:57\n");
}

}  // namespace
}  // namespace oriel::sim
