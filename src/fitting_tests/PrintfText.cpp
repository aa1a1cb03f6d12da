/*
 * Formats printf-style text without the locale. printfText walks the format, copies plain
 * characters and turns "%%" into '%'. For every other '%' it reads the zero flag, width and
 * precision, then writes the next value with std::to_chars. Padding is added afterwards until the
 * width is reached. A mismatch between values and conversions trips an assert; with asserts
 * compiled out, a conversion that has no value is dropped.
 */
#include "fitting_tests/PrintfText.h"

#include <cassert>
#include <charconv>
#include <cmath>

namespace oriel {

namespace {

struct Conversion {
    bool zeroPad = false;
    int width = 0;
    // Only 'f' uses the precision; integers ignore it.
    int precision = 6;  // printf's default for "%f"
    char kind = 'd';
};

bool isDigit(char c) { return c >= '0' && c <= '9'; }

int readNumber(std::string_view format, std::size_t& at) {
    int value = 0;
    while (at < format.size() && isDigit(format[at])) value = value * 10 + (format[at++] - '0');
    return value;
}

/// Reads the conversion after a '%' at `at`, leaving `at` after its last character.
Conversion readConversion(std::string_view format, std::size_t& at) {
    Conversion conversion;
    if (at < format.size() && format[at] == '0') {
        conversion.zeroPad = true;
        ++at;
    }
    conversion.width = readNumber(format, at);
    if (at < format.size() && format[at] == '.') {
        ++at;
        conversion.precision = readNumber(format, at);
    }
    // The 'l' length is skipped, since integers are held as 64 bits anyway.
    if (at < format.size() && format[at] == 'l') ++at;
    assert(at < format.size() && "a conversion without its letter");
    conversion.kind = format[at++];
    assert((conversion.kind == 'd' || conversion.kind == 'i' || conversion.kind == 'f') && "unknown conversion");
    return conversion;
}

std::string digitsOf(const Conversion& conversion, const PrintfValue& value) {
    // The largest double written in fixed notation has 309 digits before the point.
    char buffer[420];
    std::to_chars_result result{};
    if (conversion.kind == 'f') {
        assert(value.isReal && "%f needs a real number");
        result = std::to_chars(buffer, buffer + sizeof buffer, value.real, std::chars_format::fixed,
                               conversion.precision);
    } else {
        assert(!value.isReal && "%d needs an integer");
        result = std::to_chars(buffer, buffer + sizeof buffer, value.integer);
    }
    // result.ptr marks the end of the written characters, so the string holds exactly those.
    return std::string(buffer, result.ptr);
}

void appendConversion(std::string& text, const Conversion& conversion, const PrintfValue& value) {
    std::string digits = digitsOf(conversion, value);
    const auto length = static_cast<int>(digits.size());
    if (length < conversion.width) {
        const auto padding = static_cast<std::size_t>(conversion.width - length);
        // printf pads infinities and NaN with blanks even under the '0' flag.
        const bool finite = !value.isReal || std::isfinite(value.real);
        if (conversion.zeroPad && finite) {
            // Zeros go after a leading minus. Example: -5 with "%04d" gives "-005".
            const std::size_t afterSign = (!digits.empty() && digits[0] == '-') ? 1 : 0;
            digits.insert(afterSign, padding, '0');
        } else {
            // The width counts the sign. Example: -42 with "%5d" gives "  -42".
            digits.insert(0, padding, ' ');
        }
    }
    text += digits;
}

}  // namespace

std::string printfText(std::string_view format, std::initializer_list<PrintfValue> values) {
    std::string text;
    // Reserves room on the guess of about 8 characters per value.
    text.reserve(format.size() + 8 * values.size());
    const PrintfValue* next = values.begin();
    std::size_t at = 0;
    while (at < format.size()) {
        const char c = format[at++];
        if (c != '%') {
            text += c;
            continue;
        }
        if (at < format.size() && format[at] == '%') {
            text += '%';
            ++at;
            continue;
        }
        const Conversion conversion = readConversion(format, at);
        // With asserts compiled out, the conversion is skipped and the rest of the format is still
        // written.
        if (next == values.end()) {
            assert(false && "fewer values than conversions");
            continue;
        }
        appendConversion(text, conversion, *next++);
    }
    assert(next == values.end() && "more values than conversions");
    return text;
}

}  // namespace oriel
