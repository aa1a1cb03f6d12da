// The ECU's inertial sensor values as the live record carries them.
#pragma once

#include <cstdint>

namespace oriel {

/// A 16-bit two's complement value carried in a 32-bit field: 32768 and above are negative.
constexpr std::int32_t signedImuValue(std::int32_t carried) { return carried >= 32768 ? carried - 65536 : carried; }

}  // namespace oriel
