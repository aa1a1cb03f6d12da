/*
 * Renders the main window through the Qt platform layer and checks the result by pixel and by
 * widget geometry. Each test builds a WiredMainWindow for a screen size and fills it through the
 * same view and control calls the program uses. It then either shows the window and waits for the
 * paint sequence to count a paint, or reads the off-screen surface directly. Expected positions
 * come from the view's own geometry helpers (header band, status strips, diagram scale, sensor
 * markers, message origin), so the checks follow any layout change in those helpers.
 */
#include <gtest/gtest.h>

#include <QComboBox>
#include <QDir>
#include <QImage>
#include <QLabel>
#include <QStyleOptionComboBox>
#include <cstdio>
#include <cstdlib>

#include "QtTestSupport.h"
#include "platform/qt/QtCanvas.h"
#include "resources/ControlRows.h"
#include "view/DiagramGeometry.h"
#include "view/StatusStrips.h"
#include "view/TextAreas.h"

namespace oriel {
namespace {

/// The screen the window is rendered for: 1920x1080, or ORIEL_UI_SCREEN (e.g. "1200x960").
std::pair<int, int> screenSize() {
    // The defaults stay for any part that sscanf does not assign: "1200" sets only the width and
    // leaves the height at 1080, and a value that does not start with a number leaves both.
    int width = 1920;
    int height = 1080;
    if (const char* wanted = std::getenv("ORIEL_UI_SCREEN")) std::sscanf(wanted, "%dx%d", &width, &height);
    return {width, height};
}

std::string metres(double value) {
    char text[16];
    // Two decimals, as the editors show them, so 0.4 becomes "0.40"; snprintf cuts anything past
    // 15 characters to fit the buffer.
    std::snprintf(text, sizeof text, "%.2f", value);
    return text;
}

/// A 12 m truck fitted on the left with six sensors, on the sensor page, connected, with the
/// data accepted, two tests passed and calibration under way; the controls filled as the
/// editors fill them.
void putKnownInstallation(WiredMainWindow& w) {
    // Built locally and then copied whole into the shared record by one update call, so the shared
    // record changes in a single step.
    InstallationRecord r;
    r.installationFilePath = "/home/fitter/Documents/Oriel Vantage/Installation Files/Depot truck 42.nif";
    r.vehicleFilePath = "Depot truck";
    r.sensorFilePath = "Six sensors left";
    r.vehicleLength = 12;
    r.cabWidth = 2.5;
    r.tyreDiameter = 1.0;
    r.fittingSide = FITTING_LEFT;
    r.axleCount = 3;
    // Only the first axleCount (3) entries describe axles; the remaining slots are zero.
    r.axleDistance = {1.6, 7.5, 8.9, 0, 0, 0, 0};
    r.axleType = {AXLE_STEERING, AXLE_FIXED, AXLE_FIXED, 0, 0, 0, 0};
    r.sensorCount = 6;
    // Six sensors 1.8 m apart, from 0.4 m to 9.4 m, all inside the 12 m length.
    const double distances[] = {0.4, 2.2, 4.0, 5.8, 7.6, 9.4};
    const double heights[] = {0.75, 0.8, 0.8, 0.85, 0.8, 0.75};
    for (int i = 0; i < 6; ++i) {
        r.sensorDistance[static_cast<std::size_t>(i)] = distances[i];
        r.sensorHeight[static_cast<std::size_t>(i)] = heights[i];
    }
    r.vehicleDataStatus = TEST_SUCCESS;
    r.sensorDataStatus = TEST_SUCCESS;
    // One status per test: the first two passed, the third is running and the rest are not done.
    r.testStatus = {TEST_SUCCESS, TEST_SUCCESS, TEST_IN_PROGRESS, TEST_NOT_DONE, TEST_NOT_DONE, TEST_NOT_DONE};
    w.record.update([&r](InstallationRecord& record) { record = r; });
    // The paint sequence draws these two names, not the record's paths, so they must be set as
    // well.
    w.vehicleFile = r.vehicleFilePath;
    w.sensorFile = r.sensorFilePath;
    // The diagram scale is set from the 12 m length here, and the test later rebuilds the same
    // scale to find the sensor markers.
    w.view.diagram().setScaleLength(scaleLengthFor(r.vehicleLength));
    w.session.connected = true;
    w.session.mode = MODE_SENSOR_PAGE;

    Controls& controls = w.window.controls();
    controls.setText(control::TitleText, "Oriel\xae Vantage  1.3.1");
    w.view.pages().FillSensorCountList(r);
    for (int i = 0; i < 6; ++i) {
        const SensorRowControls& row = kSensorRows[static_cast<std::size_t>(i)];
        controls.setText(row.distanceEdit, metres(distances[i]));
        controls.setText(row.heightEdit, metres(heights[i]));
        // Sensor 1 gets a different sleeve angle from the other five, so the row texts are not all
        // alike.
        controls.setText(row.sleeveText, i == 0 ? "+26 deg" : "+18 deg");
    }
    // Port entries with an empty one first, so index 1 selects " 3".
    for (const char* port : {"", " 3"}) controls.addItem(control::ComPortCombo, port);
    controls.selectItem(control::ComPortCombo, 1);
    // Vehicle controls are hidden and sensor controls are shown, to match the MODE_SENSOR_PAGE set
    // above.
    w.view.pages().ShowVehicleControls(false);
    w.view.pages().ShowSensorControls(true);
    w.view.pages().EnableFileMenu(true);
    w.view.ShowConnectionState("Connected");
    w.view.ShowStatusMessage(false, "Waiting for UDS Data...");
}

// Cuts the coordinates toward zero, so a centre at 10.7 reads pixel 10.
QRgb pixel(const QImage& image, double x, double y) { return image.pixel(static_cast<int>(x), static_cast<int>(y)); }

TEST(MainWindowTest, RendersAKnownInstallation) {
    testApplication();
    const auto [width, height] = screenSize();
    WiredMainWindow w(width, height);
    putKnownInstallation(w);
    w.window.show();
    // The paint sequence raises the counter, so a positive count means the view drew at least
    // once; the extra processEvents below lets follow-on events settle before the grab.
    ASSERT_TRUE(processEventsUntil([&] { return w.paints > 0; })) << "the window's paint ran";
    QApplication::processEvents();

    // The screenshot is kept under a name built from the screen size, e.g.
    // main-window-1920x1080.png; a failed save stops the test.
    QDir().mkpath(ORIEL_TEST_ARTEFACT_DIR);
    const QString file = QStringLiteral(ORIEL_TEST_ARTEFACT_DIR "/main-window-%1x%2.png").arg(width).arg(height);
    ASSERT_TRUE(w.window.grab().toImage().save(file)) << file.toStdString();

    // Pixel checks read the client area's own grab, while the screenshot above keeps the whole
    // window.
    const QImage client = w.window.clientArea().grab().toImage();
    const ScreenMetrics metrics = w.view.metrics();
    const RectF band = headerBand(metrics);
    EXPECT_EQ(pixel(client, band.x + 5, band.y + 30), qRgb(72, 111, 152)) << "header band, left of the buttons";

    // Samples the centre of status strip k; colours are checked by channel ranges, not exact
    // values.
    const auto stripColour = [&](int k) {
        const RectF strip = statusStripRect(metrics, k);
        return QColor(pixel(client, strip.x + strip.width / 2, strip.y + strip.height / 2));
    };
    // Strips 0, 4 and 8 stand for three different states of the installation above: accepted
    // vehicle data, the running calibration and the export not yet done.
    const QColor green = stripColour(0);
    const QColor yellow = stripColour(4);
    const QColor red = stripColour(8);
    EXPECT_TRUE(green.green() > 120 && green.red() < 100) << "vehicle data accepted: " << green.name().toStdString();
    EXPECT_TRUE(yellow.red() > 200 && yellow.green() > 150 && yellow.blue() < 100)
        << "calibration in progress: " << yellow.name().toStdString();
    EXPECT_TRUE(red.red() > 150 && red.green() < 100) << "not exported: " << red.name().toStdString();

    // The same scale the view draws with: the area width from the metrics and the scale length set
    // in putKnownInstallation.
    const DiagramScale scale{metrics.areaWidth, w.view.diagram().scaleLength()};
    const InstallationRecord record = w.record.snapshot();
    const VehicleBody body = vehicleBody(metrics, scale, record);
    const auto sensorCentre = [&](int index) {
        // Dereferenced without a check, so sensorMarker must yield a marker for indices 0 and 2 of
        // the six sensors.
        const RectF circle = *sensorMarker(scale, metrics.diagramHeight, record, body, index);
        return pixel(client, circle.x + circle.width / 2, circle.y + circle.height / 2);
    };
    EXPECT_EQ(sensorCentre(0), qRgb(255, 255, 255)) << "sensor 1 is white";
    EXPECT_EQ(sensorCentre(2), qRgb(0, 0, 0)) << "sensor 3 is black";
}

// On the smallest screen the program accepts, the COM port list shows its items whole, the
// label's text stops short of its right edge, and the list stays clear of Connect.
TEST(MainWindowTest, ComPortListAndLabelFitOnTheSmallestScreen) {
    testApplication();
    // A fixed size; the ORIEL_UI_SCREEN setting does not apply to this test.
    WiredMainWindow w(1200, 960);
    Controls& controls = w.window.controls();
    // Item 0, the longest of the three texts, is the one the box shows.
    for (const char* item : {"no file", " 3", "129"}) controls.addItem(control::ComPortCombo, item);
    controls.selectItem(control::ComPortCombo, 0);
    w.window.show();
    ASSERT_TRUE(processEventsUntil([&] { return w.paints > 0; }));

    auto* combo = qobject_cast<QComboBox*>(controlWidget(w.window, control::ComPortCombo));
    ASSERT_NE(combo, nullptr);
    // The style's edit-field rectangle leaves out the frame and the drop-down arrow, so the width
    // compared below is the room the text really has.
    QStyleOptionComboBox option;
    option.initFrom(combo);
    option.currentText = combo->currentText();
    const QRect textArea =
        combo->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, combo);
    for (int i = 0; i < combo->count(); ++i) {
        EXPECT_LE(combo->fontMetrics().horizontalAdvance(combo->itemText(i)), textArea.width())
            << "item \"" << combo->itemText(i).toStdString() << "\" in a box of " << combo->width() << " pixels";
    }
    const QWidget* connect = controlWidget(w.window, control::Connect);
    ASSERT_NE(connect, nullptr);
    // right() is the last pixel column (x + width − 1), so the list must end before Connect
    // starts.
    EXPECT_LT(combo->geometry().right(), connect->x());

