/*
 * Turns an installation record and the screen metrics into diagram coordinates, with no drawing
 * and no shared state. A caller picks the vehicle with vehicleToDraw, builds a DiagramScale,
 * places the body with vehicleBody, and then places wheels, the distance scale and sensor markers.
 * All three measure from body.frontX through behindFront, so the whole picture mirrors when the
 * vehicle faces right. The frame, header band and diagram area depend only on the metrics.
 */
#include "view/DiagramGeometry.h"

#include <algorithm>

#include "view/DiagramStyle.h"

namespace oriel {

namespace {

int trunc(double value) { return static_cast<int>(value); }

// A zero or negative tyre diameter is drawn as 1.1 m, the same tyre the default vehicle uses.
double tyreOrDefault(double tyreDiameter) { return tyreDiameter > 0 ? tyreDiameter : 1.1; }

}  // namespace

// For example, 10 m gives 15; 8 m gives 12, raised to 14; 20 m gives 30, lowered to 22.
double scaleLengthFor(double vehicleLength) { return std::clamp(vehicleLength * 1.5, 14.0, 22.0); }

InstallationRecord vehicleToDraw(const InstallationRecord& record) {
    // Any positive length returns the record unchanged, even when its tyre or axle fields are
    // zero. Later steps cover those fields with their own fallbacks.
    if (record.vehicleLength > 0) return record;
    InstallationRecord vehicle = record;
    vehicle.vehicleLength = 10.0;
    vehicle.tyreDiameter = 1.1;
    vehicle.axleCount = 2;
    // All distances are cleared first, so only axles 1 and 2 carry a default position.
    vehicle.axleDistance = {};
    vehicle.axleDistance[0] = 1.08;
    vehicle.axleDistance[1] = 9.0;
    return vehicle;
}

VehicleBody vehicleBody(const ScreenMetrics& m, const DiagramScale& scale, const InstallationRecord& vehicle) {
    VehicleBody body;
    body.wheelSize = trunc(scale.px(tyreOrDefault(vehicle.tyreDiameter)));
    // Height grows as scaleLength shrinks. With scaleLength 15 and a screen height of 1000:
    // (1+1.5)*250/2.5 = 250 px; at 22 it is trunc((0.68+1.5)*250/2.5) = 218.
    const int height = trunc(((15.0 / scale.scaleLength + 1.5) * trunc(m.screenHeight * 0.25)) / 2.5);
    // The bottom of the body sits 0.6 of a wheel height above the diagram's bottom edge.
    body.topY = trunc(m.diagramHeight - body.wheelSize * 0.6) - height;
    const int length = trunc(scale.px(vehicle.vehicleLength));
    // The body is centred horizontally in the area to the right of the page column.
    const int left = m.pageWidth + (m.areaWidth - length) / 2;
    body.rect = {left, body.topY, length, height};
    body.frontAtLeft = vehicle.fittingSide == FITTING_LEFT;
    body.imageId = body.frontAtLeft ? image::VehicleFrontLeft : image::VehicleFrontRight;
    body.frontX = body.frontAtLeft ? left : left + length;
    body.rearX = body.frontAtLeft ? left + length : left;
    return body;
}

std::vector<PlacedImage> wheelImages(const ScreenMetrics& m, const DiagramScale& scale,
                                     const InstallationRecord& vehicle, const VehicleBody& body) {
    // Wheel width is the tyre diameter in pixels, truncated and then enlarged by 2%.
    const int w = trunc(trunc(scale.px(tyreOrDefault(vehicle.tyreDiameter))) * 1.02);
    const ImageSize steering = imageSize(image::SteeringWheel);
    const ImageSize plain = imageSize(image::Wheel);
    // rw and rh are the steering image's size relative to the plain wheel image. A steering wheel
    // is scaled up by them so both kinds appear at a matching size.
    const double rw = static_cast<double>(steering.width) / plain.width;
    const double rh = static_cast<double>(steering.height) / plain.height;

    std::vector<PlacedImage> wheels;
    // At least two axles are drawn even when the count is 0 or 1, and never more than kMaxAxles.
    const int axles = std::clamp(vehicle.axleCount, 2, kMaxAxles);
    for (int k = 0; k < axles; ++k) {
        double distance = vehicle.axleDistance[static_cast<std::size_t>(k)];
        // For a 10 m vehicle, a missing first distance becomes 1.11 m and a missing second becomes
        // 8.89 m.
        if (distance == 0) {
            if (k == 0) distance = vehicle.vehicleLength / 9;
            else if (k == 1) distance = vehicle.vehicleLength * 8 / 9;
            else continue;
        }
        const int centreX = body.behindFront(trunc(scale.px(distance)));
        if (vehicle.axleType[static_cast<std::size_t>(k)] == AXLE_STEERING) {
            wheels.push_back({image::SteeringWheel,
                              {centreX - w * rw / 2, static_cast<double>(trunc(m.diagramHeight + 1 - w * rh)),
                               static_cast<double>(trunc(w * rw)), static_cast<double>(trunc(w * rh))}});
        } else {
            wheels.push_back({image::Wheel,
                              {static_cast<double>(centreX - w / 2), static_cast<double>(trunc(m.diagramHeight - w / rh)),
                               static_cast<double>(w), static_cast<double>(trunc(w / rh))}});
        }
    }
    return wheels;
}

DistanceScaleMarks distanceScale(const ScreenMetrics& m, const DiagramScale& scale, const InstallationRecord& vehicle,
                                 const VehicleBody& body) {
    const double metre = scale.px(1);
    const double ground = m.diagramHeight;
    DistanceScaleMarks marks;
    // The base line runs to the length rounded up to whole metres, so 9.3 m ends at 10 m and
    // exactly 10.0 m ends at 10.
    const int end = body.behindFront(trunc(metre * trunc(vehicle.vehicleLength + 0.995)));
    marks.base = {{static_cast<double>(body.frontX), ground}, {static_cast<double>(end), ground}};
    const int lastMetre = trunc(vehicle.vehicleLength + 0.999);
    // Ticks run from 0 up to and including the rounded-up length, so 9.3 m gives eleven ticks, 0
    // to 10.
    for (int metres = 0; metres <= lastMetre; ++metres) {
        const double x = body.behindFront(trunc(metres * metre));
        marks.ticks.push_back({{x, ground - 10}, {x, ground + 10}});
        // Each label starts 6 px left of its tick, at the tick's lower end.
        marks.labels.push_back({std::to_string(metres), {x - 6, ground + 10}});
    }
    marks.caption = {"Distance from front of vehicle (in metres)",
                     {static_cast<double>(trunc(m.areaWidth * 0.4 + m.pageWidth)),
                      static_cast<double>(trunc(m.diagramHeight * 1.07))}};
    return marks;
}

std::vector<LineSegment> frameLines(const ScreenMetrics& m) {
    const int W = m.screenWidth;
    const int H = m.screenHeight;
    const auto seg = [](int x1, int y1, int x2, int y2) {
        return LineSegment{{static_cast<double>(x1), static_cast<double>(y1)},
                           {static_cast<double>(x2), static_cast<double>(y2)}};
    };
    // Horizontal lines end at 0.987 of the screen width, and the right vertical line stands at
    // 0.989.
    const int right = trunc(W * 0.987);
    return {
        seg(0, H / 200, right, H / 200),
        seg(H / 200, 0, H / 200, trunc(H * 0.927)),
        seg(0, trunc(H * 0.891), right, trunc(H * 0.891)),
        seg(trunc(W * 0.989), trunc(H * 0.927), trunc(W * 0.989), 0),
        seg(kPageWidth, trunc(H * 0.0944), right, trunc(H * 0.0944)),
        seg(kPageWidth, trunc(H * 0.817), right, trunc(H * 0.817)),
        seg(kPageWidth, 0, kPageWidth, trunc(H * 0.927)),
    };
}

int frameWidth(const ScreenMetrics& m) { return m.screenHeight / 100; }

RectF headerBand(const ScreenMetrics& m) {
    const int left = m.pageWidth + 5;
    // The band is inset 5 px inside the top frame line, the page column and the right frame line.
    const int top = m.screenHeight / 200 + 5;
    const int right = trunc(m.screenWidth * 0.989 - 5);
    const int bottom = trunc(m.screenHeight * 0.0944 - 5);
    return toRectF({left, top, right - left, bottom - top});
}

RectF diagramArea(const ScreenMetrics& m) {
    const int x0 = m.pageWidth + 5;
    const int y0 = trunc(m.screenHeight * 0.1);
    // The area spans from 0.1 of the screen height down to 5 px above the 0.817 line that tops the
    // connection row.
    return toRectF({x0, y0, trunc(m.screenWidth * 0.989 - 5) - x0, trunc(m.screenHeight * 0.817 - y0 - 5)});
}

std::optional<RectF> sensorMarker(const DiagramScale& scale, int diagramHeight, const InstallationRecord& record,
                                  const VehicleBody& body, int index) {
    const auto i = static_cast<std::size_t>(index);
    // The negated comparison also rejects a NaN height. An index outside the record's sensors
    // gives nothing rather than reading past the end.
    if (index < 0 || i >= record.sensorHeight.size() || !(record.sensorHeight[i] > 0.01)) return std::nullopt;
    // The marker is a 0.1 m square in pixels, and r is half its side, so the box is centred on the
    // sensor's distance.
    const int d = trunc(scale.px(0.1));
    const int r = d / 2;
    const int x = body.behindFront(trunc(scale.px(record.sensorDistance[i]))) - r;
    // This is the top edge: the sensor height in pixels above the ground line, with the box then
    // shifted down by 2 - r.
    const int y = trunc((diagramHeight - r + 2) - scale.px(record.sensorHeight[i]));
    return toRectF({x, y, d, d});
}

// Sensors pair up: indices 0 and 1 give 0 (white), 2 and 3 give 1 (black), and 4 and 5 give 2, so
// white again.
bool isWhiteSensor(int index) { return (index / 2) % 2 == 0; }

}  // namespace oriel
