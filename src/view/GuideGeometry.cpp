/*
 * Computes guides as plain data (dashed lines, labels and arrow rectangles) from the screen
 * metrics, scale and drawn body, and draws nothing. A height becomes a y by subtracting its pixel
 * length from diagramHeight, the ground line. A distance becomes an x by offsetting from frontX
 * toward the rear, mirrored by frontAtLeft. Many positions are truncated to whole pixels, and
 * arrows are kept at least 14 pixels long.
 */
#include "view/GuideGeometry.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

#include "view/DiagramStyle.h"

namespace oriel {

namespace {

// Truncates toward zero, e.g. 12.9 gives 12 and -0.5 gives 0.
int trunc(double value) { return static_cast<int>(value); }

// A sensor height is within the limits when it lies from 0.6 m to 1.4 m, both included.
constexpr double kMinSensorHeight = 0.6;
constexpr double kMaxSensorHeight = 1.4;
constexpr double kMinArrowPixels = 14;

PointF at(double x, double y) { return {x, y}; }

std::string metresLabel(double metres) {
    char text[32];
    // Two decimals, e.g. 0.6 gives "0.60m".
    std::snprintf(text, sizeof text, "%2.2fm", metres);
    return text;
}

/// Dashed lines at two heights across the vehicle, each labelled beside the front.
void addHeightLines(const ScreenMetrics& m, const DiagramScale& scale, const VehicleBody& body, double lowHeight,
                    const std::string& lowLabel, double highHeight, const std::string& highLabel,
                    GuideDrawing& guide) {
    // The lines overrun both ends of the body by about 4% of the area width, e.g. 40 px when
    // areaWidth is 1000.
    const int margin = trunc(m.areaWidth * 0.0403);
    const double from = body.frontAtLeft ? body.frontX - margin : body.frontX + margin;
    const double to = body.frontAtLeft ? body.rearX + margin : body.rearX - margin;
    // Labels sit 13.5% of the width beyond a front at the left, or 4.4% beyond a front at the
    // right.
    const double labelX = body.frontAtLeft ? body.frontX - trunc(m.areaWidth * 0.135)
                                           : body.frontX + trunc(m.areaWidth * 0.044);
    // Each label is raised 1% of the screen height above its line.
    const double lift = m.screenHeight * 0.01;
    for (const auto& [height, label] : {std::pair{lowHeight, lowLabel}, std::pair{highHeight, highLabel}}) {
        const double y = trunc(m.diagramHeight - scale.px(height));
        guide.dashedLines.push_back({at(from, y), at(to, y)});
        guide.labels.push_back({label, at(labelX, y - lift)});
    }
}

/// A vertical arrow that ends 0.1 m in front of a sensor, from `top` down to `bottom`.
PlacedImage verticalArrowBeside(const ScreenMetrics& m, const DiagramScale& scale, const VehicleBody& body,
                                double sensorDistance, int imageId, double top, double bottom) {
    const double width = m.areaWidth / 32;
    // The arrow's edge is 0.1 m of pixels short of the sensor, on the front side.
    const double x = body.behindFront(trunc(scale.px(sensorDistance - 0.1)));
    // The arrow lies between x and the front: to x's left when the front is at the left, to its
    // right otherwise.
    const double left = body.frontAtLeft ? x - width : x;
    return {imageId, {left, top, width, std::max(kMinArrowPixels, bottom - top)}};
}

}  // namespace

int guideArrowHeight(const ScreenMetrics& m, const DiagramScale& scale) {
    // For example, with screenHeight 1000 the base is 30. At a 15 m scale, 30 × 2.5 / 2.5 = 30; at
    // 30 m, 30 × 2.0 / 2.5 = 24.
    return trunc(trunc(m.screenHeight * 0.03) * (15 / scale.scaleLength + 1.5) / 2.5);
}

GuideDrawing firstSensorGuide(const ScreenMetrics& m, const DiagramScale& scale, const VehicleBody& body) {
    GuideDrawing guide;
    const double front = body.frontX;
    // x5 is 0.5 m behind the front, in the direction the body extends.
    const double x5 = body.frontAtLeft ? front + scale.px(0.5) : front - scale.px(0.5);
    // The vertical lines run from 4% of the screen height above the roof to 4% below the ground.
    const double y1 = trunc(body.topY - m.screenHeight * 0.04);
    const double y2 = trunc(m.diagramHeight + m.screenHeight * 0.04);
    guide.dashedLines = {{at(x5, y1), at(x5, y2)}, {at(front, y1), at(front, y2)}};
    guide.labels.push_back({"Max distance to first sensor 0.50m",
                            at(x5 - m.areaWidth / 12, trunc(m.screenHeight * 0.08 + m.diagramHeight))});

    // The arrow is 0.2 m wide in pixels but never narrower than 14.
    const double width = std::max(kMinArrowPixels, static_cast<double>(trunc(scale.px(0.2))));
    const double height = guideArrowHeight(m, scale);
    const double y = trunc(y1 + m.screenHeight * (body.frontAtLeft ? 0.0167 : 0.0186));
    // Both arrows point in at the lines from outside, the way a narrow span is dimensioned.
    if (body.frontAtLeft) {
        guide.arrows.push_back({image::ArrowRight, {front - width, y, width, height}});
        guide.arrows.push_back({image::ArrowLeft, {x5, y, width, height}});
    } else {
        guide.arrows.push_back({image::ArrowLeft, {front, y, width, height}});
        guide.arrows.push_back({image::ArrowRight, {x5 - width, y, width, height}});
    }
    return guide;
}

GuideDrawing heightLimitsGuide(const ScreenMetrics& m, const DiagramScale& scale, const VehicleBody& body,
                               const InstallationRecord& record) {
    GuideDrawing guide;
    const int count = record.sensorsInUse();
    for (int i = 0; i < count; ++i) {
        const double height = record.sensorHeight[static_cast<std::size_t>(i)];
        // Sensors with a height of 0.001 or less, or NaN, count as unset and are skipped, as are
        // sensors within the limits.
        if (!(height > 0.001) || (height >= kMinSensorHeight && height <= kMaxSensorHeight)) continue;
        // Only the first sensor outside the limits is shown (see the break), so the limit lines
        // are added once.
        addHeightLines(m, scale, body, kMinSensorHeight, "Min Height 0.6m", kMaxSensorHeight, "Max Height 1.4m", guide);
        const double sensorY = m.diagramHeight - scale.px(height);
        const double distance = record.sensorDistance[static_cast<std::size_t>(i)];
        if (height < kMinSensorHeight) {
            const double limitY = trunc(m.diagramHeight - scale.px(kMinSensorHeight));
            // For a sensor below 0.6 m, an up arrow spans from the 0.6 m line down to the sensor.
            // Above 1.4 m, a down arrow spans from the sensor down to the 1.4 m line.
            guide.arrows.push_back(verticalArrowBeside(m, scale, body, distance, image::ArrowUp, limitY, sensorY));
        } else {
            const double limitY = trunc(m.diagramHeight - scale.px(kMaxSensorHeight));
            guide.arrows.push_back(verticalArrowBeside(m, scale, body, distance, image::ArrowDown, sensorY, limitY));
        }
        break;
    }
    return guide;
}

GuideDrawing heightBandGuide(const ScreenMetrics& m, const DiagramScale& scale, const VehicleBody& body,
                             const InstallationRecord& record, double lowHeight, double highHeight, int sensorIndex) {
    GuideDrawing guide;
    if (highHeight < lowHeight) std::swap(lowHeight, highHeight);
    addHeightLines(m, scale, body, lowHeight, metresLabel(lowHeight), highHeight, metresLabel(highHeight), guide);
    const double lowY = trunc(m.diagramHeight - scale.px(lowHeight));
    const double highY = trunc(m.diagramHeight - scale.px(highHeight));
    // Each arrow takes 1/2.2 of the band, so the two never meet, e.g. lowY 500 and highY 390 give
    // 50 px each.
    const double arrowHeight = (lowY - highY) / 2.2;
    double distance = 0.5;
    // The arrows fall back to 0.5 m from the front when the index is out of range or its distance
    // is not positive.
    if (sensorIndex >= 0 && sensorIndex < kMaxSensors && record.sensorDistance[static_cast<std::size_t>(sensorIndex)] > 0) {
        distance = record.sensorDistance[static_cast<std::size_t>(sensorIndex)];
    }
    // Each arrow points into the band from its own line.
    guide.arrows.push_back(
        verticalArrowBeside(m, scale, body, distance, image::ArrowDown, highY, highY + arrowHeight));
    guide.arrows.push_back(verticalArrowBeside(m, scale, body, distance, image::ArrowUp, lowY - arrowHeight, lowY));
    return guide;
}

GuideDrawing spacingGuide(const ScreenMetrics& m, const DiagramScale& scale, const VehicleBody& body,
                          const InstallationRecord& record, const SpacingGuideValues& values) {
    GuideDrawing guide;
    const int neighbour = values.sensorIndex + values.neighbourOffset;
    // For example, index 2 with offset -4 gives -2, and an empty guide is returned.
    if (neighbour < 0 || neighbour >= kMaxSensors) return guide;
    const double neighbourDistance = record.sensorDistance[static_cast<std::size_t>(neighbour)];
    const double front = body.frontX;
    const auto xOf = [&](double metres) { return body.frontAtLeft ? front + scale.px(metres) : front - scale.px(metres); };
    const double xNeighbour = xOf(neighbourDistance);
    const double xEntered = xOf(values.distance);
    // The lines reach 0.1 m above the roof and 0.1 m below the ground.
    const double top = trunc(body.topY - scale.px(0.1));
    const double bottom = trunc(m.diagramHeight + scale.px(0.1));
    guide.dashedLines = {{at(xNeighbour, top), at(xNeighbour, bottom)}, {at(xEntered, top), at(xEntered, bottom)}};

    const double gap = std::fabs(values.distance - neighbourDistance);
    // Below a 1.4 m gap the arrow is 40% of the gap, e.g. a 1.0 m gap gives 0.4 m of pixels; from
    // 1.4 m up it is a fixed 0.6 m; never under 14 px.
    const double length = std::max(kMinArrowPixels, gap < 1.4 ? scale.px(0.4 * gap) : scale.px(0.6));
    const double height = guideArrowHeight(m, scale);
    // Centres the arrows vertically on the body.
    const double y = body.topY + (body.rect.height - height) / 2;
    const double left = std::min(xNeighbour, xEntered);
    const double right = std::max(xNeighbour, xEntered);
    if (gap > 0.17) {
        // Pointing out at both lines from between them.
        guide.arrows.push_back({image::ArrowLeft, {left, y, length, height}});
        guide.arrows.push_back({image::ArrowRight, {right - length, y, length, height}});
    } else {
        // For gaps of 0.17 m or less a single arrow is centred between the two lines.
        guide.arrows.push_back({image::ArrowLeft, {(left + right - length) / 2, y, length, height}});
    }
    return guide;
}

GuideDrawing firstAxleGuide(const ScreenMetrics& m, const DiagramScale& scale, const VehicleBody& body,
                            const InstallationRecord& vehicle) {
    GuideDrawing guide;
    // An axle distance of 0 falls back to a ninth of the vehicle length, e.g. 1 m for a 9 m
    // vehicle.
    const double distance = vehicle.axleDistance[0] != 0 ? vehicle.axleDistance[0] : vehicle.vehicleLength / 9;
    const double length = scale.px(distance);
    const double height = guideArrowHeight(m, scale);
    // Centres the arrow on the wheel centre height, half a wheel above the ground line.
    const double y = m.diagramHeight - body.wheelSize / 2.0 - height / 2;
    if (body.frontAtLeft) {
        guide.arrows.push_back({image::ArrowRight, {static_cast<double>(body.frontX), y, length, height}});
    } else {
        guide.arrows.push_back({image::ArrowLeft, {body.frontX - length, y, length, height}});
    }
    return guide;
}

}  // namespace oriel
