/*
 * Builds whole strings from NumberText's append functions, so the report fields share one
 * formatting that does not depend on the locale.
 */
#include "reports/ReportNumbers.h"

#include <algorithm>

#include "installation/NumberText.h"

namespace oriel {

std::string fixed2(double value) {
    std::string text;
    appendFixed2(text, value);
    return text;
}

std::string decimal(std::int64_t value) {
    std::string text;
    appendDecimal(text, value);
    return text;
}

std::string zeroPadded(std::int64_t value, int width) {
    std::string digits = decimal(value);
    const bool negative = value < 0;
    const auto length = static_cast<int>(digits.size());
    if (length >= width) return digits;
    // The zeros go after a minus sign, and the sign counts toward the width: -12 at width 5 has 3
    // characters, so two zeros go in at index 1, giving "-0012". A value of 123 at width 2 is
    // returned unchanged.
    digits.insert(negative ? 1 : 0, static_cast<std::size_t>(width - length), '0');
    return digits;
}

std::string textUpToZero(std::span<const char> field) {
    // With no zero byte the whole field is taken.
    return std::string(field.begin(), std::find(field.begin(), field.end(), '\0'));
}

std::string dateText(const LocalDateTime& time) {
    return zeroPadded(time.year, 4) + "-" + zeroPadded(time.month, 2) + "-" + zeroPadded(time.day, 2);
}

std::string timeText(const LocalDateTime& time) {
    return zeroPadded(time.hour, 2) + ":" + zeroPadded(time.minute, 2) + ":" + zeroPadded(time.second, 2);
}

}  // namespace oriel
