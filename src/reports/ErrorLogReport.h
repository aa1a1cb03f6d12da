// The two report blocks of an error log fetched from the ECU.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

#include "platform/Clock.h"
#include "reports/FormattedReport.h"

namespace oriel {

/// The number of whole 40-byte entries in a fetched error log; trailing bytes are ignored.
std::size_t errorLogEntryCount(std::span<const std::uint8_t> payload);

/// One block each for "OrielErrorLog.csv" and "OrielErrorLog.txt": a header, then one row per
/// entry in the order received. Refused when more than 4000 entries came (TooManyEntries) and
/// when nothing came (EmptyBlock). Both blocks carry the same local date and time, taken once
/// from `clock`.
[[nodiscard]] FormattedReport formatErrorLogReport(std::span<const std::uint8_t> payload, Clock& clock);

}  // namespace oriel
