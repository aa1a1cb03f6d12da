/*
 * Tests FirmwareImage's split of a file into a 48-byte header and, from offset 1024, whole
 * 4096-byte blocks with a shorter last block. It also tests LoadFirmwareImage's outcome for each
 * file size.
 */
#include "link/FirmwareImage.h"

#include <gtest/gtest.h>

#include <string>

#include "fakes/MemoryFileSystem.h"
#include "support/FirmwareImages.h"

namespace oriel {
namespace {

using test_data::firmwareImage;

constexpr const char* kPath = "/opt/oriel/Firmware/K417_FW";

// Sizes are whole files, and firmwareImage is given the body after the first 1024 bytes. For
// 262144 the body is 261120 bytes: 63 blocks (258048) and a last block of 3072. A body of 976 has
// no whole block.
TEST(FirmwareImageTest, TheBodyIsCutIntoWholeBlocksAndALastShorterOne) {
    const struct {
        std::size_t size;
        std::size_t fullBlocks;
        std::size_t lastBlock;
    } cases[] = {
        {1024 + 8192, 2, 0},
        {1024 + 3 * 4096 + 100, 3, 100},
        {2000, 0, 976},
        {1024, 0, 0},
        {262144, 63, 3072},
    };
    for (const auto& c : cases) {
        const std::string bytes = firmwareImage(c.size - 1024);
        const FirmwareImage image(bytes);
        EXPECT_EQ(image.header(), bytes.substr(0, 48)) << c.size;
        ASSERT_EQ(image.fullBlockCount(), c.fullBlocks) << c.size;
        for (std::size_t k = 0; k < c.fullBlocks; ++k) {
            EXPECT_EQ(image.block(k), bytes.substr(1024 + 4096 * k, 4096)) << c.size << " block " << k;
            // Straight from the image held in memory, not a copy.
            EXPECT_EQ(image.block(k).data(), image.header().data() + 1024 + 4096 * k);
        }
        EXPECT_EQ(image.lastBlock(), bytes.substr(1024 + 4096 * c.fullBlocks)) << c.size;
        EXPECT_EQ(image.lastBlock().size(), c.lastBlock) << c.size;
    }
}

// A missing file is NotOpened and 0 bytes is Empty. 1 to 1023 bytes are TooSmall, 1024 to 262144
// Loaded and anything larger TooLarge. An image is returned only when Loaded.
TEST(FirmwareImageTest, OnlyFilesOf1024To262144BytesAreLoaded) {
    const struct {
        std::size_t size;
        FirmwareImageStatus status;
    } cases[] = {
        {0, FirmwareImageStatus::Empty},       {1, FirmwareImageStatus::TooSmall},
        {1023, FirmwareImageStatus::TooSmall}, {1024, FirmwareImageStatus::Loaded},
        {262144, FirmwareImageStatus::Loaded}, {262145, FirmwareImageStatus::TooLarge},
    };
    fakes::MemoryFileSystem files;
    EXPECT_EQ(LoadFirmwareImage(files, kPath).status, FirmwareImageStatus::NotOpened);
    for (const auto& c : cases) {
        files.putFile(kPath, std::string(c.size, 'x'));
        const LoadedFirmwareImage loaded = LoadFirmwareImage(files, kPath);
        EXPECT_EQ(loaded.status, c.status) << c.size;
        EXPECT_EQ(loaded.image.has_value(), c.status == FirmwareImageStatus::Loaded) << c.size;
        if (loaded.image) {
            EXPECT_EQ(loaded.image->size(), c.size);
        }
    }
}

}  // namespace
}  // namespace oriel
