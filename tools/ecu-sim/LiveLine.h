// The live data line: a record's values in the ECU's key order.
#pragma once

#include <string>

#include "link/UdsDataRecord.h"

namespace oriel::sim {

/// The live data line for a record, ended by a line feed.
std::string FormatLiveLine(const UdsDataRecord& record);

}  // namespace oriel::sim