    auto* label = qobject_cast<QLabel*>(controlWidget(w.window, control::ComPortLabel));
    ASSERT_NE(label, nullptr);
    // right() + 2 < x leaves at least two empty columns between the label and its list.
    EXPECT_LT(label->geometry().right() + 2, combo->x()) << "a gap between the label and its list";
    const QImage drawn = label->grab().toImage();
    const QColor background = label->palette().color(QPalette::Window);
    // Only the last column is read: it must be pure background in every row, so no glyph reaches
    // the right edge.
    for (int y = 0; y < drawn.height(); ++y) {
        ASSERT_EQ(drawn.pixelColor(drawn.width() - 1, y), background) << "text at the right edge, row " << y;
    }
}

// The window is never shown: the view draws onto the canvas surface made when the window was
// sized, and the test reads that surface directly.
TEST(MainWindowTest, DrawingBeforeTheFirstPaintIsKept) {
    testApplication();
    WiredMainWindow w(1920, 1080);
    ASSERT_TRUE(w.window.canvas().hasSurface()) << "made when the window was sized";
    // Called with true, which gives the message the scan below expects in red.
    w.view.ShowStatusMessage(true, "Installation file saved");
    const QImage surface = w.window.surface().snapshot();
    const PointF origin = statusMessageOrigin(w.view.metrics());
    bool red = false;
    // Scans a 60x18 box from the message origin and stops at the first strongly red pixel, so
    // anti-aliased text needs only one such pixel.
    for (int dx = 0; dx < 60 && !red; ++dx) {
        for (int dy = 0; dy < 18 && !red; ++dy) {
            const QColor colour(surface.pixel(static_cast<int>(origin.x) + dx, static_cast<int>(origin.y) + dy));
            red = colour.red() > 200 && colour.green() < 80 && colour.blue() < 80;
        }
    }
    EXPECT_TRUE(red) << "the red text is on the surface before the window ever showed";
}

}  // namespace
}  // namespace oriel
