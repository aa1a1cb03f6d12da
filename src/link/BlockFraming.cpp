/*
 * Judges a block gathered from its first byte: whether the length line is bad, more bytes are
 * needed, or the whole block is there. It consumes nothing, so it can be called again on the same
 * bytes as they grow.
 */
#include "link/BlockFraming.h"

#include <algorithm>

namespace oriel {

BlockFrame FrameBlock(std::span<const std::uint8_t> gathered) {
    BlockFrame frame;
    const auto head = gathered.first(std::min(gathered.size(), kMaxLengthLine));
    const auto lineFeed = std::find(head.begin(), head.end(), std::uint8_t{'\n'});
    if (lineFeed == head.end()) {
        // A length line cut by a pause in the line is waited for; only 8 bytes without a
        // line feed are an error.
        frame.status = head.size() < kMaxLengthLine ? BlockFrameStatus::Partial : BlockFrameStatus::ErrorA;
        return frame;
    }
    frame.digits = static_cast<std::size_t>(lineFeed - head.begin());
    // A line feed found within eight bytes has at most seven digits before it, so the length
    // cannot overflow.
    for (auto digit = head.begin(); digit != lineFeed; ++digit) {
        if (*digit < '0' || *digit > '9') {
            frame.status = BlockFrameStatus::ErrorA;
            return frame;
        }
        frame.length = frame.length * 10 + static_cast<std::size_t>(*digit - '0');
    }
    if (frame.length > kMaxBlockLength) {
        frame.status = BlockFrameStatus::ErrorB;
    } else if (frame.length > 0 && frame.length < kMinBlockLength) {
        frame.status = BlockFrameStatus::ErrorC;
    } else {
        // Example: "45", a line feed, then the payload gives 2 digits and a length of 45, and it
        // is Complete once 48 bytes are gathered.
        frame.status = gathered.size() < frame.digits + 1 + frame.length ? BlockFrameStatus::Partial
                                                                         : BlockFrameStatus::Complete;
    }
    return frame;
}

}  // namespace oriel
