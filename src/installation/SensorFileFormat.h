// The sensor file (.nsc): its text as written from the record, and its keys read back.
#pragma once

#include <string>
#include <string_view>

#include "installation/InstallationRecord.h"

namespace oriel {

/// The whole file for the record's sensor layout; `path` is the path it is written to, named
/// in the file's header. Only the first 16 sensors of the record are written.
std::string sensorFileText(const InstallationRecord& record, std::string_view path);

/// Reads the keys in the writer's order into the record. Nothing is cleared first: a field the
/// file does not supply keeps its value. At most 16 sensors are read and kept; a negative count
/// reads none and stores 0.
void parseSensorText(std::string_view content, InstallationRecord& record);

}  // namespace oriel
