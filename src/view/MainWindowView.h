// The view of the main window: its controls, their layout and everything drawn in it, the one
// place every subsystem shows its progress through.
#pragma once

#include <atomic>
#include <string>

#include "installation/SharedInstallationRecord.h"
#include "platform/Canvas.h"
#include "platform/Controls.h"
#include "platform/DebugOutput.h"
#include "session/SessionState.h"
#include "view/DiagramView.h"
#include "view/PageControls.h"
#include "view/ScreenMetrics.h"
#include "view/StatusView.h"

namespace oriel {

/// Which guides the next paint of the sensor page draws (set by the sensor form).
struct GuideRequests {
    bool heightBand = false;
    bool spacing = false;
    bool firstSensor = false;
};

/// The file names the paint shows in the file line, one per data page.
struct PaintFileNames {
    std::string vehicleFile;
    std::string sensorFile;
};

class MainWindowView final : public StatusView {
public:
    MainWindowView(const ScreenMetrics& metrics, Controls& controls, Canvas& canvas, DebugOutput& debug,
                   const SharedInstallationRecord& record, const SessionState& session);

    DiagramView& diagram() { return diagram_; }
    PageControls& pages() { return pages_; }
    const ScreenMetrics& metrics() const { return diagram_.metrics(); }

    void ShowStatusMessage(bool red, const std::string& text) override;
    void ShowConnectionState(const std::string& text) override;
    /// Captions and enabling of the test buttons and of a running menu mode, then the strips.
    void RefreshControls() override;

    /// Places every control for the screen, and asks for a repaint.
    void LayoutControls();
    /// The "Files" group with the installation line, except while a test or exchange runs.
    void ShowInstallationLabel();
    /// The file line, worded for the page shown; with `warn`, in red with a request to save.
    void ShowFilePanel(bool warn, const std::string& fileName);

    void setGuideRequests(const GuideRequests& requests);
    /// Draws the first-axle guide now and keeps it in every paint of the vehicle page until the
    /// first axle has a distance, so that the repaint after an entry does not wipe it.
    void requestFirstAxleGuide();

    /// The window's whole paint, in order: vehicle, frame, header band, the sensor page's
    /// guides and rules, sensors, buttons and strips, installation and file lines.
    void PaintWindow(const PaintFileNames& files);

private:
    /// True for the vehicle page's wording (mode 2, or the vehicle page shown while idle).
    bool vehicleWording() const;

    Controls& controls_;
    Canvas& canvas_;
    DebugOutput& debug_;
    const SharedInstallationRecord& record_;
    const SessionState& session_;
    DiagramView diagram_;
    PageControls pages_;
    std::atomic<bool> guideHeightBand_{false};
    std::atomic<bool> guideSpacing_{false};
    std::atomic<bool> guideFirstSensor_{false};
    std::atomic<bool> guideFirstAxle_{false};
};

}  // namespace oriel
