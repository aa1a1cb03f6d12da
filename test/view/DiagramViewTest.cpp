/*
 * Checks how the diagram view turns the installation record into drawing operations on the
 * recording canvas. It covers the vehicle body, wheels, scale and sensors on either fitting side,
 * and sensor marks. It also covers the status and connection texts, the test displays and the
 * guides, and the installation label and file panel for each mode. Most expectations are pixel
 * values for a 1492-pixel-wide area on a 1080-pixel-high screen. Each test builds a fresh
 * ViewFixture and, where only one call's output matters, clears the canvas after the drawing that
 * call depends on.
 */
#include "view/DiagramView.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "ViewFixture.h"
#include "resources/ControlIds.h"
#include "view/DiagramStyle.h"
#include "view/TestDisplay.h"

namespace oriel {
namespace {

using Kind = fakes::CanvasOp::Kind;

bool contains(const std::vector<std::string>& lines, const std::string& line) {
    return std::find(lines.begin(), lines.end(), line) != lines.end();
}

TEST(DiagramViewTest, ScaleLengthFollowsTheVehicleWithinItsLimits) {
    // The pairs fit 1.5 times the length (10 gives 15 and 12 gives 18), but 8 and 16 give 14 and
    // 22 rather than 12 and 24, which are the limits.
    for (const auto& [length, scale] : {std::pair{10.0, 15.0}, std::pair{8.0, 14.0}, std::pair{16.0, 22.0},
                                        std::pair{12.0, 18.0}}) {
        EXPECT_DOUBLE_EQ(scaleLengthFor(length), scale) << length;
    }
}

TEST(DiagramViewTest, WithoutALengthTheDefaultVehicleIsDrawnAndTheRecordKept) {
    ViewFixture fixture;
    fixture.view.diagram().DrawVehicleDiagram();
    const auto images = fixture.canvas.ops(Kind::Image);
    ASSERT_EQ(images.size(), 3u) << "body and two wheels";
    EXPECT_EQ(images[0].imageId, image::VehicleFrontRight) << "a new record is fitted on the right";
    // The body width is 10 m out of a 15 m scale across 1492 pixels: 1492 × 10 / 15 ≈ 994.7, drawn
    // 994 wide.
    EXPECT_EQ(images[0].rect, (RectF{677, 387, 994, 270})) << "10 m at 15 m across 1492 pixels";
    EXPECT_EQ(images[1].imageId, image::SteeringWheel);
    EXPECT_EQ(images[2].imageId, image::Wheel);
    // One base line and a tick for each whole metre from 0 to 10, eleven in all.
    EXPECT_EQ(fixture.canvas.ops(Kind::Line).size(), 1u + 11u) << "base line and ticks 0 to 10 m";

    // The default length is used only for drawing; the record keeps its zeros.
    const InstallationRecord after = fixture.record.snapshot();
    EXPECT_EQ(after.vehicleLength, 0);
    EXPECT_EQ(after.tyreDiameter, 0);
    EXPECT_EQ(after.axleCount, 0);
    EXPECT_EQ(after.axleDistance[1], 0);
}

// The known vehicle of the fixture, drawn for each fitting side: the front, the wheels, the
// scale and the sensors all run from the front at the left or at the right.
TEST(DiagramViewTest, BothFittingSides) {
    struct Case {
        int side;
        int bodyImage;
        double frontX;
        double steeringLeft;
        double fixedLeft;
        double metreTickX;
        std::array<double, 3> sensorX;
    };
    const Case cases[] = {
        {FITTING_LEFT, image::VehicleFrontLeft, 677, 826 - 100 * (816.0 / 567) / 2, 1422, 776, {722, 871, 1070}},
        {FITTING_RIGHT, image::VehicleFrontRight, 1671, 1522 - 100 * (816.0 / 567) / 2, 826, 1572,
         {1618, 1469, 1270}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.side);
        ViewFixture fixture;
        fixture.putKnownVehicle(c.side);
        fixture.record.update([](InstallationRecord& r) {
            r.sensorCount = 4;
            r.sensorDistance[2] = 4;
            r.sensorHeight[2] = 0.9;
            r.sensorDistance[3] = 6;
            // Four sensors are set but only three ellipses are expected, since the fourth is not
            // higher than 0.01 m.
            r.sensorHeight[3] = 0.01;  // not above 0.01 m: not drawn
        });
        DiagramView& diagram = fixture.view.diagram();
        diagram.DrawVehicleDiagram();
        diagram.DrawSensors();

        const auto images = fixture.canvas.ops(Kind::Image);
        ASSERT_EQ(images.size(), 3u);
        EXPECT_EQ(images[0].imageId, c.bodyImage);
        EXPECT_EQ(images[0].rect, (RectF{677, 393, 994, 270}));
        EXPECT_EQ(images[1].imageId, image::SteeringWheel);
        EXPECT_DOUBLE_EQ(images[1].rect.x, c.steeringLeft);
        EXPECT_EQ(images[1].rect.y, 617);
        EXPECT_EQ(images[2].rect, (RectF{c.fixedLeft, 628, 100, 94}));

        const auto lines = fixture.canvas.ops(Kind::Line);
        EXPECT_EQ(lines[0].from, (PointF{c.frontX, 723}));
        EXPECT_EQ(lines[0].colour, colour::ScaleBrown);
        EXPECT_EQ(lines[2].from.x, c.metreTickX) << "the 1 m tick";

        const auto fills = fixture.canvas.ops(Kind::FillEllipse);
        const auto outlines = fixture.canvas.ops(Kind::Ellipse);
        ASSERT_EQ(fills.size(), 3u);
        ASSERT_EQ(outlines.size(), 3u);
        for (std::size_t i = 0; i < 3; ++i) {
            EXPECT_EQ(fills[i].rect.x, c.sensorX[i]) << "sensor " << i + 1;
            EXPECT_EQ(fills[i].rect.width, 9);
            EXPECT_EQ(outlines[i].rect, fills[i].rect);
            EXPECT_EQ(outlines[i].colour, colour::Black);
        }
        EXPECT_EQ(fills[0].rect.y, 641);
        EXPECT_EQ(fills[0].colour, colour::White);
        EXPECT_EQ(fills[1].colour, colour::White);
        EXPECT_EQ(fills[2].colour, colour::Black);
    }
}

TEST(DiagramViewTest, SensorsNeedADrawnVehicleAndMarksColourThem) {
    ViewFixture fixture;
    fixture.putKnownVehicle(FITTING_LEFT);
    DiagramView& diagram = fixture.view.diagram();
    diagram.DrawSensors();
    // Called before any vehicle is drawn, both calls must draw nothing.
    diagram.MarkSensor(1, 0);
    EXPECT_TRUE(fixture.canvas.ops().empty()) << "no vehicle drawn yet";

    diagram.DrawVehicleDiagram();
    fixture.canvas.clear();
    diagram.MarkSensor(1, 0);
    diagram.MarkSensor(2, 1);
    diagram.MarkSensor(2, 7);
    // Of four marks, three draw an outline and only two are filled: state 0 fills red, state 1
    // green, and state 7 redraws the outline alone.
    diagram.MarkSensor(3, 0);  // no height: nothing to mark
    const auto fills = fixture.canvas.ops(Kind::FillEllipse);
    ASSERT_EQ(fills.size(), 2u);
    EXPECT_EQ(fills[0].colour, colour::MarkRed);
    EXPECT_EQ(fills[1].colour, colour::MarkGreen);
    EXPECT_EQ(fixture.canvas.ops(Kind::Ellipse).size(), 3u) << "the other state redraws the outline only";
}

TEST(DiagramViewTest, EveryOperationReachesTheScreenWhole) {
    ViewFixture fixture;
    fixture.view.diagram().DrawVehicleDiagram();
    const auto ops = fixture.canvas.ops();
    ASSERT_GE(ops.size(), 2u);
    // The drawing is wrapped in one batch, so the screen never shows it half done.
    EXPECT_EQ(ops.front().kind, Kind::BeginBatch);
    EXPECT_EQ(ops.back().kind, Kind::EndBatch);
}

TEST(DiagramViewTest, WithoutASurfaceNothingIsDrawn) {
    ViewFixture fixture;
    fixture.putKnownVehicle(FITTING_LEFT);
    fixture.canvas.setSurface(false, false);
    DiagramView& diagram = fixture.view.diagram();
    diagram.DrawVehicleDiagram();
    diagram.ShowStatusMessage(true, "Refused");
    diagram.ShowTriggerInputs(true, false, false);
    EXPECT_TRUE(fixture.canvas.ops().empty());
    const auto lines = fixture.debug.lines();
    // Each of the three calls logs the missing surface once and draws nothing.
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "no graphics object"), 3);
    EXPECT_TRUE(contains(lines, "[trace] status: Refused")) << "the support trace is written all the same";

