/*
 * Builds the record for one generation of the crash-safety saving loop. The ECU serial number is
 * set to the generation itself. Lengths, axle and sensor counts, the fitting side and the statuses
 * are all derived from the generation by modulo, so successive saves differ in both content and
 * size.
 */
#include "SavedGeneration.h"

namespace oriel::crash {

InstallationRecord recordOfGeneration(int generation, const std::string& installationFilePath) {
    InstallationRecord record;
    record.installationFilePath = installationFilePath;
    record.ecuSerialNumber = static_cast<std::uint32_t>(generation);
    record.vehicleFilePath = "truck";
    record.sensorFilePath = "truck";

    // Counts that cycle make the three files grow and shrink from one generation to the next.
    record.vehicleLength = 8.0 + generation % 1000 * 0.01;
    record.cabWidth = 2.5;
    record.tyreDiameter = 1.0;
    record.fittingSide = generation % 2 == 0 ? FITTING_RIGHT : FITTING_LEFT;
    // The axle count runs from 2 to 7: generation 11 gives 2 + 11 % 6 = 7 axles, the first
    // steering and the rest fixed.
    record.axleCount = 2 + generation % 6;
    for (int axle = 0; axle < record.axleCount; ++axle) {
        record.axleDistance[static_cast<std::size_t>(axle)] = 1.0 + axle;
        record.axleType[static_cast<std::size_t>(axle)] = axle == 0 ? AXLE_STEERING : AXLE_FIXED;
    }
    // The count runs from 1 to kMaxSensors, so every index the loop below writes stays inside the
    // sensor arrays.
    record.sensorCount = 1 + generation % kMaxSensors;
    for (int sensor = 0; sensor < record.sensorCount; ++sensor) {
        record.sensorDistance[static_cast<std::size_t>(sensor)] = 1.5 + sensor * 0.4;
        record.sensorHeight[static_cast<std::size_t>(sensor)] = 0.5 + generation % 7 * 0.01;
        record.clearanceResult[static_cast<std::size_t>(sensor)] = static_cast<float>(generation % 40) * 0.25f;
    }
    record.vehicleDataStatus = TEST_SUCCESS;
    record.sensorDataStatus = generation % 3 == 0 ? TEST_NOT_DONE : TEST_SUCCESS;
    // One status per generation is set, at position generation % kTestCount, so the marked test
    // moves from each generation to the next.
    record.setTestStatus(generation % kTestCount, TEST_SUCCESS);
    return record;
}

}  // namespace oriel::crash
