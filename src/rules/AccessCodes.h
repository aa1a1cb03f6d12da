// The two access codes typed into the vehicle length field that switch engineering mode on and
// off, and what switching does.
#pragma once

#include <string_view>

#include "platform/Controls.h"
#include "rules/EditorView.h"
#include "view/StatusView.h"

namespace oriel {

enum class AccessCode { None, Engineering, Standard };

inline constexpr const char* kEngineeringCode = "4308Qe";
inline constexpr const char* kStandardCode = "4308Qx";

/// The code the whole text is, compared exactly and case-sensitively.
AccessCode accessCodeOf(std::string_view text);

/// Engineering mode: the flag set, "Engineering mode active." in blue and "Send Firmware"
/// enabled; standard mode: the flag cleared, "Standard mode active." and "Send Firmware"
/// greyed; any other text clears the message area. Returns the code found.
AccessCode applyAccessCode(std::string_view text, StatusView& status, EditorView& view, Controls& controls);

}  // namespace oriel
