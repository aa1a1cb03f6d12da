/*
 * Keeps the record's own rules: the two test-status sets and which one is saved, the ECU identity
 * with its derived version number, the clearing of vehicle and sensor data, and counts clamped to
 * the arrays' room.
 */
#include "installation/InstallationRecord.h"

#include <algorithm>

#include <cassert>

namespace oriel {

void InstallationRecord::setTestStatus(int testIndex, std::int32_t status) {
    assert(testIndex >= 0 && testIndex < kTestCount && "test index out of range");
    testStatus[static_cast<std::size_t>(testIndex)] = status;
    storedTestStatus[static_cast<std::size_t>(testIndex)] = status;
}

std::array<std::int32_t, kTestCount> InstallationRecord::statusesForSaving() const {
    // Until the stored statuses are confirmed, the stored set is the one saved; setTestStatus
    // writes both sets, so a status set in the meantime still reaches the file.
    return statusesConfirmed ? testStatus : storedTestStatus;
}

void InstallationRecord::confirmStoredStatuses() {
    testStatus = storedTestStatus;
    statusesConfirmed = true;
}

void InstallationRecord::discardStatuses() {
    testStatus.fill(TEST_NOT_DONE);
    storedTestStatus.fill(TEST_NOT_DONE);
}

void InstallationRecord::takeEcuIdentity(
    const std::array<char, kFirmwareVersionLength>& firmwareVersion, std::uint32_t startCount) {
    ecuFirmwareVersion = firmwareVersion;
    // The number is derived from the same bytes at the same moment, so the text and the number
    // always change together.
    ecuFirmwareVersionNumber = firmwareVersionNumber(firmwareVersion);
    ecuBootCount = startCount;
}

void InstallationRecord::clearVehicleData() {
    axleCount = 0;
    vehicleLength = 0;
    cabWidth = 0;
    tyreDiameter = 0;
    axleDistance.fill(0);
    axleType.fill(AXLE_NOT_SET);
    // Axle 1 goes back to steering, matching the field's default, not to AXLE_NOT_SET.
    axleType[0] = AXLE_STEERING;
}

void InstallationRecord::clearSensorData() {
    sensorCount = 0;
    sensorDistance.fill(0);
    sensorHeight.fill(0);
}

double InstallationRecord::lastSensorToBack() const {
    assert(sensorCount >= 1 && sensorCount <= kMaxSensors && "no sensor to measure from");
    // Example: a length of 12.00 with three sensors, the third at 9.50, gives 2.50.
    return vehicleLength - sensorDistance[static_cast<std::size_t>(sensorCount - 1)];
}

float firmwareVersionNumber(const std::array<char, kFirmwareVersionLength>& versionText) {
    // Digit values are taken from the bytes as unsigned, as the ECU's text is 8-bit.
    auto digit = [&](std::size_t i) {
        return static_cast<float>(static_cast<int>(static_cast<unsigned char>(versionText[i])) - '0');
    };
    // Example: "2.15" gives 2 + 0.1 × 1 + 0.01 × 5, which is 2.15 in float and so only close to
    // it.
    return digit(0) + 0.1f * digit(2) + 0.01f * digit(3);
}

// Example: a count of 9 gives 7 and a negative count gives 0, so the result can bound a loop over
// the arrays.
int InstallationRecord::axlesInUse() const { return std::clamp(axleCount, 0, kMaxAxles); }

int InstallationRecord::sensorsInUse() const { return std::clamp(sensorCount, 0, kMaxSensors); }

}  // namespace oriel
