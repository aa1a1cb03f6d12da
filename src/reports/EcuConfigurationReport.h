// The two report blocks of a configuration fetched from the ECU.
#pragma once

#include <cstdint>
#include <span>

#include "installation/InstallationRecord.h"
#include "platform/Clock.h"
#include "reports/FormattedReport.h"

namespace oriel {

/// One block each for "EcuConfigFile.csv" and "EcuConfigFile.txt" from the fetched payload,
/// whose first 520 bytes are the configuration; the ECU's serial number, firmware version and
/// boot count come from the snapshot. Refused (BlockTooShort) when fewer than 520 bytes came,
/// and (NotANumber) when the vehicle length is not a number. Both blocks carry the same local
/// date and time, taken once from `clock`.
[[nodiscard]] FormattedReport formatEcuConfigurationReport(std::span<const std::uint8_t> payload,
                                                           const InstallationRecord& installation, Clock& clock);

}  // namespace oriel
