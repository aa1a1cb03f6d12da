// The main dialog's window in memory: its place, caption and handlers, with the fitter's close
// and the window's paint triggered by the test.
#pragma once

#include <functional>
#include <string>

#include "platform/DialogWindow.h"

namespace oriel::fakes {

class FakeDialogWindow final : public DialogWindow {
public:
    void fillScreen(ScreenSize screen) override { filledScreen = screen; }
    void setCaption(const std::string& text) override { caption = text; }
    void setPaintHandler(std::function<void()> paint) override { paint_ = std::move(paint); }
    void setCloseRequestHandler(std::function<bool()> mayClose) override { mayClose_ = std::move(mayClose); }
    /// Returns at once; the test drives the window.
    void runModal() override { ++modalRuns; }
    void endDialog() override { ended = true; }

    /// The caption's close button: true (and ended) when the window closes.
    bool clickClose() {
        if (!mayClose_ || mayClose_()) ended = true;
        return ended;
    }
    void paint() {
        if (paint_) paint_();
    }

    ScreenSize filledScreen;
    std::string caption;
    int modalRuns = 0;
    bool ended = false;

private:
    std::function<void()> paint_;
    std::function<bool()> mayClose_;
};

}  // namespace oriel::fakes
