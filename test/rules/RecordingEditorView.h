// An EditorView that records what the editors ask of the diagram, with the real page controls
// behind it, for tests of the editors.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "rules/EditorView.h"
#include "view/PageControls.h"

namespace oriel {

// Each diagram request is counted or stored in a public field for the tests to read. Field
// enabling and list filling also go through to a real PageControls, so the in-memory controls
// change as the page's own would.
class RecordingEditorView final : public EditorView {
public:
    // pages_ works on the same controls and record that the fixture hands to the editors.
    RecordingEditorView(Controls& controls, const SharedInstallationRecord& record) : pages_(controls, record) {}

    void RedrawDiagram() override { ++redraws; }
    void SetScaleLength(double metres) override { scaleLength = metres; }
    void DrawFirstAxleGuide() override { ++firstAxleGuides; }
    void RequestSensorGuide(const SensorGuideRequest& request) override { guide = request; }
    // Every call is appended, so tests read the latest panel with back().
    void ShowFilePanel(bool warn, const std::string& fileName) override { filePanels.emplace_back(warn, fileName); }
    void EnableVehicleFields(bool enable) override {
        vehicleFieldsEnabled.push_back(enable);
        pages_.EnableVehicleFields(enable);
    }
    void EnableSensorFields(bool enable) override {
        sensorFieldsEnabled.push_back(enable);
        pages_.EnableSensorFields(enable);
    }
    void FillAxleTypeLists(const InstallationRecord& record) override { pages_.FillAxleTypeLists(record); }
    void FillSensorCountList(const InstallationRecord& record) override { pages_.FillSensorCountList(record); }
    void SetEngineeringMode(bool on) override { engineeringMode = on; }

    int redraws = 0;
    double scaleLength = 15.0;
    int firstAxleGuides = 0;
    SensorGuideRequest guide;
    std::vector<std::pair<bool, std::string>> filePanels;
    // One entry per call, in order; CompletionTest reads only the last entry, and an empty list
    // counts as enabled.
    std::vector<bool> vehicleFieldsEnabled;
    std::vector<bool> sensorFieldsEnabled;
    bool engineeringMode = false;

private:
    // This drives the real control changes behind the recorded enable and fill calls.
    PageControls pages_;
};

}  // namespace oriel
