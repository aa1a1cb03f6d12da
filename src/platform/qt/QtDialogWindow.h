// The main dialog's Qt window as the workflow drives it.
#pragma once

#include "platform/DialogWindow.h"

namespace oriel {

class MainDialogWindow;

class QtDialogWindow final : public DialogWindow {
public:
    explicit QtDialogWindow(MainDialogWindow& window) : window_(window) {}

    void fillScreen(ScreenSize screen) override;
    void setCaption(const std::string& caption) override;
    void setPaintHandler(std::function<void()> paint) override;
    void setCloseRequestHandler(std::function<bool()> mayClose) override;
    void runModal() override;
    void endDialog() override;

private:
    MainDialogWindow& window_;
};

}  // namespace oriel
