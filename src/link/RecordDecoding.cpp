/*
 * Decodes ECU lines by asking FindKeyValue for each key in the order the ECU sends them. Each
 * lookup cuts rawLine up to the value it found, so a key asked for out of order is not found. A
 * missing key empties the line, so that key and every later one in the same record come back as
 * "Not found". Numbers are read from the front of each value text.
 */
#include "link/RecordDecoding.h"

#include <algorithm>

#include "installation/NumberText.h"

namespace oriel {

namespace {

constexpr const char* kSensorKeys[kRecordSensorCount] = {
    "S1", "S2", "S3", "S4", "S5", "S6", "S7", "S8",
    "S9", "S10", "S11", "S12", "S13", "S14", "S15", "S16",
};

std::int32_t intValue(UdsDataRecord& record, std::string_view key) {
    return leadingInt32(FindKeyValue(record, key));
}

double doubleValue(UdsDataRecord& record, std::string_view key) {
    return leadingDouble(FindKeyValue(record, key));
}

}  // namespace

std::string FindKeyValue(UdsDataRecord& record, std::string_view key) {
    std::string& line = record.rawLine;
    const auto keyAt = line.find(key);
    // Clearing the line makes every later lookup on this record fail too. For example, if "Speed"
    // is absent, "Turn Rate" and all keys after it are also "Not found".
    if (keyAt == std::string::npos) {
        line.clear();
        return kKeyNotFound;
    }
    line.erase(0, keyAt + key.size());
    const auto colon = line.find(':');
    const auto comma = line.find(',');
    // Example: after "Speed" is erased from "Speed:12.5,Turn Rate:3", the line is ":12.5,Turn
    // Rate:3". The colon is at 0 and the comma at 5, so the value is substr(1, 4) = "12.5".
    const std::size_t start = colon == std::string::npos ? 0 : colon + 1;
    if (comma == std::string::npos || (colon != std::string::npos && comma < colon)) {
        return line.substr(start);
    }
    return line.substr(start, comma - start);
}

bool ParseUdsRecord(UdsDataRecord& record) {
    const std::string timestamp = FindKeyValue(record, "Timestamp");
    // Returning here, before any field is written, is what leaves the record unchanged for a line
    // without a timestamp.
    if (timestamp == kKeyNotFound) return false;
    record.timestamp = leadingDouble(timestamp);
    record.system = intValue(record, "System");
    record.usr = intValue(record, "USR");
    record.left = intValue(record, "Left");
    record.right = intValue(record, "Right");
    record.reverse = intValue(record, "Reverse");
    record.speed = doubleValue(record, "Speed");
    record.turnRate = doubleValue(record, "Turn Rate");
    for (int i = 0; i < kRecordSensorCount; ++i) {
        record.sensor[static_cast<std::size_t>(i)] = intValue(record, kSensorKeys[i]);
    }
    record.pulseThisIteration = intValue(record, "Pulse This Iteration");
    record.rawGyro = intValue(record, "Raw Gyro");
    record.imuGx = intValue(record, "IMU gX");
    record.imuGy = intValue(record, "IMU gY");
    record.imuGz = intValue(record, "IMU gZ");
    record.imuXlX = intValue(record, "IMU xlX");
    record.imuXlY = intValue(record, "IMU xlY");
    record.imuXlZ = intValue(record, "IMU xlZ");
    record.status = intValue(record, "Status");

    const std::string bigT = FindKeyValue(record, "BigT");
    if (bigT == kKeyNotFound) {
        // ECUs with older firmware do not send the last three keys.
        record.bigT = 0.0;
        record.littleT = 0.0;
        record.gyroDrift = 0;
        return true;
    }
    record.bigT = leadingDouble(bigT);
    record.littleT = doubleValue(record, "LittleT");
    record.gyroDrift = intValue(record, "Gyro Drift");
    return true;
}

void ParseIdentity(UdsDataRecord& record) {
    record.serialNumber = intValue(record, "SerialNo:");
    const std::string version = FindKeyValue(record, "Version");
    // Zero-filling first means a short version such as "1.4.2" leaves 7 zero bytes after it. A
    // version longer than 12 characters is cut to 12 and has no terminator.
    record.firmwareVersion.fill('\0');
    std::copy_n(version.begin(), std::min(version.size(), record.firmwareVersion.size()),
                record.firmwareVersion.begin());
    record.startCount = intValue(record, "StartCount");
}

}  // namespace oriel
