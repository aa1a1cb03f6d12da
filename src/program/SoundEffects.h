// The sounds of the Audio folder: their names, and playing one in the background.
#pragma once

#include <string>

#include "platform/Sound.h"
#include "program/DataPaths.h"

namespace oriel {

inline constexpr const char* kErrorSound = "WindowsError.wav";
inline constexpr const char* kSuccessSound = "WindowsSuccess.wav";

/// Plays a sound file of the Audio folder in the background when `enabled`.
void PlaySoundEffect(const DataPaths& paths, Sound& sound, bool enabled, const std::string& fileName);

}  // namespace oriel
