/*
 * Formats a UdsDataRecord as one line of comma-separated Key:value pairs in a fixed key order,
 * ended by a line feed, with whole numbers plain and fractional ones to three decimals.
 */
#include "LiveLine.h"

#include <cstdio>

namespace oriel::sim {

namespace {

void addInt(std::string& line, const char* key, long value) {
    char text[64];
    // An empty line means the first pair, which gets no leading comma; snprintf cuts the pair at
    // 63 characters.
    std::snprintf(text, sizeof text, "%s%s:%ld", line.empty() ? "" : ",", key, value);
    line += text;
}

void addDouble(std::string& line, const char* key, double value) {
    char text[64];
    // Three decimals: a speed of 12.5 gives "Speed:12.500".
    std::snprintf(text, sizeof text, "%s%s:%.3f", line.empty() ? "" : ",", key, value);
    line += text;
}

}  // namespace

std::string FormatLiveLine(const UdsDataRecord& r) {
    std::string line;
    addDouble(line, "Timestamp", r.timestamp);
    addInt(line, "System", r.system);
    addInt(line, "USR", r.usr);
    addInt(line, "Left", r.left);
    addInt(line, "Right", r.right);
    addInt(line, "Reverse", r.reverse);
    addDouble(line, "Speed", r.speed);
    addDouble(line, "Turn Rate", r.turnRate);
    // One key per sensor entry, numbered from 1: sixteen entries give S1 to S16.
    for (std::size_t i = 0; i < r.sensor.size(); ++i) {
        char key[24];
        std::snprintf(key, sizeof key, "S%zu", i + 1);
        addInt(line, key, r.sensor[i]);
    }
    addInt(line, "Pulse This Iteration", r.pulseThisIteration);
    addInt(line, "Raw Gyro", r.rawGyro);
    addInt(line, "IMU gX", r.imuGx);
    addInt(line, "IMU gY", r.imuGy);
    addInt(line, "IMU gZ", r.imuGz);
    addInt(line, "IMU xlX", r.imuXlX);
    addInt(line, "IMU xlY", r.imuXlY);
    addInt(line, "IMU xlZ", r.imuXlZ);
    addInt(line, "Status", r.status);
    addDouble(line, "BigT", r.bigT);
    addDouble(line, "LittleT", r.littleT);
    addInt(line, "Gyro Drift", r.gyroDrift);
    line += '\n';
    return line;
}

}  // namespace oriel::sim
