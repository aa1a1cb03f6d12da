/*
 * Places the images of the test display box. Icons are centred in kTestDisplayBox at their own
 * size. The heading and level images come with a rotation angle and centre for the caller to turn
 * them by.
 */
#include "view/TestDisplay.h"

#include <cmath>

#include "view/DiagramStyle.h"

namespace oriel {

namespace {

constexpr RectF kLevelImageRect{142, 170, 144, 192};
constexpr PointF kLevelImageCentre{214, 266};

}  // namespace

// For example, a 100x60 image is placed at x 114 + 50 = 164 and y 160 + 40 = 200.
PlacedImage centredInTestDisplay(int imageId) {
    const ImageSize size = imageSize(imageId);
    return {imageId,
            {kTestDisplayBox.x + (kTestDisplayBox.width - size.width) / 2,
             kTestDisplayBox.y + (kTestDisplayBox.height - size.height) / 2, static_cast<double>(size.width),
             static_cast<double>(size.height)}};
}

std::optional<PlacedImage> triggerInputsImage(bool left, bool right, bool reverse) {
    if (right) return centredInTestDisplay(image::RightIndicator);
    if (reverse) return centredInTestDisplay(image::Reverse);
    if (left) return centredInTestDisplay(image::LeftIndicator);
    return std::nullopt;
}

RotatedImage headingImage(bool reverse, double heading) {
    if (reverse) return {centredInTestDisplay(image::Reverse), 0, kTestDisplayCentre};
    // A heading of 0 turns the arrow 90 degrees, and a heading of 90 leaves it unturned.
    return {centredInTestDisplay(image::LeftIndicator), 90 - heading, kTestDisplayCentre};
}

RotatedImage levelImage(double tilt, double axisA, double axisB) {
    // A tilt of exactly 10 already counts as not upright.
    const int imageId = tilt < 10.0 ? image::LevelUpright : image::LevelNotUpright;
    const double larger = std::fabs(axisA) >= std::fabs(axisB) ? axisA : axisB;
    // The tilt is truncated, then takes the sign of the axis with the larger magnitude, with ties
    // going to axisA; for example, tilt 7.8 with axes 0.2 and -0.5 gives -7.
    int degrees = static_cast<int>(tilt);
    if (larger < 0) degrees = -degrees;
    return {{imageId, kLevelImageRect}, static_cast<double>(degrees), kLevelImageCentre};
}

RectF levelImageClearArea() {
    // The circle the image's corners sweep when it turns about its centre.
    const double radius = std::ceil(std::hypot(kLevelImageRect.width, kLevelImageRect.height) / 2);
    return {kLevelImageCentre.x - radius, kLevelImageCentre.y - radius, 2 * radius, 2 * radius};
}

}  // namespace oriel
