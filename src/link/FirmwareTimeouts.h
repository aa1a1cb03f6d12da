// How long the firmware upload waits for each answer of the ECU before it gives up: the time
// the step's own bytes take on the line, plus a margin for a slow ECU.
#pragma once

#include <cstddef>
#include <cstdint>

namespace oriel {

/// The line's rate in download mode.
inline constexpr std::int64_t kDownloadBaud = 19200;

/// The time `bytes` take on the line: 10 bit times a byte (start, 8 data, stop), in whole
/// milliseconds rounded up.
constexpr std::int64_t LineTimeMs(std::size_t bytes) {
    return (static_cast<std::int64_t>(bytes) * 10 * 1000 + kDownloadBaud - 1) / kDownloadBaud;
}

struct FirmwareTimeouts {
    /// After the header: the ECU may prepare its memory before it answers "HAK".
    std::int64_t headerMarginMs = 10000;
    /// After each block and after the last block, for "BAK" and "FAK".
    std::int64_t blockMarginMs = 5000;
    /// For "VAK" or "VNAK" after "FAK": the ECU checks the whole image first.
    std::int64_t verificationMs = 10000;

    std::int64_t headerLimitMs(std::size_t headerBytes) const { return LineTimeMs(headerBytes) + headerMarginMs; }
    std::int64_t blockLimitMs(std::size_t blockBytes) const { return LineTimeMs(blockBytes) + blockMarginMs; }
};

}  // namespace oriel
