// The last binary block received from the ECU, as the waiting fetch finds it.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

namespace oriel {

/// Filled by the listening thread before it moves `mode` on to a received value, and left
/// alone until the next block is asked for: the fetch that waited for it reads bytes that no
/// later block changes under it.
struct ReceivedBlock {
    /// A copy of the payload.
    std::vector<std::uint8_t> payload;
    std::uint32_t payloadLength = 0;
    /// The first 32 payload bytes; zeros past the payload's end.
    std::array<std::uint8_t, 32> header{};
};

}  // namespace oriel
