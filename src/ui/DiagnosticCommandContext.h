// What the "Diagnostic Mode..." command works with.
#pragma once

#include <functional>

#include "fitting_tests/DiagnosticMode.h"
#include "session/SessionState.h"

namespace oriel {

/// Every member is owned by the installation session and outlives the command.
struct DiagnosticCommandContext {
    SessionState& session;
    DiagnosticMode& diagnostic;
    /// The diagram drawn afresh and both data pages hidden, as before every test.
    std::function<void()> prepareTestScreen;
};

}  // namespace oriel
