/*
 * Writes and reads the vehicle file: a header, three dimensions with two decimals, the fitting
 * side, the axle count, then a distance heading and a type line for each axle, with CRLF ends. The
 * reader clears the vehicle data and takes the keys in the same order, so a file read back
 * restores the record's values to two decimals.
 */
#include "installation/VehicleFileFormat.h"

#include <algorithm>
#include <utility>

#include "installation/DataFileText.h"
#include "installation/FindKey.h"
#include "installation/NumberText.h"

namespace oriel {

namespace {

std::int32_t readAxleType(std::string_view afterKey) {
    // The writer puts one blank after the colon; exactly one character is always skipped.
    const std::string_view value = afterKey.substr(std::min<std::size_t>(1, afterKey.size()));
    // Only the prefix is compared, so "Steeringxyz" also reads as steering; any text that is
    // neither reads as AXLE_NOT_SET.
    if (value.substr(0, 8) == "Steering") return AXLE_STEERING;
    if (value.substr(0, 5) == "Fixed") return AXLE_FIXED;
    return AXLE_NOT_SET;
}

}  // namespace

std::string_view axleTypeText(std::int32_t type) {
    if (type == AXLE_STEERING) return "Steering";
    // An unknown type is written as "Fixed", so once the file is read back it becomes AXLE_FIXED.
    if (type == AXLE_NOT_SET) return "";
    return "Fixed";
}

std::string vehicleFileText(const InstallationRecord& record, std::string_view path) {
    std::string text = dataFileHeader("Vehicle", path);
    const std::pair<const char*, double> dimensions[] = {
        {"# Vehicle length: ", record.vehicleLength},
        {"# Vehicle width : ", record.cabWidth},
        {"# Tyre Diameter : ", record.tyreDiameter},
    };
    for (const auto& [label, value] : dimensions) {
        text += label;
        appendFixed2(text, value);
        text += "\r\n";
    }
    text += "# Fitting Side  : ";
    appendDecimal(text, record.fittingSide);
    text += "\r\n\r\n# No of axles   : ";
    appendDecimal(text, record.axleCount);
    text += "\r\n\r\n";
    for (int axle = 0; axle < entriesToRead(record.axleCount, kMaxAxles); ++axle) {
        const auto index = static_cast<std::size_t>(axle);
        appendEntryHeading(text, "# Axle ", axle + 1, record.axleDistance[index]);
        text += "\tType    : ";
        text += axleTypeText(record.axleType[index]);
        text += "\r\n";
    }
    return text;
}

void parseVehicleText(std::string_view content, InstallationRecord& record) {
    // Because of the clearing, a file without an axle count ends with 0 axles and axle 1 steering,
    // not with the previous vehicle's axles.
    record.clearVehicleData();
    if (findKey(content, "Vehicle length:")) record.vehicleLength = leadingDouble(content);
    if (findKey(content, "Vehicle width :")) record.cabWidth = leadingDouble(content);
    if (findKey(content, "Tyre Diameter :")) record.tyreDiameter = leadingDouble(content);

    // Older vehicle files have no fitting-side line; their axles must still load.
    const std::string_view beforeSide = content;
    if (findKey(content, "Fitting Side  :")) {
        record.fittingSide = leadingInt32(content);
    } else {
        content = beforeSide;
    }

    if (findKey(content, "No of axles   :")) {
        record.axleCount = entriesToRead(leadingInt32(content), kMaxAxles);
    }
    // The bound is axleCount itself, already limited when it was read; with the count key absent
    // it is 0 from the clearing, so no axle is read.
    for (int axle = 0; axle < record.axleCount; ++axle) {
        const auto index = static_cast<std::size_t>(axle);
        if (findKey(content, "Distance:")) record.axleDistance[index] = leadingDouble(content);
        if (findKey(content, "Type    :")) record.axleType[index] = readAxleType(content);
    }
}

}  // namespace oriel
