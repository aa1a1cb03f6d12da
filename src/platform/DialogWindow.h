// The main dialog's own window as the workflow drives it: its place and caption, the handlers of
// its paint and of its caption's close button, and its modal run.
#pragma once

#include <functional>
#include <string>

#include "platform/Screen.h"

namespace oriel {

/// Called on the user-interface thread.
class DialogWindow {
public:
    virtual ~DialogWindow() = default;

    /// Places the window at the top left, as wide as the screen and 95 % of its height.
    virtual void fillScreen(ScreenSize screen) = 0;
    /// The caption, 8-bit (174 is the registered sign).
    virtual void setCaption(const std::string& caption) = 0;
    /// Runs for every whole repaint of the window.
    virtual void setPaintHandler(std::function<void()> paint) = 0;
    /// Asked when the fitter closes the window with the caption's button; it closes on true.
    virtual void setCloseRequestHandler(std::function<bool()> mayClose) = 0;
    /// Shows the window and returns once it has been ended.
    virtual void runModal() = 0;
    /// Ends the modal run, as the window's own Exit command does.
    virtual void endDialog() = 0;
};

}  // namespace oriel
