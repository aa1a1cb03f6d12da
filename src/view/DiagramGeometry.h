// The geometry of the vehicle diagram as pure functions of the screen metrics, the scale and
// the installation record: what the drawing operations then walk through the canvas.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "installation/InstallationRecord.h"
#include "platform/Geometry.h"
#include "view/ScreenMetrics.h"

namespace oriel {

inline constexpr double kDefaultScaleLength = 15.0;

/// The length the area width represents for a vehicle: 1.5 x its length, within 14 to 22 m.
double scaleLengthFor(double vehicleLength);

/// Metres to pixels: px(d) = d x areaWidth / scaleLength.
struct DiagramScale {
    int areaWidth = 0;
    double scaleLength = kDefaultScaleLength;
    double px(double metres) const { return metres * areaWidth / scaleLength; }
};

/// The vehicle as drawn: the record itself, or the default vehicle (10 m, tyres of 1.1 m,
/// axles at 1.08 m and 9.0 m) when no length was entered. The record is not changed.
InstallationRecord vehicleToDraw(const InstallationRecord& record);

/// The placed side view of the vehicle.
struct VehicleBody {
    int imageId = 0;
    Rect rect;
    int frontX = 0;
    int rearX = 0;
    int topY = 0;
    int wheelSize = 0;
    bool frontAtLeft = true;  ///< fitting side 0
    /// x of a point `pixels` behind the front, whichever way the vehicle faces.
    int behindFront(int pixels) const { return frontAtLeft ? frontX + pixels : frontX - pixels; }
};

VehicleBody vehicleBody(const ScreenMetrics& metrics, const DiagramScale& scale, const InstallationRecord& vehicle);

struct PlacedImage {
    int imageId = 0;
    RectF rect;
    friend bool operator==(const PlacedImage&, const PlacedImage&) = default;
};

/// One wheel per axle, standing on the ground line. Axles 1 and 2 without a distance stand
/// at 1/9 and 8/9 of the length; later axles without a distance are not drawn.
std::vector<PlacedImage> wheelImages(const ScreenMetrics& metrics, const DiagramScale& scale,
                                     const InstallationRecord& vehicle, const VehicleBody& body);

struct LineSegment {
    PointF from;
    PointF to;
    friend bool operator==(const LineSegment&, const LineSegment&) = default;
};

struct TextAt {
    std::string text;
    PointF origin;
    friend bool operator==(const TextAt&, const TextAt&) = default;
};

/// The brown metre scale along the ground line, from the front backwards.
struct DistanceScaleMarks {
    LineSegment base;
    std::vector<LineSegment> ticks;
    std::vector<TextAt> labels;
    TextAt caption;
};

DistanceScaleMarks distanceScale(const ScreenMetrics& metrics, const DiagramScale& scale,
                                 const InstallationRecord& vehicle, const VehicleBody& body);

/// The black frame around the areas of the window; pen width screen height / 100.
std::vector<LineSegment> frameLines(const ScreenMetrics& metrics);
int frameWidth(const ScreenMetrics& metrics);

/// The band behind the top buttons.
RectF headerBand(const ScreenMetrics& metrics);

/// What ClearDiagramArea fills: everything right of the page column between the header and
/// the connection row.
RectF diagramArea(const ScreenMetrics& metrics);

/// The marker of sensor `index` (0-based); nothing when its height is 0.01 m or less.
std::optional<RectF> sensorMarker(const DiagramScale& scale, int diagramHeight, const InstallationRecord& record,
                                  const VehicleBody& body, int index);

/// Sensors 1-2, 5-6, ... are white; 3-4, 7-8, ... are black.
bool isWhiteSensor(int index);

}  // namespace oriel
