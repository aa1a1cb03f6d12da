// The last binary block received from the ECU, as the waiting fetch finds it.
#pragma once

#include <array>
#include <cstdint>

namespace oriel {

struct ReceivedBlock {
    /// The first payload byte, inside the listening thread's buffer: valid until the next
    /// block arrives, so the fetch saves it before streaming resumes.
    const std::uint8_t* payload = nullptr;
    std::uint32_t payloadLength = 0;
    /// The first 32 payload bytes; zeros past the payload's end.
    std::array<std::uint8_t, 32> header{};
};

}  // namespace oriel
