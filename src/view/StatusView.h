// The parts of the main window that every subsystem draws its progress into.
#pragma once

#include <string>

namespace oriel {

/// Implemented by the main window's view; callable from any thread.
class StatusView {
public:
    virtual ~StatusView() = default;
    /// The output area: a red (refusal, failure) or blue (information) line; "" clears it.
    virtual void ShowStatusMessage(bool red, const std::string& text) = 0;
    /// The connection-state field ("Connected", "Disconnected", "Connecting...", ...).
    virtual void ShowConnectionState(const std::string& text) = 0;
    /// Captions and enabling of the test buttons and running menu modes, then the status strips.
    virtual void RefreshControls() = 0;
};

}  // namespace oriel
