/*
 * Reads the fields of a firmware image's header and derives a lower version text from a given one.
 * ReadImageVersion reads the first kFirmwareHeaderSize bytes of a file and hands them to Parse,
 * while VersionBelow works on version text alone.
 */
#include "FirmwareHeader.h"

#include <charconv>
#include <cstdio>
#include <fstream>

#include "LittleEndian.h"

namespace oriel::sim {

FirmwareHeader FirmwareHeader::Parse(std::string_view header) {
    FirmwareHeader parsed;
    // A header shorter than kFirmwareHeaderSize gives all defaults: zero length, zero check value
    // and an empty version.
    if (header.size() < kFirmwareHeaderSize) return parsed;
    parsed.bodyLength = GetU32(header, 8);
    parsed.bodyCheckValue = GetU32(header, 12);
    const std::string_view text = header.substr(16, 12);
    // When the 12 bytes hold no zero byte, find returns npos and substr keeps all 12.
    parsed.version = std::string(text.substr(0, text.find('\0')));
    return parsed;
}

std::optional<std::string> ReadImageVersion(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    std::string header(kFirmwareHeaderSize, '\0');
    if (!file.read(header.data(), static_cast<std::streamsize>(header.size()))) return std::nullopt;
    return FirmwareHeader::Parse(header).version;
}

std::optional<std::string> VersionBelow(const std::string& version) {
    double number = 0;
    const auto parsed = std::from_chars(version.data(), version.data() + version.size(), number);
    // from_chars reads only a leading number, so "1.06abc" counts as 1.06; anything below 0.015 is
    // refused, so "0.01" gives nothing while "0.02" gives "0.01".
    if (parsed.ec != std::errc() || number < 0.015) return std::nullopt;
    char text[32];
    // Rounding to two decimals hides floating-point error: 1.06 - 0.01 is 1.0499999…, printed
    // "1.05".
    std::snprintf(text, sizeof text, "%.2f", number - 0.01);
    return std::string(text);
}

}  // namespace oriel::sim
