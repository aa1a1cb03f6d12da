// The artwork and colours of the main window's drawings.
#pragma once

#include "platform/Canvas.h"

namespace oriel {

/// PNG images by resource number.
namespace image {
inline constexpr int Logo = 131;
inline constexpr int VehicleFrontLeft = 141;   ///< side view, front at the left
inline constexpr int VehicleFrontRight = 142;  ///< side view, front at the right
inline constexpr int ArrowDown = 148;
inline constexpr int ArrowLeft = 149;
inline constexpr int ArrowRight = 150;
inline constexpr int ArrowUp = 151;
inline constexpr int LeftIndicator = 153;
inline constexpr int RightIndicator = 154;
inline constexpr int LevelUpright = 155;
inline constexpr int StripAchieved = 156;
inline constexpr int StripNotAchieved = 157;
inline constexpr int StripInProgress = 158;
inline constexpr int LevelNotUpright = 159;
inline constexpr int Reverse = 161;
inline constexpr int SteeringWheel = 177;
inline constexpr int Wheel = 179;
}  // namespace image

struct ImageSize {
    int width;
    int height;
};

/// The size each image is drawn with where it is drawn unscaled or its proportions matter.
ImageSize imageSize(int imageId);

namespace colour {
inline constexpr Argb Background = 0xfff0f0f0;
inline constexpr Argb TextBlue = 0xff0000ff;
inline constexpr Argb TextRed = 0xffff0000;
inline constexpr Argb GuideLine = 0xffdc1616;
inline constexpr Argb ScaleBrown = 0xffa52a2a;
inline constexpr Argb Black = 0xff000000;
inline constexpr Argb White = 0xffffffff;
inline constexpr Argb MarkRed = 0xffff0000;
inline constexpr Argb MarkGreen = 0xff00ff00;
inline constexpr Argb RulesPanel = 0xffe6e6e6;
inline constexpr Argb HeaderBand = 0xff486f98;  ///< RGB(72, 111, 152)
}  // namespace colour

}  // namespace oriel
