// What diagnostic mode writes: the live data on screen, and the header blocks and rows of its
// two data files (comma-separated and aligned text).
#pragma once

#include <string>

#include "link/UdsDataRecord.h"
#include "platform/Clock.h"

namespace oriel {

/// The largest BigT and LittleT the screen shows; larger values show as these. The data files
/// keep the values as they came.
inline constexpr double kScreenBigTLimit = 99999999;
inline constexpr double kScreenLittleTLimit = 9999999;

/// The whole text block of the output area for one record.
std::string diagnosticScreenText(const UdsDataRecord& record);

/// The blocks that open a run in each data file, stamped with the local date and time.
std::string diagnosticCsvHeader(const LocalDateTime& time);
std::string diagnosticTextHeader(const LocalDateTime& time);

/// One record's row in each data file, with its line end.
std::string diagnosticCsvRow(const UdsDataRecord& record);
std::string diagnosticTextRow(const UdsDataRecord& record);

}  // namespace oriel
