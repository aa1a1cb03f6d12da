// What an installation test shows while it runs: the output area, the test buttons and the
// markings on the vehicle diagram.
#pragma once

#include <string>

namespace oriel {

/// Sensor markings of MarkSensor.
enum SensorMark : int { SENSOR_MARK_RED = 0, SENSOR_MARK_GREEN = 1, SENSOR_MARK_NONE = 2 };

/// Implemented over the main window's view; every operation may be called from the test thread.
class TestScreen {
public:
    virtual ~TestScreen() = default;
    /// Clears the output area and draws the whole text block, red or blue.
    virtual void ShowStatusMessage(bool red, const std::string& text) = 0;
    /// Captions and enabling of the test buttons.
    virtual void RefreshControls() = 0;
    /// Sensor `sensorNumber` (from 1) filled red or green, or outlined only (SENSOR_MARK_NONE).
    virtual void MarkSensor(int sensorNumber, int mark) = 0;
    /// The left, right and reverse indicators in the test display; all false clears it.
    virtual void ShowTriggerInputs(bool left, bool right, bool reverse) = 0;
    /// The turn indicator: the vehicle turned to `heading` degrees, or the reversing vehicle.
    virtual void ShowHeading(bool reverse, double heading) = 0;
    /// The upright-box image, green or red by `tilt`, turned toward the larger of the two axes.
    virtual void ShowLevelImage(double tilt, double axisA, double axisB) = 0;
    /// The upright-box image area filled with the output area's light grey.
    virtual void ClearLevelImageArea() = 0;
};

}  // namespace oriel
