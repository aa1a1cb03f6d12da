#include "RecordEncoder.h"

#include <array>
#include <cmath>

namespace oriel::sim {

namespace {

constexpr double kPi = 3.14159265358979;

using Vector = std::array<double, 3>;

/// The unit vector along which the accelerometer reads gravity, in the box's axes. The tool
/// divides every count by -1638.4, so gravity reading -16073 counts on z (upright) becomes
/// +9.81 m/s^2 and sets the z factor to -1; on its side x carries it; upside down z reads
/// positive and the factor is +1. A tilt turns the vector in the x-z plane, which the tool
/// sees as pitch, folded toward the nearest face.
Vector gravityAxis(Mounting mounting, double tiltDegrees) {
    const double tilt = tiltDegrees * kPi / 180.0;
    switch (mounting) {
        case Mounting::OnSide:
            return {-std::cos(tilt), 0, std::sin(tilt)};
        case Mounting::UpsideDown:
            return {std::sin(tilt), 0, std::cos(tilt)};
        case Mounting::Upright:
            break;
    }
    return {std::sin(tilt), 0, -std::cos(tilt)};
}

/// Small, repeatable noise of a few counts, different on each axis.
long noise(std::int64_t seed, int axis) {
    const std::int64_t mixed = (seed * 7919 + axis * 104729) % 5;
    return static_cast<long>(mixed < 0 ? mixed + 5 : mixed) - 2;
}

/// Gyroscope offsets at rest, per axis: the tool averages them out during its set-up phase.
constexpr std::array<long, 3> kGyroBias{12, -8, 20};

}  // namespace

std::int32_t AsSixteenBits(long counts) {
    return static_cast<std::int32_t>(counts < 0 ? counts + 65536 : counts) & 0xFFFF;
}

UdsDataRecord EncodeMoment(const VehicleMoment& moment, Mounting mounting, std::int64_t noiseSeed) {
    UdsDataRecord record;
    record.usr = moment.user ? 1 : 0;
    record.left = moment.left ? 1 : 0;
    record.right = moment.right ? 1 : 0;
    record.reverse = moment.reverse ? 1 : 0;
    record.speed = moment.speed;
    record.turnRate = moment.yawRate;
    record.sensor = moment.sensors;

    const Vector down = gravityAxis(mounting, moment.tiltDegrees);
    std::array<long, 3> accel{};
    std::array<long, 3> gyro{};
    for (int axis = 0; axis < 3; ++axis) {
        accel[axis] = std::lround(kGravity * kAccelCountsPerMs2 * down[axis]) + noise(noiseSeed, axis);
        // Yaw turns about the gravity axis. The tool multiplies the reading by that axis's
        // factor, which carries the axis's sign, so a left turn (positive) reads along `down`.
        gyro[axis] = kGyroBias[axis] + std::lround(moment.yawRate * kGyroCountsPerDegS * down[axis]) +
                     noise(noiseSeed, axis + 3);
    }
    record.imuXlX = AsSixteenBits(accel[0]);
    record.imuXlY = AsSixteenBits(accel[1]);
    record.imuXlZ = AsSixteenBits(accel[2]);
    record.imuGx = AsSixteenBits(gyro[0]);
    record.imuGy = AsSixteenBits(gyro[1]);
    record.imuGz = AsSixteenBits(gyro[2]);
    const int yawAxis = mounting == Mounting::OnSide ? 0 : 2;
    record.rawGyro = AsSixteenBits(gyro[yawAxis]);
    record.gyroDrift = static_cast<std::int32_t>(kGyroBias[yawAxis]);

    if (moment.speed > 0) {
        // The tool takes the pulse speed as LittleT x 225 / (BigT x 3.6) m/s and wants LittleT
        // between 48000 and 480000 and below BigT; BigT = LittleT x 62.5 / speed gives back the
        // speed. A faulty B7 signal keeps the speed but reports a LittleT below 48000.
        const double littleT = moment.b7Fault ? kFaultyLittleT : kLittleT;
        record.littleT = littleT;
        record.bigT = std::round(littleT * 62.5 / moment.speed);
        // About eight pulses a metre, counted over the record's tenth of a second.
        record.pulseThisIteration = static_cast<std::int32_t>(std::lround(moment.speed * 0.8));
    }
    return record;
}

}  // namespace oriel::sim
