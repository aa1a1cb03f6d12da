// Diagnostic traces for developers and support staff.
#pragma once

#include <string_view>

namespace oriel {

/// Kinds of support trace: what the fitter was shown, the system's reason for a failure, and
/// where the program found what it starts with.
enum class TraceKind { StatusMessage, ConnectionState, MessageBox, Failure, Startup };

class DebugOutput {
public:
    virtual ~DebugOutput() = default;
    /// A developer's diagnostic line (what was expected, what came).
    virtual void debugText(std::string_view text) = 0;
    /// Whether support tracing is on (ORIEL_TRACE=1 in the program).
    virtual bool tracing() const = 0;
    /// One support trace line; written only while tracing() is true. Line breaks in the text
    /// are shown as \n so that each trace stays one line.
    virtual void trace(TraceKind kind, std::string_view text) = 0;
};

}  // namespace oriel
