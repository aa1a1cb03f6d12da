/*
 * Forwards each editor request to the main window's view, its diagram or its page controls. The
 * only choice made here is which diagram settings a sensor guide request passes on.
 */
#include "ui/MainWindowEditorView.h"

namespace oriel {

void MainWindowEditorView::RedrawDiagram() { view_.diagram().ClearDiagramArea(); }

void MainWindowEditorView::SetScaleLength(double metres) { view_.diagram().setScaleLength(metres); }

void MainWindowEditorView::DrawFirstAxleGuide() { view_.requestFirstAxleGuide(); }

void MainWindowEditorView::RequestSensorGuide(const SensorGuideRequest& request) {
    // The height band and spacing guide values go to the diagram only when their flags are set.
    if (request.heightBand) view_.diagram().setHeightBand(request.lowHeight, request.highHeight);
    if (request.spacing) {
        view_.diagram().setSpacingGuide({request.sensorIndex, request.neighbourOffset, request.enteredDistance});
    }
    // All three flags are passed every time, so a guide not asked for in this request reaches the
    // view as false.
    view_.setGuideRequests({request.heightBand, request.spacing, request.firstSensor});
}

void MainWindowEditorView::ShowFilePanel(bool warn, const std::string& fileName) { view_.ShowFilePanel(warn, fileName); }

void MainWindowEditorView::EnableVehicleFields(bool enable) { view_.pages().EnableVehicleFields(enable); }

void MainWindowEditorView::EnableSensorFields(bool enable) { view_.pages().EnableSensorFields(enable); }

void MainWindowEditorView::FillAxleTypeLists(const InstallationRecord& record) {
    view_.pages().FillAxleTypeLists(record);
}

void MainWindowEditorView::FillSensorCountList(const InstallationRecord& record) {
    view_.pages().FillSensorCountList(record);
}

void MainWindowEditorView::SetEngineeringMode(bool on) {
    view_.diagram().setEngineeringMode(on);
    view_.ShowInstallationLabel();
}

}  // namespace oriel
