// Which face of the ECU's box is up: it decides the axis on which gravity and yaw are measured.
#pragma once

#include <optional>
#include <string>

namespace oriel::sim {

enum class Mounting {
    Upright,     ///< gravity on the z axis, reading negative
    OnSide,      ///< gravity on the x axis, reading negative
    UpsideDown,  ///< gravity on the z axis, reading positive
};

/// "upright", "side", "upside-down".
[[nodiscard]] std::optional<Mounting> MountingNamed(const std::string& name);
const char* MountingName(Mounting mounting);

}  // namespace oriel::sim
