/*
 * Computes where the main window's texts go as rectangles and origins derived from ScreenMetrics:
 * the status message, the connection state, the rules panel and the Files group lines. Two
 * functions fit text by measuring it with the caller's TextMeasure. connectionStateText shrinks
 * the font and recentres the text when it would pass the box. filesGroupLine shortens a file name
 * with "..." and places the line. rulesPanelText builds the fixed rules text from kRules.
 */
#include "view/TextAreas.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>

#include "installation/InstallationRecord.h"
#include "view/ControlLayout.h"

namespace oriel {

namespace {

// Truncates toward zero, as static_cast does.
int trunc(double value) { return static_cast<int>(value); }

/// The lines of the "Files" group start no further left than the area cleared for them, so
/// that a long name leaves nothing behind when a shorter one replaces it.
constexpr int kFilesLineLeft = 40;

struct Rule {
    const char* label;
    double value;
};

// The labels carry the tabs that line the values up in one column.
constexpr std::array<Rule, 7> kRules = {{
    {"Max distance to first sensor\t\t", 0.5},
    {"Min distance between sensors\t", 1.0},
    {"Max distance between sensors\t", 2.0},
    {"Min sensor height\t\t\t", 0.6},
    {"Max sensor height\t\t\t", 1.4},
    {"Max height diff (all sensors)\t\t", 0.4},
    {"Min distance between 5 sensors\t", 5.2},
}};

}  // namespace

RectF statusMessageArea(const ScreenMetrics& m) {
    // At 1920x1080 this gives x 29 + 428 = 457, y 128, width 1417 and height 192.
    return toRectF({m.areaWidth / 50 + kPageWidth, trunc(m.screenHeight * 0.119), trunc(m.areaWidth * 0.95),
                    trunc(m.screenHeight * 0.178)});
}

PointF statusMessageOrigin(const ScreenMetrics& m) {
    return {m.areaWidth * 0.02 + kPageWidth, m.screenHeight * 0.138};
}

RectF connectionStateArea(const ScreenMetrics& m) {
    const int w = trunc(m.areaWidth * 0.1);
    return {static_cast<double>(trunc(m.areaWidth * 0.275 + kPageWidth) + 4 * w + 1),
            static_cast<double>(trunc(m.screenHeight * 0.82778) + 2), w * 1.4,
            static_cast<double>(trunc(m.screenHeight * 0.05) - 2)};
}

PointF connectionStateOrigin(const ScreenMetrics& m, const std::string& text) {
    // Each known state has its own fraction; any other text uses 0.265.
    const double fraction = text == "Connected" ? 0.27 : text == "Disconnected" ? 0.262 : 0.265;
    return {trunc(m.areaWidth * fraction + kPageWidth) + m.areaWidth * 0.42,
            static_cast<double>(trunc(m.screenHeight * 0.8436))};
}

FittedText connectionStateText(const ScreenMetrics& m, const std::string& text, int fontPixels,
                               const TextMeasure& measure) {
    constexpr double kInset = 3;  // between the text and the box's border
    const Rect box = connectionStateBoxRect(m);
    const double innerLeft = box.x + kInset;
    const double innerRight = box.x + box.width - kInset;
    FittedText fitted{text, connectionStateOrigin(m, text), fontPixels, connectionStateArea(m)};
    double width = measure(text, fontPixels);
    // Text that ends inside the box at its usual place is returned unchanged.
    if (fitted.origin.x + width <= innerRight) return fitted;

    // The font shrinks one pixel at a time, stopping at 8 even if the text is still wider than the
    // box's inside.
    while (fitted.fontPixels > 8 && width > innerRight - innerLeft) {
        --fitted.fontPixels;
        width = measure(text, fitted.fontPixels);
    }
    // Centred in the box, as the usual place centres the known states on large screens.
    fitted.origin.x = std::max(innerLeft, innerLeft + (innerRight - innerLeft - width) / 2);
    // The border is a control of its own, drawn over the surface, so clearing under it is safe.
    const double clearRight = fitted.clearArea.x + fitted.clearArea.width;
    // The clear area is widened left to just inside the box's left edge when that lies further
    // left; its right edge stays put.
    fitted.clearArea.x = std::min(fitted.clearArea.x, static_cast<double>(box.x + 1));
    fitted.clearArea.width = clearRight - fitted.clearArea.x;
    return fitted;
}

RectF rulesPanelArea(const ScreenMetrics& m, double textWidth) {
    constexpr int kMargin = 6;
    // The panel is at least 28% of the area wide, or the text width rounded up plus 6: a text
    // 300.2 wide gives 307.
    const int width = std::max(trunc(m.areaWidth * 0.28), static_cast<int>(std::ceil(textWidth)) + kMargin);
    return toRectF({trunc(m.areaWidth * 0.58 + kPageWidth), trunc(m.screenHeight * 0.119), width,
                    trunc(m.screenHeight * 0.178)});
}

PointF rulesPanelOrigin(const ScreenMetrics& m) { return {m.areaWidth * 0.58 + kPageWidth, m.screenHeight * 0.12}; }

std::string rulesPanelText() {
    std::string text = "\tSensor Installation Rules\n\n";
    for (std::size_t i = 0; i < kRules.size(); ++i) {
        char value[32];
        // Values print with two decimals, 0.5 as "0.50m", and the last line has no newline.
        std::snprintf(value, sizeof value, i + 1 < kRules.size() ? "%2.2fm\n" : "%2.2fm", kRules[i].value);
        text += kRules[i].label;
        text += value;
    }
    return text;
}

int centredLineX(std::size_t characters) {
    // For example, 20 characters give 237 - 102.8, which truncates to 134, while 40 characters
    // give 31.4, which is raised to 40.
    return std::max(kFilesLineLeft, trunc(237 - static_cast<double>(characters) * 5.14));
}

FittedText filesGroupLine(const std::string& prefix, const std::string& name, double y, const RectF& clearArea,
                          int fontPixels, const TextMeasure& measure) {
    // The room runs from kFilesLineLeft to the clear area's right edge.
    const double room = clearArea.x + clearArea.width - kFilesLineLeft;
    std::string line = prefix + name;
    if (measure(line, fontPixels) > room) {
        std::string shortened = name;
        // One character is dropped per pass, with "..." added, until the line fits or the name is
        // used up.
        do {
            shortened.pop_back();
            line = prefix + shortened + "...";
        } while (!shortened.empty() && measure(line, fontPixels) > room);
    }
    const double right = clearArea.x + clearArea.width;
    // The smaller of the centred x and the right-aligned x is taken, so a long line moves left to
    // end at the clear area's edge, but never left of kFilesLineLeft.
    const double x = std::min(static_cast<double>(centredLineX(line.size())),
                              std::max<double>(kFilesLineLeft, right - measure(line, fontPixels)));
    return {line, {x, y}, fontPixels, clearArea};
}

}  // namespace oriel