    // Here the paint may create the surface: it logs the capitalised message and still draws the
    // images.
    fixture.canvas.setSurface(false, true);
    fixture.view.PaintWindow({});
    EXPECT_TRUE(contains(fixture.debug.lines(), "No graphics object"));
    EXPECT_FALSE(fixture.canvas.ops(Kind::Image).empty()) << "the paint made the surface and drew";
}

TEST(DiagramViewTest, StatusMessageAndConnectionState) {
    ViewFixture fixture;
    DiagramView& diagram = fixture.view.diagram();
    diagram.ShowStatusMessage(true, "Invalid input");
    diagram.ShowStatusMessage(false, "Waiting for UDS Data...");
    // An empty message still clears the area, giving three fills but only two texts.
    diagram.ShowStatusMessage(false, "");
    const auto fills = fixture.canvas.ops(Kind::FillRect);
    ASSERT_EQ(fills.size(), 3u);
    EXPECT_EQ(fills[0].rect, (RectF{457, 128, 1417, 192}));
    EXPECT_EQ(fills[0].colour, colour::Background);
    const auto texts = fixture.canvas.ops(Kind::Text);
    ASSERT_EQ(texts.size(), 2u) << "an empty text only clears the area";
    EXPECT_EQ(texts[0].colour, colour::TextRed);
    EXPECT_EQ(texts[1].colour, colour::TextBlue);
    // The text starts 2% of the area width right of 428, and at 13.8% of the screen height: 1080 ×
    // 0.138 = 149.04.
    EXPECT_DOUBLE_EQ(texts[0].origin.x, 1492 * 0.02 + 428);
    EXPECT_DOUBLE_EQ(texts[0].origin.y, 1080 * 0.138);
    EXPECT_EQ(texts[0].fontPixels, 18);

    fixture.canvas.clear();
    diagram.ShowConnectionState("Connected");
    diagram.ShowConnectionState("Disconnected");
    const auto states = fixture.canvas.ops(Kind::Text);
    ASSERT_EQ(states.size(), 2u);
    EXPECT_DOUBLE_EQ(states[0].origin.x, 830 + 1492 * 0.42);
    // The longer "Disconnected" starts 12 pixels left of "Connected" (818 against 830).
    EXPECT_DOUBLE_EQ(states[1].origin.x, 818 + 1492 * 0.42);
    EXPECT_EQ(states[1].origin.y, 911);
    EXPECT_EQ(fixture.canvas.ops(Kind::FillRect)[0].rect, (RectF{1435, 896, 149 * 1.4, 52}));
    EXPECT_TRUE(contains(fixture.debug.lines(), "[trace] connection: Disconnected"));
}

