// The version of the firmware image kept beside the program.
#pragma once

#include <string>

#include "platform/FileSystem.h"

namespace oriel {

/// Files above this size are not taken for a firmware image when its version is read.
inline constexpr std::size_t kMaxFirmwareFileForVersion = 256000;

/// The decimal value of the text at offset 16 of the image's 48-byte header; 0 when the file
/// is missing, empty, larger than 256000 bytes or too short to hold the text.
double ReadFirmwareFileVersion(FileSystem& files, const std::string& firmwarePath);

}  // namespace oriel
