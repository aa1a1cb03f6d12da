// The simulated ECU's download mode: the firmware image taken at the line's pace and
// acknowledged step by step, and its failure modes.
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "EcuSimulator.h"
#include "FirmwareHeader.h"
#include "LittleEndian.h"
#include "installation/Crc32.h"

namespace oriel::sim {
namespace {

/// An image with a body of `bodyLength` bytes and the version text `version`.
std::string firmwareImage(std::size_t bodyLength, const std::string& version = "1.07") {
    std::string body(bodyLength, '\0');
    for (std::size_t i = 0; i < bodyLength; ++i) body[i] = static_cast<char>(i * 13 + i / 251);
    std::string header(kFirmwareHeaderSize, '\0');
    PutText(header, 0, "K417", 4);
    PutU32(header, 8, static_cast<std::uint32_t>(bodyLength));
    PutU32(header, 12, crc32Mpeg2(body));
    PutText(header, 16, version, 16);
    return header + std::string(kFirmwareBodyOffset - kFirmwareHeaderSize, '\xff') + body;
}

struct Acknowledgement {
    std::string keyword;
    std::int64_t atMs;
};

/// Uploads `image` as the tool does: FWDL and the header, then each block once the previous
/// step was acknowledged, the last (possibly empty) block, then the wait for VAK or VNAK.
/// The acknowledgements with their times; the clock ends past the last one.
std::vector<Acknowledgement> upload(EcuSimulator& ecu, const std::string& image, std::int64_t& nowMs,
                                    std::int64_t limitMs = 60000) {
    const std::string body = image.substr(kFirmwareBodyOffset);
    std::vector<std::string> pieces{"FWDL\n" + image.substr(0, kFirmwareHeaderSize)};
    std::size_t at = 0;
    for (; at + kFirmwareBlockSize <= body.size(); at += kFirmwareBlockSize) pieces.push_back(body.substr(at, kFirmwareBlockSize));
    pieces.push_back(body.substr(at));

    std::vector<Acknowledgement> acks;
    std::size_t next = 0;
    std::string text;
    const std::int64_t end = nowMs + limitMs;
    for (; nowMs < end; ++nowMs) {
        const bool previousAcknowledged = next == 0 || acks.size() >= next;
        if (next < pieces.size() && previousAcknowledged) ecu.Receive(pieces[next++], nowMs);
        ecu.Tick(nowMs);
        text += ecu.TakeOutput(nowMs);
        for (auto lineFeed = text.find('\n'); lineFeed != std::string::npos; lineFeed = text.find('\n')) {
            acks.push_back({text.substr(0, lineFeed), nowMs});
            text.erase(0, lineFeed + 1);
        }
        if (!acks.empty() && acks.back().keyword[0] == 'V') break;
    }
    return acks;
}

std::vector<std::string> keywords(const std::vector<Acknowledgement>& acks) {
    std::vector<std::string> words;
    for (const auto& ack : acks) words.push_back(ack.keyword);
    return words;
}

EcuSimulator ecuInDownloadMode(std::vector<std::string> failures = {}) {
    SimulatorOptions options;
    options.downloadMode = true;
    for (const auto& failure : failures) options.failures.push_back(*ParseFailure(failure));
    return EcuSimulator{options};
}

TEST(EcuSimulatorDownloadTest, AnImageIsAcknowledgedAtTheLinesPaceAndTheEcuRestartsWithItsVersion) {
    EcuSimulator ecu = ecuInDownloadMode();
    std::int64_t now = 0;
    const auto acks = upload(ecu, firmwareImage(2 * 4096 + 100), now);
    ASSERT_EQ(keywords(acks), (std::vector<std::string>{"HAK", "BAK", "BAK", "FAK", "VAK"}));
    // 10 bit times a byte at 19200 baud, 1.92 bytes a millisecond: FWDL and the header and
    // HAK take 30 ms, a block and BAK 2135 ms, the last 100 bytes and FAK 54 ms (and a
    // millisecond or two of the clock's steps).
    EXPECT_NEAR(acks[0].atMs, 30, 3);
    EXPECT_NEAR(acks[1].atMs - acks[0].atMs, 2135, 3);
    EXPECT_NEAR(acks[3].atMs - acks[2].atMs, 54, 3);
    EXPECT_NEAR(acks[4].atMs - acks[3].atMs, FirmwareDownload::kVerifyMs, 3);

    EXPECT_FALSE(ecu.DownloadMode());
    ecu.Receive("ver\n", now);
    EXPECT_EQ(ecu.TakeOutput(now), "SerialNo::1234,Version:1.07,StartCount:58\n");
}

TEST(EcuSimulatorDownloadTest, ABodyOfWholeBlocksEndsWithBakThenFakAfterAPause) {
    EcuSimulator ecu = ecuInDownloadMode();
    std::int64_t now = 0;
    const auto acks = upload(ecu, firmwareImage(2 * 4096), now);
    ASSERT_EQ(keywords(acks), (std::vector<std::string>{"HAK", "BAK", "BAK", "FAK", "VAK"}));
    EXPECT_NEAR(acks[3].atMs - acks[2].atMs, FirmwareDownload::kSettleMs, 3);
}

TEST(EcuSimulatorDownloadTest, AWrongCheckValueAndTheVnakModeRefuseTheImage) {
    EcuSimulator ecu = ecuInDownloadMode({"vnak:2"});
    std::int64_t now = 0;
    const std::string image = firmwareImage(3000);
    EXPECT_EQ(keywords(upload(ecu, image, now)).back(), "VNAK");
    EXPECT_EQ(keywords(upload(ecu, image, now)).back(), "VNAK");
    std::string corrupt = image;
    corrupt[kFirmwareBodyOffset + 10] ^= 1;
    EXPECT_EQ(keywords(upload(ecu, corrupt, now)).back(), "VNAK");
    EXPECT_TRUE(ecu.DownloadMode());
    EXPECT_EQ(keywords(upload(ecu, image, now)).back(), "VAK");
    EXPECT_FALSE(ecu.DownloadMode());
}

TEST(EcuSimulatorDownloadTest, StallDropAndStayingInDownloadMode) {
    std::int64_t now = 0;
    EcuSimulator stalling = ecuInDownloadMode({"stall:2"});
    EXPECT_EQ(keywords(upload(stalling, firmwareImage(5 * 4096), now, 20000)),
              (std::vector<std::string>{"HAK", "BAK"}));

    EcuSimulator dropping = ecuInDownloadMode({"drop-link:1"});
    EXPECT_EQ(keywords(upload(dropping, firmwareImage(5 * 4096), now, 10000)), std::vector<std::string>{"HAK"});
    EXPECT_TRUE(dropping.TakeLinkDrop());
    EXPECT_FALSE(dropping.TakeLinkDrop());
    EXPECT_TRUE(dropping.DownloadMode());

    EcuSimulator staying = ecuInDownloadMode({"stay-in-download", "slow-acks:300"});
    const auto acks = upload(staying, firmwareImage(100), now);
    ASSERT_EQ(keywords(acks), (std::vector<std::string>{"HAK", "FAK", "VAK"}));
    EXPECT_TRUE(staying.DownloadMode());
}

TEST(EcuSimulatorDownloadTest, OlderFirmwareThanTheImageIsOneHundredthBelowIt) {
    EXPECT_EQ(VersionBelow("1.06"), "1.05");
    EXPECT_EQ(VersionBelow("2.10"), "2.09");
    EXPECT_EQ(VersionBelow("x"), std::nullopt);

    const std::string path = ::testing::TempDir() + "older-than-image";
    std::ofstream(path, std::ios::binary) << firmwareImage(10, "1.10");
    std::string error;
    const auto options = ParseOptions({"--older-than", path}, error);
    ASSERT_TRUE(options.has_value()) << error;
    EXPECT_EQ(options->firmwareVersion, "1.09");
    EXPECT_FALSE(ParseOptions({"--older-than", path + ".missing"}, error).has_value());
}

}  // namespace
}  // namespace oriel::sim