TEST(DiagramViewTest, TestDisplays) {
    ViewFixture fixture;
    DiagramView& diagram = fixture.view.diagram();
    diagram.ShowTriggerInputs(true, true, true);
    diagram.ShowTriggerInputs(true, false, true);
    diagram.ShowTriggerInputs(false, false, false);
    diagram.ShowHeading(false, 30);
    diagram.ShowLevelImage(12.7, 1.0, -3.0);
    diagram.ShowLevelImage(4.2, 2.0, 1.0);
    const auto images = fixture.canvas.ops(Kind::Image);
    // Six calls give five images, because the trigger call with no input set leaves its box empty.
    ASSERT_EQ(images.size(), 5u) << "no input set: the box stays empty";
    EXPECT_EQ(images[0].imageId, image::RightIndicator);
    EXPECT_EQ(images[0].rect, (RectF{179, 202, 70, 56}));
    EXPECT_EQ(images[1].imageId, image::Reverse);
    EXPECT_EQ(images[2].imageId, image::LeftIndicator);
    EXPECT_EQ(images[2].degrees, 60);
    EXPECT_EQ(images[2].centre, (PointF{214, 230}));
    EXPECT_EQ(images[3].imageId, image::LevelNotUpright);
    // 12.7 becomes 12, not 13, and is negated because −3 outweighs 1; the second call gives 4 with
    // the upright image.
    EXPECT_EQ(images[3].degrees, -12) << "the axis of larger magnitude is negative";
    EXPECT_EQ(images[3].rect, (RectF{142, 170, 144, 192}));
    EXPECT_EQ(images[4].imageId, image::LevelUpright);
    EXPECT_EQ(images[4].degrees, 4);
    EXPECT_EQ(fixture.canvas.ops(Kind::FillRect)[0].rect, kTestDisplayBox);
}

