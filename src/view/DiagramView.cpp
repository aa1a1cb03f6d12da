/*
 * Turns geometry from the layout and guide helpers into canvas calls. Every drawing operation
 * returns early when there is no surface, and most wrap their work in a CanvasBatch. The scale
 * length, last drawn vehicle, height band and spacing values are shared between threads under
 * stateMutex_. They are copied out under the lock and used after it is released.
 * DrawVehicleDiagram stores the body and scale it drew, which DrawSensors and MarkSensor need
 * first; the guides fall back to a vehicle computed from the current record.
 */
#include "view/DiagramView.h"

#include <algorithm>

#include "installation/FileNames.h"
#include "view/DiagramStyle.h"
#include "view/StatusStrips.h"
#include "view/TestDisplay.h"

namespace oriel {

namespace {

/// Tab stops of the diagram's texts; at this spacing the rules panel's values line up.
double tabStopFor(int fontPixels) { return 2.9 * fontPixels; }

}  // namespace

// metrics_ is held as its own value; canvas, debug output, record and session are held by
// reference and must outlive the view.
DiagramView::DiagramView(const ScreenMetrics& metrics, Canvas& canvas, DebugOutput& debug,
                         const SharedInstallationRecord& record, const SessionState& session)
    : metrics_(metrics), canvas_(canvas), debug_(debug), record_(record), session_(session) {}

// Read under the lock because setScaleLength may run on another thread.
double DiagramView::scaleLength() const {
    std::lock_guard lock(stateMutex_);
    return scaleLength_;
}

// Nothing is redrawn here; the next DrawVehicleDiagram or vehicleForGuides call picks the value
// up.
void DiagramView::setScaleLength(double metres) {
    std::lock_guard lock(stateMutex_);
    scaleLength_ = metres;
}

// Stored in the order given; heightBandGuide swaps the two when high is below low.
void DiagramView::setHeightBand(double lowHeight, double highHeight) {
    std::lock_guard lock(stateMutex_);
    bandLow_ = lowHeight;
    bandHigh_ = highHeight;
}

void DiagramView::setSpacingGuide(const SpacingGuideValues& values) {
    std::lock_guard lock(stateMutex_);
    spacing_ = values;
}

// Writes the debug text on every failed call, not only the first.
bool DiagramView::surfaceReady() {
    if (canvas_.hasSurface()) return true;
    debug_.debugText("no graphics object");
    return false;
}

// Pairs the area's pixel width with the metres it currently represents; scaleLength() takes the
// lock itself.
DiagramScale DiagramView::currentScale() const { return {metrics_.areaWidth, scaleLength()}; }

// Returns a copy so callers can use it after the lock is released.
std::optional<DiagramView::DrawnVehicle> DiagramView::drawnVehicle() const {
    std::lock_guard lock(stateMutex_);
    return drawnVehicle_;
}

// The stored vehicle wins so that guides line up with what is on screen, even if the record or
// scale changed since. The fallback is recomputed on each call and never stored.
DiagramView::DrawnVehicle DiagramView::vehicleForGuides(const InstallationRecord& record) const {
    if (auto drawn = drawnVehicle()) return *drawn;
    const DiagramScale scale = currentScale();
    return {vehicleBody(metrics_, scale, vehicleToDraw(record)), scale};
}

// Uses the same tab stop as drawText, so measured widths match the drawn text.
double DiagramView::measure(const std::string& text, int fontPixels) {
    return canvas_.textWidth(text, fontPixels, tabStopFor(fontPixels));
}

// The lambda captures this, so it is only valid while the view lives.
TextMeasure DiagramView::measurer() {
    return [this](const std::string& text, int fontPixels) { return measure(text, fontPixels); };
}

void DiagramView::drawText(const std::string& text, PointF origin, Argb colour, int fontPixels) {
    canvas_.drawText(text, origin, colour, fontPixels, tabStopFor(fontPixels));
}

// Clears the old text's area and draws the new text in one batch, so a shorter new text leaves no
// remnants.
void DiagramView::drawFittedText(const FittedText& fitted, Argb colour) {
    CanvasBatch batch(canvas_);
    canvas_.fillRect(fitted.clearArea, colour::Background);
    drawText(fitted.text, fitted.origin, colour, fitted.fontPixels);
}

// drawnVehicle_ is kept, so DrawSensors and MarkSensor still place markers at the last drawn
// vehicle's position.
void DiagramView::ClearDiagramArea() {
    if (!surfaceReady()) return;
    canvas_.fillRect(diagramArea(metrics_), colour::Background);
    // The next paint draws the vehicle again.
    canvas_.invalidate();
}

void DiagramView::DrawVehicleDiagram() {
    if (!surfaceReady()) return;
    // One snapshot feeds the body, the scale marks and the wheels, so they cannot disagree.
    const InstallationRecord vehicle = vehicleToDraw(record_.snapshot());
    const DiagramScale scale = currentScale();
    const VehicleBody body = vehicleBody(metrics_, scale, vehicle);
    {
        std::lock_guard lock(stateMutex_);
        // Stored before drawing, so sensor and guide calls from other threads see this geometry
        // from now on.
        drawnVehicle_ = DrawnVehicle{body, scale};
    }
    CanvasBatch batch(canvas_);
    canvas_.drawImage(body.imageId, toRectF(body.rect));
    drawScale(scale, vehicle, body);
    for (const PlacedImage& wheel : wheelImages(metrics_, scale, vehicle, body)) {
        canvas_.drawImage(wheel.imageId, wheel.rect);
    }
}

void DiagramView::drawScale(const DiagramScale& scale, const InstallationRecord& vehicle, const VehicleBody& body) {
    const DistanceScaleMarks marks = distanceScale(metrics_, scale, vehicle, body);
    const int font = metrics_.fontPixels();
    CanvasBatch batch(canvas_);
    canvas_.drawLine(marks.base.from, marks.base.to, colour::ScaleBrown, 1, LineStyle::Solid);
    for (const LineSegment& tick : marks.ticks) {
        canvas_.drawLine(tick.from, tick.to, colour::ScaleBrown, 1, LineStyle::Solid);
    }
    for (const TextAt& label : marks.labels) drawText(label.text, label.origin, colour::TextBlue, font);
    drawText(marks.caption.text, marks.caption.origin, colour::TextBlue, font);
}

// Takes the drawn vehicle's scale, so the scale marks match the vehicle on screen even after
// setScaleLength.
void DiagramView::DrawDistanceScale() {
    if (!surfaceReady()) return;
    const InstallationRecord vehicle = vehicleToDraw(record_.snapshot());
    const DrawnVehicle drawn = vehicleForGuides(vehicle);
    drawScale(drawn.scale, vehicle, drawn.body);
}

void DiagramView::DrawFrame() {
    if (!surfaceReady()) return;
    CanvasBatch batch(canvas_);
    // One width, derived from the metrics, is applied to every frame line.
    const double width = frameWidth(metrics_);
    for (const LineSegment& line : frameLines(metrics_)) {
        canvas_.drawLine(line.from, line.to, colour::Black, width, LineStyle::Solid);
    }
}

void DiagramView::FillHeaderBand() {
    if (!surfaceReady()) return;
    canvas_.fillRect(headerBand(metrics_), colour::HeaderBand);
}

// Without a fill only the outline is drawn, leaving the interior as it already is.
void DiagramView::drawSensorMarker(const RectF& circle, std::optional<Argb> fill) {
    // Filled first, so that the fill does not cover half of the outline.
    if (fill) canvas_.fillEllipse(circle, *fill);
    canvas_.drawEllipse(circle, colour::Black, 1);
}

void DiagramView::DrawSensors() {
    if (!surfaceReady()) return;
    const auto drawn = drawnVehicle();
    // No vehicle drawn yet means there are no positions to draw at.
    if (!drawn) return;
    const InstallationRecord record = record_.snapshot();
    const int count = record.sensorsInUse();
    CanvasBatch batch(canvas_);
    for (int i = 0; i < count; ++i) {
        // Indexes run from 0 to sensorsInUse - 1; a sensor for which sensorMarker gives no circle
        // is skipped.
        if (auto circle = sensorMarker(drawn->scale, metrics_.diagramHeight, record, drawn->body, i)) {
            drawSensorMarker(*circle, isWhiteSensor(i) ? colour::White : colour::Black);
        }
    }
}

void DiagramView::MarkSensor(int sensorNumber, int state) {
    if (!surfaceReady()) return;
    const auto drawn = drawnVehicle();
    if (!drawn) return;
    const auto circle =
        sensorMarker(drawn->scale, metrics_.diagramHeight, record_.snapshot(), drawn->body, sensorNumber - 1);
    if (!circle) return;
    std::optional<Argb> fill;
    if (state == 0) fill = colour::MarkRed;
    // Any state other than 0 or 1 leaves fill empty, so only the outline is redrawn.
    if (state == 1) fill = colour::MarkGreen;
    CanvasBatch batch(canvas_);
    drawSensorMarker(*circle, fill);
}

void DiagramView::ShowTriggerInputs(bool left, bool right, bool reverse) {
    if (!surfaceReady()) return;
    CanvasBatch batch(canvas_);
    // The trigger icons and the heading arrow share kTestDisplayBox, so each call replaces
    // whatever the other drew.
    canvas_.fillRect(kTestDisplayBox, colour::Background);
    // When triggerInputsImage gives nothing, the box is left cleared.
    if (auto icon = triggerInputsImage(left, right, reverse)) canvas_.drawImage(icon->imageId, icon->rect);
}

void DiagramView::ShowHeading(bool reverse, double heading) {
    if (!surfaceReady()) return;
    const RotatedImage arrow = headingImage(reverse, heading);
    CanvasBatch batch(canvas_);
    canvas_.fillRect(kTestDisplayBox, colour::Background);
    // The arrow is rotated by the computed degrees about its centre point.
    canvas_.drawImage(arrow.image.imageId, arrow.image.rect, arrow.degrees, arrow.centre);
}

void DiagramView::ShowLevelImage(double tilt, double axisA, double axisB) {
    if (!surfaceReady()) return;
    const RotatedImage level = levelImage(tilt, axisA, axisB);
    CanvasBatch batch(canvas_);
    // Clears levelImageClearArea(), which need not be the same rectangle as the kLevelImageArea
    // cleared by ClearLevelImageArea.
    canvas_.fillRect(levelImageClearArea(), colour::Background);
    canvas_.drawImage(level.image.imageId, level.image.rect, level.degrees, level.centre);
}

void DiagramView::ClearLevelImageArea() {
    if (!surfaceReady()) return;
    CanvasBatch batch(canvas_);
    canvas_.fillRect(kLevelImageArea, colour::Background);
}

void DiagramView::ShowRulesPanel() {
    if (!surfaceReady()) return;
    const std::string text = rulesPanelText();
    const int font = metrics_.fontPixels();
    CanvasBatch batch(canvas_);
    // The panel background is sized from the text's measured width at the font and tab stops it is
    // drawn with.
    canvas_.fillRect(rulesPanelArea(metrics_, measure(text, font)), colour::RulesPanel);
    drawText(text, rulesPanelOrigin(metrics_), colour::TextBlue, font);
}

void DiagramView::ShowStatusMessage(bool red, const std::string& text) {
    // Traced before the surface check, so messages reach the debug output even when nothing can be
    // drawn.
    debug_.trace(TraceKind::StatusMessage, text);
    if (!surfaceReady()) return;
    CanvasBatch batch(canvas_);
    canvas_.fillRect(statusMessageArea(metrics_), colour::Background);
    // An empty text only clears the message area.
    if (!text.empty()) {
        drawText(text, statusMessageOrigin(metrics_), red ? colour::TextRed : colour::TextBlue, metrics_.fontPixels());
    }
}

void DiagramView::ShowConnectionState(const std::string& text) {
    debug_.trace(TraceKind::ConnectionState, text);
    if (!surfaceReady()) return;
    drawFittedText(connectionStateText(metrics_, text, metrics_.fontPixels(), measurer()), colour::TextBlue);
}

void DiagramView::DrawFilePanel(bool red, bool vehicleWording, const std::string& fileName) {
    if (!surfaceReady()) return;
    const FittedText line = filesGroupLine(vehicleWording ? "Vehicle file: " : "Sensor file: ", bareFileName(fileName),
                                           kFilePanelY, kFilePanelArea, metrics_.fontPixels(), measurer());
    drawFittedText(line, red ? colour::TextRed : colour::TextBlue);
}

void DiagramView::DrawInstallationLabel() {
    if (!surfaceReady()) return;
    // Reads only the path through the record's accessor instead of copying a whole snapshot.
    const std::string path = record_.read([](const InstallationRecord& r) { return r.installationFilePath; });
    // engineeringMode_ is atomic, so it is read here without the mutex.
    const FittedText line =
        filesGroupLine(engineeringMode_ ? "Engineering: " : "Installation: ", bareFileName(path),
                       kInstallationLabelY, kInstallationLabelArea, metrics_.fontPixels(), measurer());
    drawFittedText(line, colour::TextBlue);
}

// Lines, then labels, then arrows, so the arrows lie on top.
void DiagramView::drawGuide(const GuideDrawing& guide) {
    CanvasBatch batch(canvas_);
    for (const LineSegment& line : guide.dashedLines) {
        canvas_.drawLine(line.from, line.to, colour::GuideLine, 1, LineStyle::Dashed);
    }
    for (const TextAt& label : guide.labels) drawText(label.text, label.origin, colour::TextRed, metrics_.fontPixels());
    for (const PlacedImage& arrow : guide.arrows) canvas_.drawImage(arrow.imageId, arrow.rect);
}

void DiagramView::DrawFirstSensorGuide() {
    if (!surfaceReady()) return;
    const DrawnVehicle drawn = vehicleForGuides(record_.snapshot());
    drawGuide(firstSensorGuide(metrics_, drawn.scale, drawn.body));
}

void DiagramView::DrawHeightLimitsGuide() {
    if (!surfaceReady()) return;
    const InstallationRecord record = record_.snapshot();
    const DrawnVehicle drawn = vehicleForGuides(record);
    drawGuide(heightLimitsGuide(metrics_, drawn.scale, drawn.body, record));
}

void DiagramView::DrawHeightBandGuide() {
    if (!surfaceReady()) return;
    const InstallationRecord record = record_.snapshot();
    const DrawnVehicle drawn = vehicleForGuides(record);
    double low = 0;
    double high = 0;
    int sensorIndex = 0;
    {
        std::lock_guard lock(stateMutex_);
        low = bandLow_;
        high = bandHigh_;
        sensorIndex = spacing_.sensorIndex;
    }
    drawGuide(heightBandGuide(metrics_, drawn.scale, drawn.body, record, low, high, sensorIndex));
}

void DiagramView::DrawSpacingGuide() {
    if (!surfaceReady()) return;
    const InstallationRecord record = record_.snapshot();
    const DrawnVehicle drawn = vehicleForGuides(record);
    SpacingGuideValues values;
    {
        std::lock_guard lock(stateMutex_);
        values = spacing_;
    }
    drawGuide(spacingGuide(metrics_, drawn.scale, drawn.body, record, values));
}

void DiagramView::DrawFirstAxleGuide() {
    if (!surfaceReady()) return;
    // Uses vehicleToDraw, so a record without a length gets the default vehicle's axle fallback.
    const InstallationRecord vehicle = vehicleToDraw(record_.snapshot());
    const DrawnVehicle drawn = vehicleForGuides(vehicle);
    drawGuide(firstAxleGuide(metrics_, drawn.scale, drawn.body, vehicle));
}

void DiagramView::DrawStatusStrips() {
    // Checks the surface directly rather than through surfaceReady, so it writes a different debug
    // text.
    if (!canvas_.hasSurface()) {
        debug_.debugText("Drawing dialog not found.");
        return;
    }
    // The strips chosen depend on the record and on whether the session is connected.
    const auto strips = statusStrips(metrics_, record_.snapshot(), session_.connected);
    CanvasBatch batch(canvas_);
    for (const PlacedImage& strip : strips) canvas_.drawImage(strip.imageId, strip.rect);
}

}  // namespace oriel
