/*
 * Maps each Mounting to its command-line name and back through one table, so both directions
 * agree.
 */
#include "Mounting.h"

namespace oriel::sim {

namespace {

constexpr struct {
    Mounting mounting;
    const char* name;
} kMountings[] = {
    {Mounting::Upright, "upright"},
    {Mounting::OnSide, "side"},
    {Mounting::UpsideDown, "upside-down"},
};

}  // namespace

std::optional<Mounting> MountingNamed(const std::string& name) {
    for (const auto& entry : kMountings) {
        if (name == entry.name) return entry.mounting;
    }
    return std::nullopt;
}

const char* MountingName(Mounting mounting) {
    for (const auto& entry : kMountings) {
        if (entry.mounting == mounting) return entry.name;
    }
    // A value missing from the table gives "?" instead of failing.
    return "?";
}

}  // namespace oriel::sim
