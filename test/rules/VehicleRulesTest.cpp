/*
 * Tests the two vehicle rules directly, with no editor involved. dimensionRefusal and axleRefusal
 * each return an optional text: empty when the value is accepted, otherwise the tail of the
 * "Invalid input" message, starting with the closing quote. The editor adds the typed text in
 * front of that tail.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "rules/VehicleRules.h"

namespace oriel {
namespace {

// Both bounds are inclusive. For length, 5.2 and 20 are accepted while 5.19, 20.01 and 0 are
// refused.
TEST(VehicleRules, DimensionsAreAcceptedWithinTheirBoundsInclusive) {
    constexpr const char* kLength = "\". The vehicle length must be between 5.20m and 20m.";
    constexpr const char* kCab = "\". The cab width needs to be between 2.00m and 5.00m.";
    constexpr const char* kTyre = "\". The outer tyre diameter needs to be between 0.50m and 2.00m.";
    struct Case {
        VehicleDimension dimension;
        double value;
        const char* refusal;  // nullptr: accepted
    };
    using D = VehicleDimension;
    const Case cases[] = {
        {D::Length, 5.2, nullptr},        {D::Length, 20, nullptr},       {D::Length, 5.19, kLength},
        {D::Length, 20.01, kLength},      {D::Length, 0, kLength},        {D::CabWidth, 2, nullptr},
        {D::CabWidth, 5, nullptr},        {D::CabWidth, 1.99, kCab},      {D::CabWidth, 5.01, kCab},
        {D::TyreDiameter, 0.5, nullptr},  {D::TyreDiameter, 2, nullptr},  {D::TyreDiameter, 0.49, kTyre},
        {D::TyreDiameter, 2.01, kTyre},
    };
    for (const Case& c : cases) {
        const auto refusal = dimensionRefusal(c.dimension, c.value);
        if (c.refusal) {
            EXPECT_EQ(refusal.value_or("<accepted>"), c.refusal) << c.value;
        } else {
            // The streamed message is built only when the expectation fails, so *refusal is read
            // only when it holds a text.
            EXPECT_FALSE(refusal) << c.value << ": " << *refusal;
        }
    }
}

/// A 12 m vehicle with 1 m tyres and the given axle count and distances.
InstallationRecord vehicle(int axleCount, std::vector<double> distances) {
    // Axles past the given list keep the record's default distances; a stored 0 marks an axle with
    // no distance yet.
    InstallationRecord record;
    record.vehicleLength = 12;
    record.tyreDiameter = 1;
    record.axleCount = axleCount;
    for (std::size_t k = 0; k < distances.size(); ++k) record.axleDistance[k] = distances[k];
    return record;
}

// The rules are tried in order: distance from the front, first axle in the front half, last axle
// in the rear half, distance from the back, then the gap to each neighbour. A 1.0 m gap is
// accepted and 0.99 m is refused, as in 2.0 against 3.0 or 9.99 against 9. A neighbour at 0 is not
// compared.
TEST(VehicleRules, AxlesAreCheckedInOrderWithTheFirstFailureDeciding) {
    const std::string kFrontHalf = "\". The first axle should be nearer the front of the vehicle than the back.";
    const std::string kRearHalf = "\". The last axle should be nearer the back of the vehicle than the front.";
    struct Case {
        int axleCount;
        std::vector<double> stored;
        int index;
        double distance;
        std::string refusal;  // empty: accepted
    };
    const Case cases[] = {
        {2, {}, 0, 0.4, "\". The axle at position 1 should not be this close to the front of the vehicle."},
        {2, {}, 0, 0.5, ""},
        {2, {}, 0, 6.0, ""},
        {2, {}, 0, 6.01, kFrontHalf},
        {2, {1.5}, 1, 5.99, kRearHalf},
        {2, {1.5}, 1, 11.6, "\". The axle at position 2 should not be this close to the back of the vehicle."},
        {2, {1.5}, 1, 11.5, ""},
        // With two axles the second is the last, so the rear-half rule refuses 2.4 first.
        {2, {1.5}, 1, 2.4, kRearHalf},
        {3, {1.5}, 1, 2.4, "\". The axle at position 2 should be nearer the back than the axle at position 1."},
        {3, {1.5}, 1, 2.5, ""},
        {2, {0, 3.0}, 0, 2.0, ""},
        {2, {0, 3.0}, 0, 2.01, "\". The axle at position 1 should be nearer the front than the axle at position 2."},
        {4, {1.5, 4.0, 0, 9.0}, 1, 3.5, ""},  // the next axle has no distance yet
        {7, {1.5, 3, 4.5, 6, 7.5, 9}, 6, 11.5, ""},
        {7, {1.5, 3, 4.5, 6, 7.5, 9}, 6, 9.99, "\". The axle at position 7 should be nearer the back than the axle at position 6."},
    };
    for (const Case& c : cases) {
        const auto refusal = axleRefusal(vehicle(c.axleCount, c.stored), c.index, c.distance);
        // Names the axle counting from one, the axle count and the distance, so a failing row can
        // be found.
        EXPECT_EQ(refusal.value_or(""), c.refusal) << "axle " << c.index + 1 << " of " << c.axleCount << " at " << c.distance;
    }
}

}  // namespace
}  // namespace oriel
