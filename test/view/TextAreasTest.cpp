/*
 * Tests the text layout helpers: the rules panel text and area, file-group lines fitted into their
 * area, and the connection state fitted into its box. halfEm stands in for the canvas's text
 * measure so the widths are predictable.
 */
#include "view/TextAreas.h"

#include <gtest/gtest.h>

#include "view/ControlLayout.h"

namespace oriel {
namespace {

/// Half the font size per character, as the recording canvas measures.
double halfEm(const std::string& text, int fontPixels) { return static_cast<double>(text.size()) * fontPixels / 2; }

// The text is compared whole, tabs and line breaks included, so any change to a rule or its
// alignment shows here.
TEST(TextAreasTest, RulesPanelText) {
    EXPECT_EQ(rulesPanelText(),
              "\tSensor Installation Rules\n\n"
              "Max distance to first sensor\t\t0.50m\n"
              "Min distance between sensors\t1.00m\n"
              "Max distance between sensors\t2.00m\n"
              "Min sensor height\t\t\t0.60m\n"
              "Max sensor height\t\t\t1.40m\n"
              "Max height diff (all sensors)\t\t0.40m\n"
              "Min distance between 5 sensors\t5.20m");
}

// At full HD a 300 wide text keeps the panel at 417; on 1200x960 a 270.5 wide text sets the width
// to 271 plus 6.
TEST(TextAreasTest, RulesPanelGrowsOnlyWhereTheTextIsWider) {
    const ScreenMetrics large = ScreenMetrics::forScreen(1920, 1080);
    EXPECT_EQ(rulesPanelArea(large, 300), (RectF{1293, 128, 417, 192}));
    const ScreenMetrics small = ScreenMetrics::forScreen(1200, 960);
    EXPECT_EQ(rulesPanelArea(small, 270.5).width, 271 + 6);
}

TEST(TextAreasTest, FilesGroupLinesAreCentredAndStayInsideTheGroup) {
    const FittedText shortLine = filesGroupLine("Vehicle file: ", "truck", kFilePanelY, kFilePanelArea, 18, halfEm);
    EXPECT_EQ(shortLine.text, "Vehicle file: truck");
    EXPECT_EQ(shortLine.origin, (PointF{139, 698})) << "237 - 19 x 5.14";

    // Sixty characters cannot fit, so the line must end in "..." and both its left and right edges
    // must stay within the installation label area.
    const std::string longName(60, 'x');
    const FittedText longLine = filesGroupLine("Installation: ", longName, kInstallationLabelY, kInstallationLabelArea,
                                               18, halfEm);
    EXPECT_EQ(longLine.text.substr(longLine.text.size() - 3), "...");
    EXPECT_GE(longLine.origin.x, kInstallationLabelArea.x);
    EXPECT_LE(longLine.origin.x + halfEm(longLine.text, 18), kInstallationLabelArea.x + kInstallationLabelArea.width);
}

// On both screens each state must fit strictly inside its box, and the cleared area must start at
// or left of the text so the next draw erases it; at full HD the origin and the 18 pixel font are
// expected unchanged.
TEST(TextAreasTest, ConnectionStateStaysInsideItsBoxOnTheSmallestScreen) {
    for (const auto& [width, height] : {std::pair{1920, 1080}, std::pair{1200, 960}}) {
        const ScreenMetrics metrics = ScreenMetrics::forScreen(width, height);
        const Rect box = connectionStateBoxRect(metrics);
        for (const char* state : {"Connected", "Disconnected", "Connecting...", "Firmware Mode"}) {
            SCOPED_TRACE(std::to_string(width) + " " + state);
            const FittedText fitted = connectionStateText(metrics, state, metrics.fontPixels(), halfEm);
            EXPECT_GT(fitted.origin.x, box.x);
            EXPECT_LT(fitted.origin.x + halfEm(state, fitted.fontPixels), box.x + box.width);
            EXPECT_LE(fitted.clearArea.x, fitted.origin.x) << "what is drawn is cleared next time";
            if (width == 1920) {
                EXPECT_EQ(fitted.origin, connectionStateOrigin(metrics, state)) << "unchanged where it fits";
                EXPECT_EQ(fitted.fontPixels, 18);
            }
        }
    }
}

}  // namespace
}  // namespace oriel
