// The one-line text areas of the main window and the rules panel: where each is cleared and
// where its text goes.
#pragma once

#include <functional>
#include <string>

#include "platform/Geometry.h"
#include "view/ScreenMetrics.h"

namespace oriel {

/// The width in pixels of a text drawn at a font size.
using TextMeasure = std::function<double(const std::string& text, int fontPixels)>;

/// A text placed to fit its area, and what to clear before drawing it.
struct FittedText {
    std::string text;
    PointF origin;
    int fontPixels = 0;
    RectF clearArea;
};

/// The output area for status messages (it also lies under the rules panel).
RectF statusMessageArea(const ScreenMetrics& metrics);
PointF statusMessageOrigin(const ScreenMetrics& metrics);

/// The connection-state field inside the bordered box of the connection row.
RectF connectionStateArea(const ScreenMetrics& metrics);
/// "Connected" and "Disconnected" start at slightly different places so that both look centred.
PointF connectionStateOrigin(const ScreenMetrics& metrics, const std::string& text);
/// The connection state at its usual place; where that would cross the box's border (small
/// screens), centred in the box and if need be drawn smaller, so that it stays inside.
FittedText connectionStateText(const ScreenMetrics& metrics, const std::string& text, int fontPixels,
                               const TextMeasure& measure);

/// At least as wide as the rules text, which is wider than the panel on small screens.
RectF rulesPanelArea(const ScreenMetrics& metrics, double textWidth);
PointF rulesPanelOrigin(const ScreenMetrics& metrics);
/// The installation rules with their values, tab-separated.
std::string rulesPanelText();

/// The file line and the installation line of the "Files" group.
inline constexpr RectF kFilePanelArea{38, 696, 352, 24};
inline constexpr RectF kInstallationLabelArea{37, 665, 354, 24};
inline constexpr double kFilePanelY = 698;
inline constexpr double kInstallationLabelY = 666;
/// Where the group box that frames both lines is placed when it is shown.
inline constexpr Rect kFilesGroupRect{34, 646, 360, 86};

/// x of a line of `characters` characters centred about x = 237, but not left of the
/// area cleared for it.
int centredLineX(std::size_t characters);

/// A line of the "Files" group: prefix and name centred, the name shortened with "..." where
/// the whole would leave the group.
FittedText filesGroupLine(const std::string& prefix, const std::string& name, double y, const RectF& clearArea,
                          int fontPixels, const TextMeasure& measure);


}  // namespace oriel
