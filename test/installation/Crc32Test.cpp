#include "installation/Crc32.h"

#include <gtest/gtest.h>

#include <string>

namespace oriel {
namespace {

TEST(Crc32Test, PublishedAndKnownValues) {
    struct Case {
        std::string bytes;
        std::uint32_t expected;
    };
    const Case cases[] = {
        {"123456789", 0x0376E6E7u},          // the parameter set's published check value
        {std::string(520, '\0'), 0xC33C1D91u},  // a record of zero bytes
        {"", 0xFFFFFFFFu},                  // nothing fed: the initial value, no final XOR
    };
    for (const Case& c : cases) {
        EXPECT_EQ(crc32Mpeg2(c.bytes), c.expected) << c.bytes.size() << " bytes";
    }
}

TEST(Crc32Test, FeedingInPiecesEqualsFeedingWhole) {
    const std::string text = "123456789";
    const std::uint32_t firstPart = crc32Mpeg2Update(kCrc32Mpeg2Initial, text.data(), 4);
    EXPECT_EQ(crc32Mpeg2Update(firstPart, text.data() + 4, text.size() - 4), 0x0376E6E7u);
}

}  // namespace
}  // namespace oriel
