// The installation rules for the vehicle data: the ranges of the dimensions and the places of
// the axles. Each check gives the suffix of the refusal message, or nothing when the value passes.
#pragma once

#include <optional>
#include <string>

#include "installation/InstallationRecord.h"

namespace oriel {

enum class VehicleDimension { Length, CabWidth, TyreDiameter };

/// Bounds, both inclusive, in metres.
inline constexpr double kMinVehicleLength = 5.2, kMaxVehicleLength = 20.0;
inline constexpr double kMinCabWidth = 2.0, kMaxCabWidth = 5.0;
inline constexpr double kMinTyreDiameter = 0.5, kMaxTyreDiameter = 2.0;

std::optional<std::string> dimensionRefusal(VehicleDimension dimension, double value);

/// The rules for axle `index` (0-based) at `distance`, against the record's length, tyre
/// diameter, axle count and the other axles' stored distances, in their order: the first that
/// fails decides. They keep each axle a tyre diameter from its neighbours, the first axle in
/// the front half and half a tyre from the front, the last in the rear half and half a tyre
/// from the back.
std::optional<std::string> axleRefusal(const InstallationRecord& record, int index, double distance);

}  // namespace oriel
