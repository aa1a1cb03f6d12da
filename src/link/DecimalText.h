// Numbers read from the ECU's text as the C library's atof and atoi read them, but the same
// whatever locale the program runs in, and never past the end of the text.
#pragma once

#include <cstdint>
#include <string_view>

namespace oriel {

/// Leading blanks skipped, an optional sign, then the longest decimal (or "inf"/"nan") prefix;
/// 0 when there is none.
double DecimalToDouble(std::string_view text);

/// Leading blanks skipped, an optional sign, then digits up to the first non-digit; 0 when
/// there are none. Values beyond the int32 range are held at its ends.
std::int32_t DecimalToInt(std::string_view text);

}  // namespace oriel
