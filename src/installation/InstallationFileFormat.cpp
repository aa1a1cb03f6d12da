/*
 * Writes and reads the installation file as one line. The line holds fixed-width hex and digit
 * fields, X/Y/Z level values, Q-prefixed clearance results, two '#'-terminated file names and an
 * 8-digit check value over everything before it. Reading first verifies the check value. It then
 * takes the fixed fields by position and the rest by searching for their letters.
 * applyInstallationData copies a parsed result into the record.
 */
#include "installation/InstallationFileFormat.h"

#include <algorithm>
#include <cassert>
#include <utility>

#include "installation/Crc32.h"
#include "installation/NumberText.h"
#include "installation/SafeFileName.h"

namespace oriel {

namespace {

constexpr std::size_t kCheckValueLength = 8;
// Three FILETIME/serial fields of 8 hexadecimal digits and nine status digits.
constexpr std::size_t kFixedFieldsLength = 3 * 8 + 9;

void appendDigit(std::string& text, std::int32_t value) {
    // "%01d": a status or mode outside 0..9 would shift every field after it.
    assert(value >= 0 && value <= 9 && "installation file digit out of range");
    appendDecimal(text, value);
}

std::int32_t digitValue(char c) {
    // A non-digit reads as 0 instead of refusing the file.
    return (c >= '0' && c <= '9') ? c - '0' : 0;
}

bool isHexDigit(char c) {
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}

/// The number between two letters, when both are there and in that order.
std::optional<float> valueBetween(std::string_view body, char first, char second) {
    const auto start = body.find(first);
    const auto end = body.find(second);
    // Missing or reversed letters give no value, and applyInstallationData then keeps the record's
    // current level value.
    if (start == std::string_view::npos || end == std::string_view::npos || end < start) {
        return std::nullopt;
    }
    // Parses the text strictly between the letters, e.g. "X1.25Y" gives "1.25".
    return leadingFloat(body.substr(start + 1, end - start - 1));
}

void applySign(float value, std::int32_t& sign) {
    // Values from -8.0 to 8.0 leave the sign as it was.
    if (value > 8.0f) sign = -1;
    else if (value < -8.0f) sign = 1;
}

}  // namespace

std::string installationFileText(const InstallationRecord& record, std::uint64_t fileTime) {
    std::string text;
    // The 64-bit time goes out as its high then low 32 bits, at the reader's offsets 0 and 8.
    appendHex8(text, static_cast<std::uint32_t>(fileTime >> 32));
    appendHex8(text, static_cast<std::uint32_t>(fileTime));
    appendHex8(text, record.ecuSerialNumber);
    // The three single digits land at offsets 24, 25 and 26, where the parser reads them.
    appendDigit(text, record.programMode);
    appendDigit(text, record.vehicleDataStatus);
    appendDigit(text, record.sensorDataStatus);
    // The parser reads storedTestStatus.size() digits from offset 27, so this must write exactly
    // that many.
    for (const std::int32_t status : record.statusesForSaving()) appendDigit(text, status);
    const std::pair<char, float> level[] = {
        {'X', record.levelAccelX}, {'Y', record.levelAccelY}, {'Z', record.levelAccelZ}};
    for (const auto& [letter, value] : level) {
        text += letter;
        appendFixed2(text, value);
    }
    for (const float result : record.clearanceResult) {
        text += 'Q';
        appendFixed2(text, result);
    }
    // This Q closes the last clearance result and is followed directly by the vehicle path.
    text += 'Q';
    text += record.vehicleFilePath;
    text += '#';
    text += record.sensorFilePath;
    text += '#';
    // The check value covers every character written so far, both '#' included.
    appendHex8(text, crc32Mpeg2(text));
    return text;
}

bool checkValueMatches(std::string_view content) {
    // Shorter content cannot hold a check value.
    if (content.size() < kCheckValueLength) return false;
    const std::string_view stored = content.substr(content.size() - kCheckValueLength);
    // Any non-hex character among the last 8 refuses the file before it is compared.
    if (!std::all_of(stored.begin(), stored.end(), isHexDigit)) return false;
    return leadingHex32(stored) == crc32Mpeg2(content.substr(0, content.size() - kCheckValueLength));
}

std::optional<InstallationFileData> parseInstallationContent(std::string_view content) {
    if (!checkValueMatches(content)) return std::nullopt;
    const std::string_view body = content.substr(0, content.size() - kCheckValueLength);
    // The fixed fields are read by index below, so every one must be present; e.g. a 30-character
    // body is refused.
    if (body.size() < kFixedFieldsLength) return std::nullopt;

    InstallationFileData data;
    data.installTimeHigh = leadingHex32(body.substr(0, 8));
    data.installTimeLow = leadingHex32(body.substr(8, 8));
    data.ecuSerialNumber = leadingHex32(body.substr(16, 8));
    data.programMode = digitValue(body[24]);
    data.vehicleDataStatus = digitValue(body[25]);
    data.sensorDataStatus = digitValue(body[26]);
    // Status digits start at offset 27, after the mode digit and the two data-status digits.
    for (std::size_t i = 0; i < data.storedTestStatus.size(); ++i) {
        data.storedTestStatus[i] = digitValue(body[27 + i]);
    }
    data.levelAccelX = valueBetween(body, 'X', 'Y');
    data.levelAccelY = valueBetween(body, 'Y', 'Z');
    data.levelAccelZ = valueBetween(body, 'Z', 'Q');

    // Each clearance result runs from one "Q" to the next; the 17th "Q" closes the last.
    std::size_t q = body.find('Q');
    // Without any Q the file is refused, even though missing level letters alone are not.
    if (q == std::string_view::npos) return std::nullopt;
    for (float& result : data.clearanceResult) {
        const std::size_t next = body.find('Q', q + 1);
        if (next == std::string_view::npos) return std::nullopt;
        // Each result is parsed from the text between consecutive Qs, so the loop needs one more Q
        // than there are results.
        result = leadingFloat(body.substr(q + 1, next - q - 1));
        q = next;
    }

    // After the loop, q is the closing Q, so the vehicle path starts right after it.
    const std::size_t vehicleEnd = body.find('#', q + 1);
    if (vehicleEnd == std::string_view::npos) return std::nullopt;
    const std::size_t sensorEnd = body.find('#', vehicleEnd + 1);
    if (sensorEnd == std::string_view::npos) return std::nullopt;
    data.vehicleFilePath = std::string(body.substr(q + 1, vehicleEnd - q - 1));
    data.sensorFilePath = std::string(body.substr(vehicleEnd + 1, sensorEnd - vehicleEnd - 1));
    // A path that fails isSafeFileName refuses the whole file, like a check-value mismatch.
    if (!isSafeFileName(data.vehicleFilePath) || !isSafeFileName(data.sensorFilePath)) {
        return std::nullopt;
    }
    return data;
}

void applyInstallationData(const InstallationFileData& data, InstallationRecord& record) {
    record.installTimeHigh = data.installTimeHigh;
    record.installTimeLow = data.installTimeLow;
    record.ecuSerialNumber = data.ecuSerialNumber;
    record.programMode = data.programMode;
    record.vehicleDataStatus = data.vehicleDataStatus;
    record.sensorDataStatus = data.sensorDataStatus;
    // Only the stored statuses are replaced; the live ones are not touched.
    record.storedTestStatus = data.storedTestStatus;
    // An axis missing from the file keeps the record's value, and its sign below is derived from
    // that kept value.
    if (data.levelAccelX) record.levelAccelX = *data.levelAccelX;
    if (data.levelAccelY) record.levelAccelY = *data.levelAccelY;
    if (data.levelAccelZ) record.levelAccelZ = *data.levelAccelZ;
    record.fittingSide = FITTING_RIGHT;
    record.clearanceResult = data.clearanceResult;
    record.vehicleFilePath = data.vehicleFilePath;
    record.sensorFilePath = data.sensorFilePath;
    // Signs follow the level values just set, e.g. levelAccelX 9.5 gives sign -1, -9.5 gives +1,
    // and 3.0 leaves it unchanged.
    applySign(record.levelAccelX, record.levelAxisSignX);
    applySign(record.levelAccelY, record.levelAxisSignY);
    applySign(record.levelAccelZ, record.levelAxisSignZ);
}

}  // namespace oriel
