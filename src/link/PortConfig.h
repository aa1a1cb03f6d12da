// The small text file that remembers the chosen COM port between runs.
#pragma once

#include <cstdint>
#include <string>

#include "platform/FileSystem.h"

namespace oriel {

/// Larger files are not taken for the port configuration.
inline constexpr std::size_t kPortConfigMaxBytes = 200;

/// The file's content for `comPort` (-1 = none), CR LF line ends, naming its own path.
std::string PortConfigText(const std::string& path, std::int32_t comPort);

/// Writes the file afresh; false when it could not be saved.
FileResult WritePortConfig(FileSystem& files, const std::string& path, std::int32_t comPort);

/// The port number after "COM Port:" in the file, or `current` when the key is missing. A
/// file that is missing, empty or larger than 200 bytes is written afresh with `current`.
std::int32_t ReadPortConfig(FileSystem& files, const std::string& path, std::int32_t current);

}  // namespace oriel
