// Numbers written into and read back from the tool's files, the same in every locale.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace oriel {

// The writers always use a decimal point (a desktop locale with a decimal comma must not change
// the files), and the readers parse what a C-locale atof/atol would, without the locale.

/// Appends `value` as printf's "%.2f" would in the C locale ("%2.2f", "%1.2f" and "%3.2f" only
/// differ by a minimum width that two decimals always reach).
void appendFixed2(std::string& text, double value);
/// Appends `value` as "%d" / "%ld".
void appendDecimal(std::string& text, std::int64_t value);
/// Appends `value` as "%08x": eight lower-case hexadecimal digits.
void appendHex8(std::string& text, std::uint32_t value);

/// The number at the start of `text`, as atof reads it: blanks skipped, an optional sign,
/// decimal digits with an optional point and exponent, parsing stopping at the first character
/// that cannot continue the number; 0 when nothing is usable. Only finite values come back:
/// infinities, NaN, hexadecimal floats and values beyond double range give 0.
double leadingDouble(std::string_view text);
/// The same for a single-precision field: a value beyond float range gives 0.
float leadingFloat(std::string_view text);
/// The integer at the start of `text`, as atol reads it, limited to the 32-bit range.
std::int32_t leadingInt32(std::string_view text);
/// The hexadecimal digits at the start of `text` (either case) as an unsigned 32-bit number;
/// 0 when there are none. Digits beyond the eighth are not looked at.
std::uint32_t leadingHex32(std::string_view text);

}  // namespace oriel
