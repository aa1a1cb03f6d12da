// The guides that show the installation rules on the diagram while the fitter types: dashed
// lines, red labels and red arrows, as pure functions of the drawn vehicle.
#pragma once

#include <vector>

#include "installation/InstallationRecord.h"
#include "view/DiagramGeometry.h"

namespace oriel {

struct GuideDrawing {
    std::vector<LineSegment> dashedLines;
    std::vector<TextAt> labels;
    std::vector<PlacedImage> arrows;
    bool empty() const { return dashedLines.empty() && labels.empty() && arrows.empty(); }
};

/// The sensor whose distance is being entered and the neighbour it is measured against.
struct SpacingGuideValues {
    int sensorIndex = 0;     ///< 0-based
    int neighbourOffset = 1;  ///< +1, -1, +4 or -4
    double distance = 0;      ///< as typed, metres
};

/// Height of the horizontal guide arrows, which shrink with the scale as the vehicle does.
int guideArrowHeight(const ScreenMetrics& metrics, const DiagramScale& scale);

/// The 0.5 m from the front within which the first sensor must be.
GuideDrawing firstSensorGuide(const ScreenMetrics& metrics, const DiagramScale& scale, const VehicleBody& body);

/// The 0.6 m and 1.4 m height limits and an arrow at the first sensor outside them; empty
/// when every sensor is within.
GuideDrawing heightLimitsGuide(const ScreenMetrics& metrics, const DiagramScale& scale, const VehicleBody& body,
                               const InstallationRecord& record);

/// The band in which the sensor heights must lie, drawn beside sensor `sensorIndex`.
GuideDrawing heightBandGuide(const ScreenMetrics& metrics, const DiagramScale& scale, const VehicleBody& body,
                             const InstallationRecord& record, double lowHeight, double highHeight, int sensorIndex);

/// The gap between the distance being entered and its neighbour.
GuideDrawing spacingGuide(const ScreenMetrics& metrics, const DiagramScale& scale, const VehicleBody& body,
                          const InstallationRecord& record, const SpacingGuideValues& values);

/// The distance from the front of the vehicle to the first axle.
GuideDrawing firstAxleGuide(const ScreenMetrics& metrics, const DiagramScale& scale, const VehicleBody& body,
                            const InstallationRecord& vehicle);

}  // namespace oriel
