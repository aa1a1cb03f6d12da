/*
 * Checks FrameBlock's verdict on a received buffer that should start with a decimal length line
 * ending in a line feed, followed by that many bytes. One table of cases covers complete, partial
 * and the three error statuses.
 */
#include "link/BlockFraming.h"

#include <gtest/gtest.h>

#include <string>

namespace oriel {
namespace {

// Passes the string's bytes to FrameBlock as unsigned bytes, with their count.
BlockFrame frame(const std::string& bytes) {
    return FrameBlock({reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()});
}

TEST(BlockFramingTest, JudgesTheLengthLineAndTheBytesGathered) {
    struct Case {
        std::string bytes;
        BlockFrameStatus status;
        std::size_t length;
    };
    const std::string thirty(30, 'x');
    // The cases expect ErrorC for lengths 1 and 29 even when enough bytes follow, Complete for 0
    // and 30, Partial up to 160000 and ErrorB above. The line feed must be among the first eight
    // bytes.
    const Case cases[] = {
        {"0\n", BlockFrameStatus::Complete, 0},
        {"30\n" + thirty, BlockFrameStatus::Complete, 30},
        {"30\n" + thirty + "trailing", BlockFrameStatus::Complete, 30},
        {"30\n" + thirty.substr(1), BlockFrameStatus::Partial, 30},
        {"29\n" + thirty, BlockFrameStatus::ErrorC, 29},
        {"1\n", BlockFrameStatus::ErrorC, 1},
        {"160000\n", BlockFrameStatus::Partial, 160000},
        {"160001\n", BlockFrameStatus::ErrorB, 160001},
        {"123456789", BlockFrameStatus::ErrorA, 0},  // nine digits, no line feed
        {"1234567\n", BlockFrameStatus::ErrorB, 1234567},
        {"12345678\n", BlockFrameStatus::ErrorA, 0},  // the line feed is not among the first 8
        {"3-\n", BlockFrameStatus::ErrorA, 0},         // not a decimal length
        {"16", BlockFrameStatus::Partial, 0},          // the rest of the length line comes later
        {"", BlockFrameStatus::Partial, 0},
    };
    for (const auto& c : cases) {
        const BlockFrame result = frame(c.bytes);
        EXPECT_EQ(result.status, c.status) << c.bytes.substr(0, 12);
        // Only Complete and ErrorC results are checked for a length, so the other rows hold
        // placeholders there.
        if (c.status == BlockFrameStatus::Complete || c.status == BlockFrameStatus::ErrorC) {
            EXPECT_EQ(result.length, c.length) << c.bytes.substr(0, 12);
        }
    }
}

}  // namespace
}  // namespace oriel
