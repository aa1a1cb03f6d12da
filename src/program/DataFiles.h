// The small services built on the data path table: the folder tree, appending to a data
// file, playing a sound from the Audio folder.
#pragma once

#include <string>
#include <string_view>

#include "platform/FileSystem.h"
#include "platform/Sound.h"
#include "program/DataPaths.h"

namespace oriel {

/// Makes the six folders of the tree under Documents, in order; failures are ignored (later
/// file operations report their own).
void CreateDataFolders(const DataPaths& paths, FileSystem& files);

/// Appends the whole `text` to the data file of `index` in one write, creating the file when
/// missing; an empty text writes nothing. When the file cannot be opened or written, it keeps
/// its old content and the result carries the system's reason.
[[nodiscard]] FileWriteResult AppendToDataFile(const DataPaths& paths, FileSystem& files, int index,
                                               std::string_view text);

/// Plays a sound file of the Audio folder in the background when `enabled`.
void PlaySoundEffect(const DataPaths& paths, Sound& sound, bool enabled, const std::string& fileName);

inline constexpr const char* kErrorSound = "WindowsError.wav";
inline constexpr const char* kSuccessSound = "WindowsSuccess.wav";

}  // namespace oriel
