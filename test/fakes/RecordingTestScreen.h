// A test screen that records what the installation tests show, in order.
#pragma once

#include <mutex>
#include <string>
#include <vector>

#include "fitting_tests/TestScreen.h"

namespace oriel::fakes {

class RecordingTestScreen final : public TestScreen {
public:
    void ShowStatusMessage(bool red, const std::string& text) override;
    void RefreshControls() override;
    void MarkSensor(int sensorNumber, int mark) override;
    void ShowTriggerInputs(bool left, bool right, bool reverse) override;
    void ShowHeading(bool reverse, double heading) override;
    void ShowLevelImage(double tilt, double axisA, double axisB) override;
    void ClearLevelImageArea() override;

    /// Every call: "text: ...", "red: ...", "refresh", "mark 3 green", "triggers L-R-" ...
    std::vector<std::string> calls() const;
    /// The texts drawn in the output area, in order.
    std::vector<std::string> texts() const;
    /// The last text drawn, or "".
    std::string lastText() const;
    void clear();

private:
    void add(std::string call);

    mutable std::mutex mutex_;
    std::vector<std::string> calls_;
    std::vector<std::string> texts_;
};

}  // namespace oriel::fakes
