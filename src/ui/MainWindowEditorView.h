// The main window's view as the vehicle and sensor editors see it.
#pragma once

#include "rules/EditorView.h"
#include "view/MainWindowView.h"

namespace oriel {

/// Passes the editors' requests on to the view's diagram, page controls and file line.
class MainWindowEditorView final : public EditorView {
public:
    explicit MainWindowEditorView(MainWindowView& view) : view_(view) {}

    /// Clears the diagram area; the paint that this asks for draws the vehicle, the requested
    /// guides and the sensors again. The status message is drawn after it by the editors.
    void RedrawDiagram() override;
    void SetScaleLength(double metres) override;
    void DrawFirstAxleGuide() override;
    void RequestSensorGuide(const SensorGuideRequest& request) override;
    void ShowFilePanel(bool warn, const std::string& fileName) override;
    void EnableVehicleFields(bool enable) override;
    void EnableSensorFields(bool enable) override;
    void FillAxleTypeLists(const InstallationRecord& record) override;
    void FillSensorCountList(const InstallationRecord& record) override;
    /// Also redraws the installation line, which names the mode.
    void SetEngineeringMode(bool on) override;

private:
    MainWindowView& view_;
};

}  // namespace oriel