TEST(DiagramViewTest, FirstSensorGuideOnBothSides) {
    for (int side : {FITTING_LEFT, FITTING_RIGHT}) {
        ViewFixture fixture;
        fixture.putKnownVehicle(side);
        fixture.view.diagram().DrawVehicleDiagram();
        fixture.canvas.clear();
        fixture.view.diagram().DrawFirstSensorGuide();
        const double front = side == FITTING_LEFT ? 677 : 1671;
        // Half a metre at 1492 / 15 pixels per metre is about 49.7 pixels in from the front,
        // towards the rear on either side.
        const double x5 = side == FITTING_LEFT ? front + 1492 / 15.0 * 0.5 : front - 1492 / 15.0 * 0.5;
        const auto lines = fixture.canvas.ops(Kind::Line);
        ASSERT_EQ(lines.size(), 2u);
        EXPECT_DOUBLE_EQ(lines[0].from.x, x5);
        EXPECT_EQ(lines[0].style, LineStyle::Dashed);
        EXPECT_EQ(lines[0].colour, colour::GuideLine);
        // 0.04 × 1080 = 43.2 above the body top of 393 gives 349.8, which ends at 349.
        EXPECT_EQ(lines[1].from, (PointF{front, 349})) << "from 0.04 x H above the vehicle";
        const auto arrows = fixture.canvas.ops(Kind::Image);
        ASSERT_EQ(arrows.size(), 2u);
        EXPECT_EQ(arrows[0].imageId, side == FITTING_LEFT ? image::ArrowRight : image::ArrowLeft);
        EXPECT_EQ(arrows[0].rect.x, side == FITTING_LEFT ? front - 19 : front) << "pointing in at the front line";
        EXPECT_EQ(fixture.canvas.ops(Kind::Text)[0].text, "Max distance to first sensor 0.50m");
    }
}

TEST(DiagramViewTest, HeightLimitsGuideOnlyForASensorOutsideTheLimits) {
    ViewFixture fixture;
    fixture.putKnownVehicle(FITTING_LEFT);
    fixture.view.diagram().DrawVehicleDiagram();
    fixture.canvas.clear();
    fixture.view.diagram().DrawHeightLimitsGuide();
    // With every known sensor inside the limits, the guide draws nothing.
    EXPECT_TRUE(fixture.canvas.ops(Kind::Line).empty());

    // Setting sensor 2 to 0.5 m puts it below the 0.6 m minimum, which brings up both labels and a
    // single up arrow.
    fixture.record.update([](InstallationRecord& r) { r.sensorHeight[1] = 0.5; });
    fixture.view.diagram().DrawHeightLimitsGuide();
    const auto labels = fixture.canvas.ops(Kind::Text);
    ASSERT_EQ(labels.size(), 2u);
    EXPECT_EQ(labels[0].text, "Min Height 0.6m");
    EXPECT_EQ(labels[1].text, "Max Height 1.4m");
    const auto arrows = fixture.canvas.ops(Kind::Image);
    ASSERT_EQ(arrows.size(), 1u);
    EXPECT_EQ(arrows[0].imageId, image::ArrowUp) << "too low";
}

