/*
 * Builds the ECU's starting records as fixed-size byte strings, writing values at fixed offsets,
 * and appends a CRC check value for travel. A record from DefaultConfiguration or
 * DefaultInstallationLog goes through WithCheckValue last, because the check covers every byte
 * before it.
 */
#include "DefaultRecords.h"

#include "LittleEndian.h"
#include "installation/Crc32.h"

namespace oriel::sim {

std::string DefaultConfiguration(int sensorCount) {
    std::string record(kConfigurationSize, '\0');
    constexpr float kLength = 10.0f;
    PutF32(record, 0, kLength);
    PutF32(record, 4, 2.5f);   // width
    PutF32(record, 8, 1.5f);   // front pivot
    PutF32(record, 12, 6.5f);  // rear pivot
    PutF32(record, 16, 5.0f);  // wheelbase
    PutF32(record, 20, 2.5f);  // sensor range
    PutF32(record, 24, 0.33f);
    PutF32(record, 28, 2.54f);
    PutF32(record, 32, 10.0f);
    PutF32(record, 36, 0.1f);
    for (int k = 0; k < 16; ++k) {
        // Fitted sensor k sits at 1 + 1.5k m: with three sensors that is 1, 2.5 and 4 m, mirrored
        // at 9, 7.5 and 6 m. Unfitted slots get 0, which mirrors to the full 10 m length.
        const float distance = k < sensorCount ? 1.0f + 1.5f * static_cast<float>(k) : 0.0f;
        const float height = k < sensorCount ? 0.6f : 0.0f;
        PutF32(record, 40 + 4 * k, distance);
        PutF32(record, 104 + 4 * k, kLength - distance);
        PutF32(record, 168 + 4 * k, height);
        PutF32(record, 232 + 4 * k, 1.0f);
        PutF32(record, 296 + 4 * k, 1.3f);
        PutF32(record, 360 + 4 * k, 1.6f);
        PutF32(record, 424 + 4 * k, 1.9f);
    }
    PutF32(record, 496, 4.67f);  // CS turn rate; CS indicator and mode stay 0
    PutI32(record, 500, sensorCount);
    return record;  // level calibration 0, 0, 0 and the left side: zeros
}

std::string DefaultInstallationLog(const std::string& firmwareVersion, std::int32_t startCount) {
    std::string record(kInstallationLogSize, '\0');
    PutText(record, 96, firmwareVersion, 12);
    PutI32(record, 108, startCount);
    return record;
}

std::string WithCheckValue(std::string record) {
    // The check is computed before its four bytes are added, so a 520-byte record leaves as 524
    // bytes.
    const std::uint32_t check = crc32Mpeg2(record);
    record.resize(record.size() + 4);
    PutU32(record, record.size() - 4, check);
    return record;
}

}  // namespace oriel::sim
