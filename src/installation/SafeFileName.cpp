#include "installation/SafeFileName.h"

#include <algorithm>

namespace oriel {

bool isSafeFileName(std::string_view name) {
    if (name.empty() || name.find("..") != std::string_view::npos) return false;
    // A backslash separates folders in files written on Windows and in a Windows build.
    return std::none_of(name.begin(), name.end(), [](char c) {
        const auto byte = static_cast<unsigned char>(c);
        return c == '/' || c == '\\' || byte < 0x20 || byte == 0x7F;
    });
}

}  // namespace oriel
