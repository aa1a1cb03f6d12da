// The test screen drawn into the main window's view.
#pragma once

#include "fitting_tests/TestScreen.h"
#include "view/DiagramView.h"
#include "view/StatusView.h"

namespace oriel {

// Adapts TestScreen to the main window's two views. Status messages and control refresh go to the
// StatusView; sensor marks, trigger inputs, heading and the level image go to the DiagramView.
// Every call is passed on with its arguments unchanged.
class DiagramTestScreen final : public TestScreen {
public:
    DiagramTestScreen(StatusView& status, DiagramView& diagram) : status_(status), diagram_(diagram) {}

    void ShowStatusMessage(bool red, const std::string& text) override { status_.ShowStatusMessage(red, text); }
    void RefreshControls() override { status_.RefreshControls(); }
    void MarkSensor(int sensorNumber, int mark) override { diagram_.MarkSensor(sensorNumber, mark); }
    void ShowTriggerInputs(bool left, bool right, bool reverse) override {
        diagram_.ShowTriggerInputs(left, right, reverse);
    }
    void ShowHeading(bool reverse, double heading) override { diagram_.ShowHeading(reverse, heading); }
    void ShowLevelImage(double tilt, double axisA, double axisB) override {
        diagram_.ShowLevelImage(tilt, axisA, axisB);
    }
    void ClearLevelImageArea() override { diagram_.ClearLevelImageArea(); }

private:
    // Held by reference and not owned, so both views must outlive the screen.
    StatusView& status_;
    DiagramView& diagram_;
};

}  // namespace oriel
