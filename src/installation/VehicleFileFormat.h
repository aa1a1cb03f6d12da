// The vehicle file (.nvc): its text as written from the record, and its keys read back.
#pragma once

#include <string>
#include <string_view>

#include "installation/InstallationRecord.h"

namespace oriel {

/// The whole file for the record's vehicle data; `path` is the path it is written to, named in
/// the file's header. Only the first 7 axles of the record are written.
std::string vehicleFileText(const InstallationRecord& record, std::string_view path);

/// Clears the record's vehicle data, then reads the keys in the writer's order. A missing key
/// leaves its field as it is; a missing fitting-side line is skipped over (the side keeps its
/// value). At most 7 axles are read and kept; a negative count reads none and stores 0.
void parseVehicleText(std::string_view content, InstallationRecord& record);

/// The axle type written after "Type    :": "Steering" (1), "Fixed" (2 and every other value),
/// or nothing (0).
std::string_view axleTypeText(std::int32_t type);

}  // namespace oriel
