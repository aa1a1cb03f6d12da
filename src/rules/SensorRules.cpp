/*
 * Applies the sensor rules and builds the refusal suffixes, which continue the message after the
 * typed text. A distance is checked in this order: the first sensor's limit, the vehicle length,
 * the order against the previous sensor, then against the next stored sensor (order, maximum gap,
 * minimum gap, span to the sensor four on), then against the previous sensors. The first rule that
 * fails returns. A height is checked against its own limits, then the spread of all entered
 * heights, then each entered axle's wheel; a low sensor beside a steering wheel is only flagged.
 * heightBandFor gives the diagram the band left by the other heights.
 */
#include "rules/SensorRules.h"

#include <algorithm>
#include <cmath>

#include "rules/RefusalText.h"

namespace oriel {

namespace {


std::string number(int value) { return std::to_string(value); }

/// "\". The gap between sensors a and b is <gap>m. It must be <less|more> than <limit>m."
std::string gapSuffix(int first, int second, double gap, const char* comparison, double limit) {
    return "\". The gap between sensors " + number(first) + " and " + number(second) + " is " +
           twoSignificantDigits(gap) + "m. It must be " + comparison + " than " + plainNumber(limit) + "m.";
}

SensorDistanceCheck gapRefused(std::string suffix, int index, double distance, int offset) {
    // An offset of ±4 marks the five-sensor span rule and ±1 a neighbour gap; the span flag
    // follows from it.
    const bool span = offset == 4 || offset == -4;
    // A gap refusal never sets firstSensorRefused.
    return {std::move(suffix), GapRefusal{index, distance, offset, span}, false};
}

SensorDistanceCheck refused(std::string suffix) { return {std::move(suffix), std::nullopt, false}; }

}  // namespace

SensorDistanceCheck checkSensorDistance(const InstallationRecord& record, int index, double distance) {
    const auto& stored = record.sensorDistance;
    const int count = record.sensorsInUse();
    const double d = distance;
    // The first sensor's previous position is 0, so the order rule refuses a first distance of 0
    // or less.
    const double previous = index == 0 ? 0.0 : stored[index - 1];

    // With the tolerance, 0.5009 passes and 0.502 is refused.
    if (index == 0 && d - kSensorTolerance > kMaxFirstSensorDistance) {
        return {"\". First sensor position must be within " + plainNumber(kMaxFirstSensorDistance) +
                    "m of the front of the vehicle.",
                std::nullopt, true};
    }
    if (d - kSensorTolerance > record.vehicleLength) {
        return refused("\". Position of sensor " + number(index + 1) + " must be less than the length of the vehicle.");
    }
    // This also covers the rule against the previous sensor that the later checks would repeat.
    if (previous >= d) {
        return refused("\". Sensor " + number(index + 1) + " must be closer to the back of the vehicle than sensor " +
                       number(index) + ".");
    }

    // The next sensor is compared only when `index` is not the last in use and that sensor has a
    // stored distance.
    if (index < count - 1 && stored[index + 1] != 0) {
        const double next = stored[index + 1];
        if (d >= next) {
            return refused("\". Sensor " + number(index + 1) + " must be closer to the front of the vehicle than sensor " +
                           number(index + 2) + ".");
        }
        // For example, with d at 3, a next sensor at 5.2 is refused ("2.2m. It must be less than
        // 2m."), while 5.0005 passes within the tolerance.
        if (next > d + kMaxSensorGap + kSensorTolerance) {
            return gapRefused(gapSuffix(index + 1, index + 2, next - d, "less", kMaxSensorGap), index, d, +1);
        }
        // For example, with d at 3, a next sensor at 3.9 is refused, since 3.999 is over 3.9.
        if (d + kMinSensorGap - kSensorTolerance > next) {
            return gapRefused(gapSuffix(index + 1, index + 2, next - d, "more", kMinSensorGap), index, d, +1);
        }
        // The sensor four places on is compared only once it has a distance: an empty one would
        // make a negative gap and refuse every re-entry of a sensor before it.
        if (index < count - 4 && stored[index + 4] != 0 &&
            stored[index + 4] < d + kMinFiveSensorSpan - kSensorTolerance) {
            return gapRefused(gapSuffix(index + 1, index + 5, stored[index + 4] - d, "more", kMinFiveSensorSpan), index,
                              d, +4);
        }
    }

    if (index > 0) {
        // The same limits apply backwards. For example, previous 1 and d 3.5 is refused with a gap
        // of 2.5.
        if (d - kMaxSensorGap - kSensorTolerance > previous) {
            return gapRefused(gapSuffix(index, index + 1, d - previous, "less", kMaxSensorGap), index, d, -1);
        }
        if (previous > d - kMinSensorGap + kSensorTolerance) {
            return gapRefused(gapSuffix(index, index + 1, d - previous, "more", kMinSensorGap), index, d, -1);
        }
        // Compares with the sensor four places back; the message names it as sensor index-3 in
        // 1-based terms.
        if (index >= 4 && stored[index - 4] > d - kMinFiveSensorSpan + kSensorTolerance) {
            return gapRefused(gapSuffix(index - 3, index + 1, d - stored[index - 4], "more", kMinFiveSensorSpan), index,
                              d, -4);
        }
    }
    // All fields left at their defaults means the distance is accepted.
    return {};
}

SensorHeightCheck checkSensorHeight(const InstallationRecord& record, int index, double height) {
    const double h = height;
    // The absolute limits have no tolerance, and both set outsideBand.
    if (h > kMaxSensorHeight) {
        return {"\". Height of sensor must be less than " + plainNumber(kMaxSensorHeight) + "m above the ground.", true};
    }
    if (h < kMinSensorHeight) {
        return {"\". Height of sensor must be more than " + plainNumber(kMinSensorHeight) + "m above the ground.", true};
    }

    double highest = h;
    double lowest = h;
    // The sensor's own stored height takes part, so its old value counts against the new one.
    // Heights at or below 0.01 are skipped. For example, stored 0.8 and 1.1 with a new 1.3 give a
    // spread of 0.5, so it is refused with "currently 0.5m".
    for (int k = 0; k < record.sensorsInUse(); ++k) {
        const double stored = record.sensorHeight[k];
        if (stored <= kHeightNotEntered) continue;
        highest = std::max(highest, stored);
        lowest = std::min(lowest, stored);
    }
    if (highest - kMaxHeightDifference > lowest + kSensorTolerance) {
        return {"\". The height difference between the highest and lowest sensor (currently " +
                twoSignificantDigits(highest - lowest) + "m) is too big.\nThe maximum allowed difference is " +
                    plainNumber(kMaxHeightDifference) + "m.",
                true};
    }

    const double tyre = record.tyreDiameter;
    // The check uses the sensor's stored distance, not a distance typed now.
    const double distance = record.sensorDistance[index];
    SensorHeightCheck check;
    for (int axle = 0; axle < record.axlesInUse(); ++axle) {
        const double axleDistance = record.axleDistance[axle];
        // An axle without a distance has no wheel to mount on.
        if (axleDistance == 0) continue;
        // This is the distance from the sensor's point (along, height) to the wheel centre (axle
        // distance, half the tyre). For example, tyre 1.0, axle 2.0, sensor 2.2 at 0.7 give about
        // 0.28, which is inside 0.5, so it is refused.
        const double toWheelCentre = std::hypot(distance - axleDistance, h - tyre / 2);
        if (tyre / 2 > toWheelCentre + kSensorTolerance) {
            return {"\". Sensor " + number(index + 1) + " is mounted on a wheel. It cannot go here."};
        }
        // With tyre 1.0, this flags a steering axle's sensor below 1.1 m and within 0.75 m of the
        // axle. The loop goes on, so a later wheel can still refuse.
        if (record.axleType[axle] == AXLE_STEERING && 1.1 * tyre > h + kSensorTolerance &&
            axleDistance - 0.75 * tyre < distance && distance < axleDistance + 0.75 * tyre) {
            check.nearSteeringWheel = true;
        }
    }
    return check;
}

HeightBand heightBandFor(const InstallationRecord& record, int index) {
    HeightBand band;
    for (int k = 0; k < record.sensorsInUse(); ++k) {
        const double stored = record.sensorHeight[k];
        if (k == index || stored <= kHeightNotEntered) continue;
        // Each other entered height narrows the band. For example, others at 0.9 and 1.2 give a
        // low of 0.8 and a high of 1.3.
        band.low = std::max(band.low, stored - kMaxHeightDifference);
        band.high = std::min(band.high, stored + kMaxHeightDifference);
    }
    return band;
}

std::string steeringWheelMessage(int index) {
    return "Sensor " + number(index + 1) +
           " is close to a steering wheel and should be \nchecked for wheel detection during the sensor clearance test.";
}

}  // namespace oriel
