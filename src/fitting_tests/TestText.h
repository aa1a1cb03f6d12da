// Building the text blocks of the installation tests.
#pragma once

#include <algorithm>
#include <cstdio>
#include <string>

namespace oriel {

/// Appends what printf would print for `format` with integer arguments ("%d", "%3d", "%02d").
/// Numbers with decimals go through appendFixed2, which does not depend on the locale.
template <typename... Args>
void appendFormatted(std::string& text, const char* format, Args... args) {
    char buffer[64];
    const int length = std::snprintf(buffer, sizeof buffer, format, args...);
    if (length > 0) text.append(buffer, static_cast<std::size_t>(std::min<int>(length, sizeof buffer - 1)));
}

}  // namespace oriel
