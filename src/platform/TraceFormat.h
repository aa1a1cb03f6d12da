// How one support trace line is written.
#pragma once

#include <string>
#include <string_view>

#include "platform/DebugOutput.h"

namespace oriel {

/// "[trace] box: Caption: text", with CR, LF and TAB written as \r, \n and \t so that every
/// trace is exactly one line, and other control bytes as \xHH.
std::string formatTraceLine(TraceKind kind, std::string_view text);

}  // namespace oriel
