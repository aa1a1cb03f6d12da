// Sound through the system's command-line WAV player (ALSA's aplay): files in the background,
// tones made here and fed to the player.
#pragma once

#include <string>

#include "platform/Sound.h"

namespace oriel {

class PlayerProcessSound final : public Sound {
public:
    /// `player`: the program to run; found on the PATH.
    explicit PlayerProcessSound(std::string player = "aplay") : player_(std::move(player)) {}

    void playFile(const std::string& path) override;
    /// Hands the tone to a player and returns once its duration has passed, whether the
    /// player is still draining the device or could not sound it at all.
    void playTone(int frequencyHz, int durationMs) override;

private:
    std::string player_;
};

/// A 16-bit mono PCM WAV file of a sine tone, with short fades against clicks.
std::string makeToneWav(int frequencyHz, int durationMs, int sampleRate = 22050);

}  // namespace oriel
