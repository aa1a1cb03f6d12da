// The printf conversions of the diagnostic screen and data files, written the same in every
// locale (a desktop locale with a decimal comma must not change the files).
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

namespace oriel {

/// One value for a conversion: an integer for "%d", "%i" and "%ld", a real number for "%f".
struct PrintfValue {
    PrintfValue(std::int32_t value) : isReal(false), integer(value) {}  // NOLINT: implicit by design
    PrintfValue(std::int64_t value) : isReal(false), integer(value) {}  // NOLINT
    PrintfValue(double value) : isReal(true), real(value) {}            // NOLINT

    bool isReal;
    std::int64_t integer = 0;
    double real = 0;
};

/// `format` with each conversion replaced by the next value, as the C library's printf writes
/// it in the C locale. The conversions understood are "%[0][width][.precision]" followed by
/// "d", "i", "ld" or "f", and "%%"; the formats are the program's own, so a conversion outside
/// these, a value of the wrong kind or a count that does not match is a caller's bug.
std::string printfText(std::string_view format, std::initializer_list<PrintfValue> values);

}  // namespace oriel
