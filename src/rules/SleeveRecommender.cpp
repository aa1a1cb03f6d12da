/*
 * Chooses a mounting sleeve for each sensor and sends its working to the debug trace. A cone
 * height is the mounting height plus 1.3 times the sine of the sleeve's angle less a reference
 * angle. Sensor 1 picks its sleeve from height bands and restarts the running sum. Each later
 * sensor picks the candidate of its colour whose cone lies nearest the running mean, and coneSum_
 * and coneHeight_ carry that mean between calls.
 */
#include "rules/SleeveRecommender.h"

#include <array>
#include <cmath>

#include "installation/NumberText.h"

namespace oriel {

namespace {

/// The factor the sensor's cone height moves by per unit of the sine of the sleeve's tilt.
constexpr double kConeReach = 1.3;
constexpr double kDegreesToRadians = 3.1416 / 180;

double coneHeightFor(double height, int sleeve, double referenceDegrees) {
    return height + kConeReach * std::sin((sleeve - referenceDegrees) * kDegreesToRadians);
}

std::string twoDigitSleeve(int degrees) {
    // Pads to two digits so the trace columns line up: 5 becomes "05".
    std::string text = degrees < 10 ? "0" : "";
    appendDecimal(text, degrees);
    return text;
}

}  // namespace

std::string sleeveText(int degrees) {
    std::string text = "+";
    appendDecimal(text, degrees);
    text += " deg";
    return text;
}

int SleeveRecommender::recommend(int index, double height, DebugOutput& trace) {
    std::string working = "\nSensor ";
    appendDecimal(working, index + 1);
    working += ":\n";

    int sleeve = 0;
    double cone = 0;
    if (index == 0) {
        // Above 1.1 m takes 11, above 0.9 m takes 18, otherwise 26. The reference is 26, so a 26
        // sleeve adds nothing to the height.
        sleeve = height > 1.1 ? 11 : height > 0.9 ? 18 : 26;
        cone = coneHeightFor(height, sleeve, 26);
        // Resetting the sum lets each pass from sensor 1 start a fresh mean.
        coneSum_ = 0;
        working += "Min Cone Height: ";
        appendFixed2(working, cone);
        working += "\n";
    } else {
        // White sensors (pairs 1-2, 5-6, ...) and black ones (3-4, 7-8, ...) take different sleeves.
        const bool white = index % 4 < 2;
        const std::array<int, 3> candidates = white ? std::array{11, 18, 26} : std::array{5, 11, 18};
        const double reference = white ? 26.0 : 22.5;
        double bestOffset = 0;
        for (const int candidate : candidates) {
            // The candidate cone is rounded through float before it is compared and traced.
            const double candidateCone = static_cast<float>(coneHeightFor(height, candidate, reference));
            const double offset = std::fabs(candidateCone - coneHeight_);
            // On a tie the earlier candidate stays.
            if (sleeve == 0 || offset < bestOffset) {
                sleeve = candidate;
                cone = candidateCone;
                bestOffset = offset;
            }
            working += "Sleeve: +" + twoDigitSleeve(candidate) + "  Min Cone Height: ";
            appendFixed2(working, candidateCone);
            working += "  Offset: ";
            appendFixed2(working, offset);
            working += "\n";
        }
    }
    coneSum_ += cone;
    // The mean is taken over index+1 sensors: cones of 1.0 and 0.9 give 0.95.
    coneHeight_ = coneSum_ / (index + 1);

    working += "\nNew Min Cone Height: ";
    appendFixed2(working, coneHeight_);
    working += "\n";
    trace.debugText(working);
    return sleeve;
}

}  // namespace oriel
