// The test display box of the page column: trigger inputs, turning heading and the ECU level.
#pragma once

#include <optional>

#include "view/DiagramGeometry.h"

namespace oriel {

/// (pageWidth - 200) / 2 = 114 from the left, 160 down; cleared before each drawing.
inline constexpr RectF kTestDisplayBox{114, 160, 200, 140};
inline constexpr PointF kTestDisplayCentre{214, 230};
/// The area of the upright-box image that a calibration step or its stop clears.
inline constexpr RectF kLevelImageArea{100, 158, 230, 220};

/// An image turned clockwise by `degrees` about `centre`.
struct RotatedImage {
    PlacedImage image;
    double degrees = 0;
    PointF centre;
};

/// An image unscaled and centred in the test display box.
PlacedImage centredInTestDisplay(int imageId);

/// The icon for the trigger inputs that are set (right before reverse before left); nothing
/// when none is.
std::optional<PlacedImage> triggerInputsImage(bool left, bool right, bool reverse);

/// The heading arrow turned to the heading, or the reverse icon.
RotatedImage headingImage(bool reverse, double heading);

/// Green while the tilt is below 10 degrees, else red; turned by the whole degrees of tilt, to
/// the side of the axis value of larger magnitude.
RotatedImage levelImage(double tilt, double axisA, double axisB);

/// What is cleared before the level image: the turning image never leaves it.
RectF levelImageClearArea();

}  // namespace oriel
