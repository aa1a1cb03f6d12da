// One event of the ECU's error log: a 40-byte entry of the block fetched with "logerr".
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>

#include "installation/InstallationRecord.h"

namespace oriel {

inline constexpr std::size_t kErrorLogEntrySize = 40;
/// A larger block is refused whole.
inline constexpr std::size_t kMaxErrorLogEntries = 4000;

/// Little-endian on the wire, no gaps, in this order. What the codes and values mean is the
/// ECU's; the tool only prints them.
struct ErrorLogEntry {
    std::int32_t sysTime = 0;  ///< the ECU's time stamp of the event
    std::int32_t iteration = 0;
    std::int32_t boots = 0;  ///< the ECU's boot count at the event
    float speed = 0;
    std::uint16_t lev1 = 0;
    std::uint8_t triggers = 0;
    std::uint8_t spare = 0;  ///< not printed
    std::int32_t errorCode = 0;
    std::array<std::uint8_t, kMaxSensors> sensorValue{};
};

/// The entry held by the first 40 bytes of `bytes`; the caller makes sure there are that many.
ErrorLogEntry decodeErrorLogEntry(std::span<const std::uint8_t> bytes);

}  // namespace oriel
