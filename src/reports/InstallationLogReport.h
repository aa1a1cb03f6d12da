// The two report blocks of an installation log fetched from the ECU.
#pragma once

#include <cstdint>
#include <span>

#include "platform/Clock.h"
#include "reports/FormattedReport.h"

namespace oriel {

/// One block each for "Installation.csv" and "Installation.txt" from the fetched payload, whose
/// first 228 bytes are the log (the rest is not looked at). Refused when nothing came
/// (EmptyBlock), when fewer than 228 bytes came (BlockTooShort) and when the ELM, clearance or
/// speed test status lies outside 0..5 (StatusOutOfRange). Both blocks carry the same local date
/// and time, taken once from `clock`, which also turns the log's FILETIME into local time.
[[nodiscard]] FormattedReport formatInstallationLogReport(std::span<const std::uint8_t> payload, Clock& clock);

}  // namespace oriel
