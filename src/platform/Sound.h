// Sound output: WAV files played in the background, and a plain tone.
#pragma once

#include <string>

namespace oriel {

class Sound {
public:
    virtual ~Sound() = default;
    /// Starts playing a WAV file and returns at once. A missing file is simply not played.
    virtual void playFile(const std::string& path) = 0;
    /// Plays a tone and returns when it has ended (the PC speaker's beep).
    virtual void playTone(int frequencyHz, int durationMs) = 0;
};

}  // namespace oriel
