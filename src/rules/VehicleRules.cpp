/*
 * Turns a vehicle dimension or an axle position into a refusal suffix, or nothing when the value
 * passes. The dimension check is a plain inclusive range test. The axle check reads the record's
 * stored values and tests its rules in a fixed order, returning the first failing rule's text.
 */
#include "rules/VehicleRules.h"

namespace oriel {

// Inclusive at both ends: a length of exactly 5.2 passes, while 5.19 is refused with the length
// text.
std::optional<std::string> dimensionRefusal(VehicleDimension dimension, double value) {
    switch (dimension) {
        case VehicleDimension::Length:
            if (value >= kMinVehicleLength && value <= kMaxVehicleLength) return std::nullopt;
            return "\". The vehicle length must be between 5.20m and 20m.";
        case VehicleDimension::CabWidth:
            if (value >= kMinCabWidth && value <= kMaxCabWidth) return std::nullopt;
            return "\". The cab width needs to be between 2.00m and 5.00m.";
        case VehicleDimension::TyreDiameter:
            if (value >= kMinTyreDiameter && value <= kMaxTyreDiameter) return std::nullopt;
            return "\". The outer tyre diameter needs to be between 0.50m and 2.00m.";
    }
    // A value outside the three listed dimensions passes.
    return std::nullopt;
}

std::optional<std::string> axleRefusal(const InstallationRecord& record, int index, double distance) {
    const double length = record.vehicleLength;
    const double tyre = record.tyreDiameter;
    const int count = record.axleCount;
    const bool first = index == 0;
    const bool last = index == count - 1;
    const std::string position = std::to_string(index + 1);

    // This comes before the half-tyre rule, so on a 10 m vehicle a first axle at 6 gets the
    // front-half message. With one axle, first and last are both true, and only a distance of
    // exactly half the length passes.
    if (first && distance > length / 2) {
        return "\". The first axle should be nearer the front of the vehicle than the back.";
    }
    if (last && distance < length / 2) {
        return "\". The last axle should be nearer the back of the vehicle than the front.";
    }
    if (first && distance < tyre / 2) {
        return "\". The axle at position 1 should not be this close to the front of the vehicle.";
    }
    if (index > 0 && distance < record.axleDistance[index - 1] + tyre) {
        return "\". The axle at position " + position + " should be nearer the back than the axle at position " +
               std::to_string(index) + ".";
    }
    if (last && distance > length - tyre / 2) {
        return "\". The axle at position " + position + " should not be this close to the back of the vehicle.";
    }
    // The kMaxAxles test keeps index + 1 inside the array. Example: with tyre 1 and the next axle
    // stored at 6, this axle is refused above 5. A stored zero is treated as no next axle and is
    // not checked.
    if (index < count - 1 && index + 1 < kMaxAxles) {
        const double next = record.axleDistance[index + 1];
        if (next != 0 && distance > next - tyre) {
            return "\". The axle at position " + position + " should be nearer the front than the axle at position " +
                   std::to_string(index + 2) + ".";
        }
    }
    return std::nullopt;
}

}  // namespace oriel
