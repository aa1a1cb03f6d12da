/*
 * Writes and reads the sensor file: a header naming the path, the sensor count, then a distance
 * heading and a height line for each sensor, with CRLF line ends. The reader looks for the keys in
 * that same order, so each sensor takes the next Distance and Height values after the count.
 */
#include "installation/SensorFileFormat.h"

#include "installation/DataFileText.h"
#include "installation/FindKey.h"
#include "installation/NumberText.h"

namespace oriel {

std::string sensorFileText(const InstallationRecord& record, std::string_view path) {
    std::string text = dataFileHeader("Sensor", path);
    text += "# No of sensors   : ";
    appendDecimal(text, record.sensorCount);
    text += "\r\n\r\n";
    // The loop stops at what the arrays hold, whatever count was written above it.
    for (int sensor = 0; sensor < entriesToRead(record.sensorCount, kMaxSensors); ++sensor) {
        const auto index = static_cast<std::size_t>(sensor);
        appendEntryHeading(text, "# Sensor ", sensor + 1, record.sensorDistance[index]);
        text += "\tHeight  : ";
        appendFixed2(text, record.sensorHeight[index]);
        text += "\r\n";
    }
    return text;
}

void parseSensorText(std::string_view content, InstallationRecord& record) {
    if (findKey(content, "No of sensors   :")) {
        record.sensorCount = entriesToRead(leadingInt32(content), kMaxSensors);
    }
    // A count kept from before (the key missing) meets empty content and reads nothing.
    const int count = entriesToRead(record.sensorCount, kMaxSensors);
    for (int sensor = 0; sensor < count; ++sensor) {
        const auto index = static_cast<std::size_t>(sensor);
        // A key that is not found leaves that sensor's previous value in place.
        if (findKey(content, "Distance:")) record.sensorDistance[index] = leadingDouble(content);
        if (findKey(content, "Height  :")) record.sensorHeight[index] = leadingDouble(content);
    }
}

}  // namespace oriel