TEST(DiagramViewTest, InstallationLabelAndFilePanelFollowTheMode) {
    using control::FilesGroup;
    ViewFixture fixture;
    fixture.record.update([](InstallationRecord& r) { r.installationFilePath = "/home/fitter/Bus 12.nif"; });
    fixture.session.mode = MODE_TRIGGERS_TEST;
    fixture.view.ShowInstallationLabel();
    fixture.view.ShowFilePanel(false, "truck");
    EXPECT_FALSE(fixture.controls.isVisible(FilesGroup));
    // In a test mode the page column belongs to the test, so the panel is hidden and no label text
    // is drawn.
    EXPECT_TRUE(fixture.canvas.ops(Kind::Text).empty()) << "a test owns the page column";

    fixture.session.mode = MODE_VEHICLE_PAGE;
    fixture.view.ShowInstallationLabel();
    fixture.view.ShowFilePanel(true, "truck");
    EXPECT_TRUE(fixture.controls.isVisible(FilesGroup));
    EXPECT_EQ(fixture.controls.control(FilesGroup).rect, (Rect{34, 646, 360, 86}));
    auto texts = fixture.canvas.ops(Kind::Text);
    ASSERT_EQ(texts.size(), 3u);
    // The label shows the file name without its folder or extension.
    EXPECT_EQ(texts[0].text, "Installation: Bus 12");
    // 20 × 5.14 = 102.8, and 237 − 102.8 = 134.2, which is drawn at 134.
    EXPECT_EQ(texts[0].origin, (PointF{134, 666})) << "237 - 20 x 5.14";
    EXPECT_EQ(texts[1].text, "Please save the vehicle data or load in a previous file.");
    EXPECT_EQ(texts[1].colour, colour::TextRed);
    EXPECT_EQ(texts[2].text, "Vehicle file: truck");
    EXPECT_EQ(texts[2].colour, colour::TextRed);

    // Idle after the sensor page: the sensor wording, with the sensor name the paint gives.
    fixture.canvas.clear();
    // Showing the sensor controls, then going idle, switches the wording to the sensor file;
    // engineering mode changes the label's prefix.
    fixture.view.pages().ShowSensorControls(true);
    fixture.session.mode = MODE_IDLE;
    fixture.view.diagram().setEngineeringMode(true);
    fixture.view.PaintWindow({"truck", "six sensors"});
    texts = fixture.canvas.ops(Kind::Text);
    EXPECT_EQ(texts[texts.size() - 2].text, "Engineering: Bus 12");
    EXPECT_EQ(texts.back().text, "Sensor file: six sensors");
    EXPECT_EQ(texts.back().colour, colour::TextBlue);
}

TEST(DiagramViewTest, PaintOfTheSensorPageDrawsTheRulesAndTheHeaderBand) {
    ViewFixture fixture;
    fixture.session.mode = MODE_SENSOR_PAGE;
    fixture.view.PaintWindow({});
    const auto fills = fixture.canvas.ops(Kind::FillRect);
    // The sensor page's header band must appear among the fills, whatever else the paint draws.
    const bool band = std::any_of(fills.begin(), fills.end(), [](const fakes::CanvasOp& op) {
        return op.colour == colour::HeaderBand && op.rect == RectF{433, 10, 1460, 86};
    });
    EXPECT_TRUE(band);
    const auto texts = fixture.canvas.ops(Kind::Text);
    const bool rules = std::any_of(texts.begin(), texts.end(), [](const fakes::CanvasOp& op) {
        return op.text.rfind("\tSensor Installation Rules\n\n", 0) == 0;
    });
    EXPECT_TRUE(rules);
}

}  // namespace
}  // namespace oriel
