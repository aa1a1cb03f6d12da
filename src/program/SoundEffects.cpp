/*
 * Plays a named file from the Audio folder when sounds are enabled; otherwise it does nothing.
 */
#include "program/SoundEffects.h"

namespace oriel {

void PlaySoundEffect(const DataPaths& paths, Sound& sound, bool enabled, const std::string& fileName) {
    if (!enabled) return;
    // The Audio entry ends with a separator, so the file name is appended directly.
    sound.playFile(paths.GetDataPath(PATH_AUDIO) + fileName);
}

}  // namespace oriel
