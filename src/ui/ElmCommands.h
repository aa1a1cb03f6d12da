// The ELM button and the ELM menu's "Run ELM" and "Check ELM": each starts its procedure, or
// stops it while it runs.
#pragma once

#include "ui/ElmCommandContext.h"

namespace oriel {

class ElmCommands {
public:
    explicit ElmCommands(const ElmCommandContext& context) : ctx_(context) {}

    /// The ELM installation test: run or skip, then the introduction; its status follows it.
    void ElmButton();
    /// Run ELM without touching the test statuses.
    void RunElm();
    /// Reads the sensors' ELM state and the state stored on the ECU; changes nothing.
    void CheckElm();

private:
    enum class Origin { Button, Menu };
    void startOrStopRun(Origin origin);
    void stopRun(Origin origin);
    /// Both menu items unticked: the stop ends whichever procedure ran.
    void untickBoth();
    /// Saves the installation file; a failure is shown in red.
    void saveInstallationFile();

    ElmCommandContext ctx_;
};

/// `mode` values in which Run ELM (the button or the menu item) stops the run: the run itself
/// and its UDS restart.
constexpr bool IsElmRunStoppable(std::int32_t mode) {
    return mode == MODE_ELM_RUN || mode == MODE_UDS_OFF_ACKNOWLEDGED || mode == MODE_ELM_RUN_WAITING ||
           mode == MODE_STREAMING_STOPPED;
}

/// `mode` values in which Check ELM stops the check.
constexpr bool IsElmCheckStoppable(std::int32_t mode) {
    return mode == MODE_ELM_CHECK || mode == MODE_UDS_OFF_ACKNOWLEDGED || mode == MODE_ELM_CHECK_WAITING ||
           mode == MODE_STREAMING_STOPPED;
}

}  // namespace oriel
