/*
 * Parses numbers from text around std::from_chars, which never reads past the view and ignores the
 * locale. Blanks and a sign are taken off first, and the sign is put back last.
 */
#include "link/DecimalText.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <limits>

namespace oriel {

namespace {

std::string_view skipBlanks(std::string_view text) {
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front()))) text.remove_prefix(1);
    return text;
}

}  // namespace

double DecimalToDouble(std::string_view text) {
    text = skipBlanks(text);
    bool negative = false;
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    double value = 0;
    // Parsing stops at the first character that cannot continue a number: "  -12.5x" gives -12.5,
    // and "abc" fails and returns 0.
    const auto result = std::from_chars(text.data(), text.data() + text.size(), value);
    if (result.ec == std::errc::result_out_of_range) {
        // from_chars leaves the value alone on overflow; atof gives infinity (or 0 on underflow).
        const auto exponent = text.find_first_of("eE");
        // An out-of-range result is told apart by the exponent's sign: "1e400" becomes infinity
        // and "1e-400" becomes 0.
        const bool tiny = exponent != std::string_view::npos && exponent + 1 < text.size() &&
                          text[exponent + 1] == '-';
        value = tiny ? 0.0 : std::numeric_limits<double>::infinity();
    } else if (result.ec != std::errc()) {
        return 0;
    }
    return negative ? -value : value;
}

std::int32_t DecimalToInt(std::string_view text) {
    text = skipBlanks(text);
    bool negative = false;
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    std::int64_t value = 0;
    // Digits are held at 2^31, so a long run cannot overflow. "-2147483648" still negates to the
    // int32 minimum, while "2147483648" is clamped to the maximum.
    constexpr std::int64_t kLimit = std::int64_t{std::numeric_limits<std::int32_t>::max()} + 1;
    for (char c : text) {
        if (c < '0' || c > '9') break;
        value = std::min<std::int64_t>(value * 10 + (c - '0'), kLimit);
    }
    if (negative) value = -value;
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(
        value, std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max()));
}

}  // namespace oriel
