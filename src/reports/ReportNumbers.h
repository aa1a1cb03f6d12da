// The printf-style fields of the report files, written the same in every locale.
#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "platform/Clock.h"

namespace oriel {

/// "%2.2f" (and "%02.2f"): two decimals with a point; "nan", "inf" as printf writes them.
std::string fixed2(double value);
/// "%d".
std::string decimal(std::int64_t value);
/// "%0<width>d": at least `width` characters, zeros after any minus sign ("%05d" of -12 is "-0012").
std::string zeroPadded(std::int64_t value, int width);
/// A text field of a record: its bytes up to the first zero byte, or all of them.
std::string textUpToZero(std::span<const char> field);
/// "%04i-%02i-%02i".
std::string dateText(const LocalDateTime& time);
/// "%02i:%02i:%02i".
std::string timeText(const LocalDateTime& time);

}  // namespace oriel
