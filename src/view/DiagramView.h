// Everything drawn in the main window that is not a standard control: the vehicle diagram,
// its sensors and guides, the test displays, the text areas and the status strips.
#pragma once

#include <atomic>
#include <mutex>
#include <optional>
#include <string>

#include "installation/SharedInstallationRecord.h"
#include "platform/Canvas.h"
#include "platform/DebugOutput.h"
#include "session/SessionState.h"
#include "view/DiagramGeometry.h"
#include "view/GuideGeometry.h"
#include "view/ScreenMetrics.h"
#include "view/TextAreas.h"

namespace oriel {

/// Every operation may be called from any thread and reaches the screen whole. Without a
/// drawing surface an operation writes "no graphics object" to the debug output and draws
/// nothing.
class DiagramView {
public:
    DiagramView(const ScreenMetrics& metrics, Canvas& canvas, DebugOutput& debug,
                const SharedInstallationRecord& record, const SessionState& session);

    const ScreenMetrics& metrics() const { return metrics_; }

    /// The length in metres that the area width represents (15 at start).
    double scaleLength() const;
    void setScaleLength(double metres);

    /// While on, the installation label reads "Engineering: ".
    void setEngineeringMode(bool on) { engineeringMode_ = on; }
    bool engineeringMode() const { return engineeringMode_; }

    /// The values the sensor form gives the guides.
    void setHeightBand(double lowHeight, double highHeight);
    void setSpacingGuide(const SpacingGuideValues& values);

    void ClearDiagramArea();
    /// The vehicle (or the default vehicle when no length is entered), its scale and wheels.
    void DrawVehicleDiagram();
    void DrawDistanceScale();
    void DrawFrame();
    void FillHeaderBand();
    /// Only once a vehicle has been drawn.
    void DrawSensors();
    /// Sensor `sensorNumber` (from 1) filled red (state 0) or green (1); other states redraw
    /// the outline only.
    void MarkSensor(int sensorNumber, int state);
    void ShowTriggerInputs(bool left, bool right, bool reverse);
    void ShowHeading(bool reverse, double heading);
    void ShowLevelImage(double tilt, double axisA, double axisB);
    /// The upright-box image area (230 x 220 at (100, 158)) filled with the output area's light grey.
    void ClearLevelImageArea();
    void ShowRulesPanel();
    void ShowStatusMessage(bool red, const std::string& text);
    void ShowConnectionState(const std::string& text);
    /// The file line of the "Files" group, worded for the vehicle or the sensor page.
    void DrawFilePanel(bool red, bool vehicleWording, const std::string& fileName);
    /// The installation line of the "Files" group.
    void DrawInstallationLabel();
    void DrawFirstSensorGuide();
    void DrawHeightLimitsGuide();
    void DrawHeightBandGuide();
    void DrawSpacingGuide();
    void DrawFirstAxleGuide();
    void DrawStatusStrips();

private:
    struct DrawnVehicle {
        VehicleBody body;
        DiagramScale scale;
    };

    /// False, with the debug text, when there is no surface to draw on.
    bool surfaceReady();
    DiagramScale currentScale() const;
    std::optional<DrawnVehicle> drawnVehicle() const;
    /// The drawn vehicle, or the one the record would give now.
    DrawnVehicle vehicleForGuides(const InstallationRecord& record) const;
    void drawText(const std::string& text, PointF origin, Argb colour, int fontPixels);
    void drawScale(const DiagramScale& scale, const InstallationRecord& vehicle, const VehicleBody& body);
    void drawGuide(const GuideDrawing& guide);
    void drawSensorMarker(const RectF& circle, std::optional<Argb> fill);
    void drawFittedText(const FittedText& fitted, Argb colour);
    double measure(const std::string& text, int fontPixels);
    TextMeasure measurer();

    const ScreenMetrics metrics_;
    Canvas& canvas_;
    DebugOutput& debug_;
    const SharedInstallationRecord& record_;
    const SessionState& session_;
    std::atomic<bool> engineeringMode_{false};

    mutable std::mutex stateMutex_;
    double scaleLength_ = kDefaultScaleLength;
    std::optional<DrawnVehicle> drawnVehicle_;
    double bandLow_ = 0.6;
    double bandHigh_ = 1.4;
    SpacingGuideValues spacing_;
};

}  // namespace oriel
