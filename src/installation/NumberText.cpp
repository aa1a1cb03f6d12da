/*
 * Formats and parses file numbers with std::to_chars and std::from_chars, which ignore the locale.
 * The readers add the atof and atol rules that from_chars lacks: leading blanks, a '+' sign, and 0
 * for text that does not parse.
 */
#include "installation/NumberText.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <system_error>

namespace oriel {

namespace {

// These are the same six characters that isspace accepts in the C locale.
bool isCBlank(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

bool isDigit(char c) { return c >= '0' && c <= '9'; }

std::string_view skipBlanks(std::string_view text) {
    std::size_t start = 0;
    while (start < text.size() && isCBlank(text[start])) ++start;
    return text.substr(start);
}

}  // namespace

void appendFixed2(std::string& text, double value) {
    // The largest double written in fixed notation has 309 digits before the point.
    char buffer[400];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, 2);
    text.append(buffer, result.ptr);
}

// 24 bytes hold the longest int64, "-9223372036854775808", which has 20 characters.
void appendDecimal(std::string& text, std::int64_t value) {
    char buffer[24];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    text.append(buffer, result.ptr);
}

void appendHex8(std::string& text, std::uint32_t value) {
    char buffer[8];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value, 16);
    // A uint32 has at most eight hexadecimal digits, so the buffer always suffices; the shortfall
    // is filled with leading zeros, so 0x1F becomes "0000001f".
    text.append(8 - static_cast<std::size_t>(result.ptr - buffer), '0');
    text.append(buffer, result.ptr);
}

double leadingDouble(std::string_view text) {
    text = skipBlanks(text);
    bool negative = false;
    // The sign is taken off here because from_chars accepts no '+', and it is put back on the
    // result. Example: "  -1.5e2x" gives -150.
    if (!text.empty() && (text[0] == '+' || text[0] == '-')) {
        negative = text[0] == '-';
        text.remove_prefix(1);
    }
    // from_chars would also take "inf", "nan" and (without a sign) a second sign; atof's
    // decimal numbers start with a digit or a point.
    if (text.empty() || !(isDigit(text[0]) || text[0] == '.')) return 0;
    double value = 0;
    const auto result = std::from_chars(text.data(), text.data() + text.size(), value,
                                        std::chars_format::general);
    // A value past double range, such as "1e999", reports an error here and gives 0.
    if (result.ec != std::errc() || !std::isfinite(value)) return 0;
    return negative ? -value : value;
}

float leadingFloat(std::string_view text) {
    const double value = leadingDouble(text);
    // Converting a double beyond float range is undefined; such a field is not usable.
    if (std::fabs(value) > static_cast<double>(std::numeric_limits<float>::max())) return 0;
    return static_cast<float>(value);
}

std::int32_t leadingInt32(std::string_view text) {
    text = skipBlanks(text);
    // from_chars takes a '-' but not a '+', so a '+' is dropped by hand; "+-5" would then parse as
    // -5, which atol refuses, so it gives 0.
    if (!text.empty() && text[0] == '+') {
        text.remove_prefix(1);
        if (!text.empty() && text[0] == '-') return 0;
    }
    std::int64_t value = 0;
    const auto result = std::from_chars(text.data(), text.data() + text.size(), value);
    // A number too long for int64 is pinned to the int64 end of its sign, and every value is then
    // clamped to 32 bits: "99999999999" gives 2147483647.
    if (result.ec == std::errc::result_out_of_range) {
        value = (!text.empty() && text[0] == '-') ? std::numeric_limits<std::int64_t>::min()
                                                    : std::numeric_limits<std::int64_t>::max();
    } else if (result.ec != std::errc()) {
        return 0;
    }
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(
        value, std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max()));
}

std::uint32_t leadingHex32(std::string_view text) {
    // With eight digits at most, the value cannot overflow 32 bits. No blanks are skipped and no
    // "0x" is read, so " 1F" gives 0.
    text = text.substr(0, 8);
    std::uint32_t value = 0;
    const auto result = std::from_chars(text.data(), text.data() + text.size(), value, 16);
    return result.ec == std::errc() ? value : 0;
}

}  // namespace oriel
