/*
 * Maps each image resource number to the pixel size it is drawn with where it is unscaled or its
 * proportions matter. Paired images share a size, and the up/down arrows are the left/right size
 * with width and height swapped.
 */
#include "view/DiagramStyle.h"

namespace oriel {

ImageSize imageSize(int imageId) {
    switch (imageId) {
        case image::Logo: return {324, 94};
        case image::VehicleFrontLeft:
        case image::VehicleFrontRight: return {1535, 329};
        case image::ArrowDown:
        case image::ArrowUp: return {246, 415};
        case image::ArrowLeft:
        case image::ArrowRight: return {415, 246};
        case image::LeftIndicator: return {73, 52};
        case image::RightIndicator: return {70, 56};
        case image::LevelUpright: return {144, 193};
        case image::LevelNotUpright: return {144, 191};
        case image::StripAchieved: return {278, 25};
        case image::StripNotAchieved: return {280, 26};
        case image::StripInProgress: return {278, 23};
        case image::Reverse: return {50, 70};
        case image::SteeringWheel: return {816, 591};
        case image::Wheel: return {567, 557};
        // Any unlisted number gives a zero size rather than failing.
        default: return {0, 0};
    }
}

}  // namespace oriel
