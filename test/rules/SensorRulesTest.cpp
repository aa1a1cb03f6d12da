/*
 * These table-driven tests cover the sensor placement rules. checkSensorDistance and
 * checkSensorHeight run against a record built for each case. Each result is compared with the
 * expected refusal text and flags, and for distances also with the gap recorded for the diagram.
 * Helpers build a 12 m record from the given distances and, for heights, add tyres and axles. Each
 * case is set up so one particular rule fails first, and that failure gives the refusal.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "rules/SensorRules.h"

namespace oriel {
namespace {

/// A 12 m vehicle with `count` sensors at the stored distances (0: not entered).
InstallationRecord layout(int count, std::vector<double> distances) {
    // Only the given distances are set; the other slots keep the values a default record has.
    InstallationRecord record;
    record.vehicleLength = 12;
    record.sensorCount = count;
    for (std::size_t k = 0; k < distances.size(); ++k) record.sensorDistance[k] = distances[k];
    return record;
}

// This builds the tail of a gap refusal. For example, gap(1, 2, "2", "less", "2") gives "\". The
// gap between sensors 1 and 2 is 2m. It must be less than 2m."
std::string gap(int a, int b, const char* value, const char* comparison, const char* limit) {
    return std::string("\". The gap between sensors ") + std::to_string(a) + " and " + std::to_string(b) + " is " +
           value + "m. It must be " + comparison + " than " + limit + "m.";
}

TEST(SensorRules, DistancesAreCheckedInOrderWithTheFirstFailureDeciding) {
    const std::vector<double> even = {0.5, 2.0, 3.5, 5.0, 6.5, 8.0};
    struct Case {
        const char* what;
        int count;
        std::vector<double> stored;
        int index;
        double distance;
        std::string refusal = "";  // empty: accepted
        std::optional<int> neighbourOffset = std::nullopt;  // the pair recorded for the diagram
        bool firstSensor = false;
    };
    // The cases show these limits: the first sensor within 0.5 m (0.501 passes), neighbouring gaps
    // from 1 m to 2 m inclusive, and five sensors in a row spanning at least 5.2 m. A failing gap
    // names the pair and records the neighbour offset, where -4 or +4 marks the five-sensor span.
    const Case cases[] = {
        {"first at 0.5", 6, {}, 0, 0.5, ""},
        {"first within the tolerance", 6, {}, 0, 0.501, ""},
        {"first at 0.6", 6, {}, 0, 0.6, "\". First sensor position must be within 0.5m of the front of the vehicle.", {}, true},
        {"beyond the length", 6, {0.5, 2, 3.5, 5, 6.5}, 5, 12.5,
         "\". Position of sensor 6 must be less than the length of the vehicle."},
        {"on the previous", 6, {0.5}, 1, 0.5, "\". Sensor 2 must be closer to the back of the vehicle than sensor 1."},
        {"sensor 1 at the front", 6, {}, 0, 0, "\". Sensor 1 must be closer to the back of the vehicle than sensor 0."},
        {"gap 2.00 behind", 6, {0.5}, 1, 2.5, ""},
        {"gap 2.01 behind", 6, {0.5}, 1, 2.51, gap(1, 2, "2", "less", "2"), -1},
        {"gap 0.99 behind", 6, {0.5}, 1, 1.49, gap(1, 2, "0.99", "more", "1"), -1},
        {"gap 1.00 behind", 6, {0.5}, 1, 1.5, ""},
        {"five spanning 5.19", 6, {0.5, 1.8, 3.1, 4.4}, 4, 5.69, gap(1, 5, "5.2", "more", "5.2"), -4},
        {"five spanning 5.20", 6, {0.5, 1.8, 3.1, 4.4}, 4, 5.7, ""},
        {"on the next", 6, even, 1, 3.5, "\". Sensor 2 must be closer to the front of the vehicle than sensor 3."},
        {"gap 2.01 ahead", 6, even, 1, 1.49, gap(2, 3, "2", "less", "2"), +1},
        {"gap 0.99 ahead", 6, even, 1, 2.51, gap(2, 3, "0.99", "more", "1"), +1},
        {"five ahead spanning 5.1", 6, {0.5, 2.0, 3.5, 5.0, 5.6}, 0, 0.5, gap(1, 5, "5.1", "more", "5.2"), +4},
        // Re-entering sensor 1 while sensor 5 has no distance yet: nothing to span to.
        {"five ahead not entered", 6, {0.5, 2.0, 3.5, 5.0}, 0, 0.5, ""},
        {"the last of six", 6, {0.5, 2, 3.5, 5, 6.5}, 5, 8.0, ""},
        // Counts the list does not offer are held to the same rules.
        {"a fourth of four", 4, {0.5, 2, 3.5}, 3, 5.6, gap(3, 4, "2.1", "less", "2"), -1},
    };
    for (const Case& c : cases) {
        const SensorDistanceCheck check = checkSensorDistance(layout(c.count, c.stored), c.index, c.distance);
        EXPECT_EQ(check.refusal.value_or(""), c.refusal) << c.what;
        EXPECT_EQ(check.firstSensorRefused, c.firstSensor) << c.what;
        // ASSERT stops the case on a mismatch, so *c.neighbourOffset below is read only when a gap
        // is expected.
        ASSERT_EQ(check.gap.has_value(), c.neighbourOffset.has_value()) << c.what;
        if (check.gap) {
            // The expected gap carries the case's index, entered distance and neighbour offset,
            // and whether the offset is ±4.
            const GapRefusal expected{c.index, c.distance, *c.neighbourOffset,
                                      *c.neighbourOffset == 4 || *c.neighbourOffset == -4};
            EXPECT_EQ(*check.gap, expected) << c.what;
        }
    }
}

/// A 12 m vehicle with 1 m tyres, a steering axle at 1.5 m and a fixed one at 7.5 m, and
/// six sensors at the given distances and heights.
InstallationRecord mounted(std::vector<double> distances, std::vector<double> heights, double tyre = 1.0,
                           std::vector<double> axles = {1.5, 7.5}) {
    InstallationRecord record = layout(6, distances);
    record.tyreDiameter = tyre;
    record.axleCount = static_cast<int>(axles.size());
    for (std::size_t k = 0; k < axles.size(); ++k) {
        record.axleDistance[k] = axles[k];
        record.axleType[k] = k == 0 ? AXLE_STEERING : AXLE_FIXED;
    }
    // Only the given heights are set; a case shows that a stored 0.01 counts as not entered.
    for (std::size_t k = 0; k < heights.size(); ++k) record.sensorHeight[k] = heights[k];
    return record;
}

// Heights must lie from 0.6 to 1.4 inclusive. The spread between the highest and lowest heights,
// the sensor's own earlier height included, must not exceed 0.4; 1.11 beside 0.7 gives 0.41 and is
// refused. With 1.2 m tyres, 1.0 at the axle's 6.0 m is refused. Beside the steering axle, 1.05 is
// flagged but accepted and 1.1 is not flagged. The same 1.05 beside a fixed axle is not flagged.
TEST(SensorRules, HeightsAreCheckedInOrderWithTheFirstFailureDeciding) {
    const std::string kTooHigh = "\". Height of sensor must be less than 1.4m above the ground.";
    const std::string kTooLow = "\". Height of sensor must be more than 0.6m above the ground.";
    const std::string kSpread041 =
        "\". The height difference between the highest and lowest sensor (currently 0.41m) is too big.\n"
        "The maximum allowed difference is 0.4m.";
    const std::string kSpread05 =
        "\". The height difference between the highest and lowest sensor (currently 0.5m) is too big.\n"
        "The maximum allowed difference is 0.4m.";
    struct Case {
        const char* what;
        InstallationRecord record;
        int index;
        double height;
        std::string refusal;  // empty: accepted
        bool outsideBand = false;
        bool nearSteeringWheel = false;
    };
    const Case cases[] = {
        {"at 1.4", mounted({0.5}, {}), 0, 1.4, ""},
        {"at 1.41", mounted({0.5}, {}), 0, 1.41, kTooHigh, true},
        {"at 0.6", mounted({0.5}, {}), 0, 0.6, ""},
        {"at 0.59", mounted({0.5}, {}), 0, 0.59, kTooLow, true},
        {"1.10 beside 0.7", mounted({0.5, 3.0}, {0.7}), 1, 1.10, ""},
        {"1.11 beside 0.7", mounted({0.5, 3.0}, {0.7}), 1, 1.11, kSpread041, true},
        {"0.01 counts as not entered", mounted({0.5, 3.0}, {0.01}), 1, 1.3, ""},
        // The sensor's own previous height takes part as well.
        {"lowered from 1.4 to 0.9", mounted({0.5}, {1.4}), 0, 0.9, kSpread05, true},
        {"on the wheel", mounted({0.5, 2, 3.5, 5, 6.0}, {}, 1.2, {1.5, 6.0}), 4, 1.0,
         "\". Sensor 5 is mounted on a wheel. It cannot go here."},
        {"outside the wheel", mounted({0.5, 2, 3.5, 5, 6.7}, {}, 1.2, {1.5, 6.0}), 4, 0.7, ""},
        {"beside the steering wheel", mounted({0.5, 1.5}, {}), 1, 1.05, "", false, true},
        {"above the steering wheel", mounted({0.5, 1.5}, {}), 1, 1.1, ""},
        {"low beside a fixed wheel", mounted({0.5, 2, 3.5, 5, 6.5, 7.5}, {}), 5, 1.05, ""},
    };
    for (const Case& c : cases) {
        const SensorHeightCheck check = checkSensorHeight(c.record, c.index, c.height);
        EXPECT_EQ(check.refusal.value_or(""), c.refusal) << c.what;
        EXPECT_EQ(check.outsideBand, c.outsideBand) << c.what;
        EXPECT_EQ(check.nearSteeringWheel, c.nearSteeringWheel) << c.what;
    }
}

// The other sensors are at 0.7 and 0.9. The low end is max(0.6, 0.9 - 0.4) = 0.6 and the high end
// is min(1.4, 0.7 + 0.4) = 1.1. With no other sensor the band is the full 0.6 to 1.4.
TEST(SensorRules, TheHeightBandFollowsTheOtherSensors) {
    const InstallationRecord record = mounted({0.5, 2, 3.5}, {0.7, 1.4, 0.9});
    const HeightBand band = heightBandFor(record, 1);  // its own 1.4 does not count
    EXPECT_DOUBLE_EQ(band.low, 0.6);
    EXPECT_DOUBLE_EQ(band.high, 1.1);
    const HeightBand alone = heightBandFor(mounted({0.5}, {}), 0);
    EXPECT_DOUBLE_EQ(alone.low, 0.6);
    EXPECT_DOUBLE_EQ(alone.high, 1.4);
}

}  // namespace
}  // namespace oriel
