/*
 * Builds the texts of the ELM procedures from restart counts, sensor lists and position codes.
 * Sensor indices are shown counting from one, and position codes are turned into centimetres. The
 * result box lists the captured positions and, in the Check form, the block the ECU stored.
 */
#include "fitting_tests/ElmTexts.h"

#include <algorithm>

#include "installation/TestStatus.h"

namespace oriel {

namespace {

/// Position codes give 4 x code - 600 centimetres; 150 is no position.
constexpr std::int32_t kNoElmPosition = 150;
// After 5 restarts the progress shows 80%; the completion text writes 100% on its own.
constexpr int kPercentPerRestart = 16;

// Example: code 160 gives 40 cm and code 140 gives -40 cm.
std::int32_t positionCm(std::int32_t code) { return 4 * code - 600; }

std::string sensorNumbers(const SensorList& sensors) {
    std::string numbers;
    // Each number is followed by a blank, so the list ends with one; an empty list gives an empty
    // string.
    for (std::uint8_t k : sensors) numbers += std::to_string(k + 1) + " ";
    return numbers;
}

std::string percentageLine(int percent) { return "\nPercentage complete = " + std::to_string(percent) + "%"; }

}  // namespace

// Example: restart 2 gives "Running ELM...\n\nPercentage complete = 32%". The blank line comes
// from percentageLine's own leading newline.
std::string ElmProgressText(int restart) { return "Running ELM...\n" + percentageLine(restart * kPercentPerRestart); }

std::string ElmCompleteText() { return "ELM activation complete.\n" + percentageLine(100); }

std::string ElmSensorsChangedText(const SensorList& initial, const SensorList& current) {
    return "ELM failed. Sensors changed.\nOriginal sensor IDs: " + sensorNumbers(initial) +
           "\nCurrent sensor IDs: " + sensorNumbers(current) + "\n";
}

std::string ElmEnvironmentChangedText(std::uint8_t sensor, int restart, std::int32_t counter) {
    return "ELM failed. Environment changed.\nSensor ID: " + std::to_string(sensor + 1) +
           "\nRestart: " + std::to_string(restart) + "\nActivation counter: " + std::to_string(counter) + "\n";
}

std::string ElmPositionText(std::int32_t first, std::int32_t second) {
    // "None" needs both codes at 150; two equal codes print one distance, different codes print
    // both.
    if (first == kNoElmPosition && second == kNoElmPosition) return "No ELM positions activated.\n";
    if (first == second) return "ELM activated at " + std::to_string(positionCm(first)) + " cm.\n";
    return "ELM activated at " + std::to_string(positionCm(first)) + " cm and " +
           std::to_string(positionCm(second)) + " cm.\n";
}

MessageBoxRequest ElmResultBox(ElmResultForm form, const SensorList& sensors, const ElmCaptures& captures,
                               const EcuElmData& ecuData) {
    std::string text = form == ElmResultForm::Run ? "ELM has completed successfully and is implemented as follows:\n"
                                                  : "ELM current state as follows:\n";
    text += "\n";
    // Positions are indexed by sensor index, while the label shows index + 1.
    for (std::uint8_t k : sensors) {
        text += "Sensor" + std::to_string(k + 1) + ": " +
                ElmPositionText(captures.firstPosition[k], captures.secondPosition[k]);
    }
    if (form == ElmResultForm::Check) {
        constexpr int kSensors = kRecordSensorCount;
        // Only the first 16 bytes, the first codes, decide whether the ECU holds any data. The
        // second codes are not consulted here.
        const bool anyRecorded =
            std::any_of(ecuData.begin(), ecuData.begin() + kSensors, [](std::uint8_t b) { return b != kNoEcuElmData; });
        if (anyRecorded) {
            text += "\nELM state recorded on the algorithm ECU is as follows:\n\n";
            for (int i = 0; i < kSensors; ++i) {
                // Sensor i's second code sits 16 bytes after its first, at i + 16.
                if (ecuData[static_cast<std::size_t>(i)] == kNoEcuElmData) continue;
                text += "Sensor" + std::to_string(i + 1) + ": " +
                        ElmPositionText(ecuData[static_cast<std::size_t>(i)],
                                        ecuData[static_cast<std::size_t>(kSensors + i)]);
            }
        } else {
            text += "\nNo ELM data found on the algorithm ECU.\n";
        }
    } else {
        text += "\nELM is now active at the positions described above. It will remain active at these positions "
                "until ELM is run again or the sensors are replaced. The ELM state of connected sensors can be "
                "checked at any time by selecting from the drop-down menu \"ELM\" -> \"Check ELM\"";
    }
    return {"ELM complete", text, MessageButtons::Ok, MessageIcon::Information, 0};
}

bool ShouldAdviseClearanceTest(std::int32_t clearanceStatus, bool startedFromMenu) {
    // True only when the clearance test has not passed and the run was not started from the menu.
    return clearanceStatus != TEST_SUCCESS && !startedFromMenu;
}

MessageBoxRequest ClearanceAdvisoryBox() {
    return {"Sensor Clearance Test Advisory", "It is strongly recommended to run the sensor clearance test again.",
            MessageButtons::Ok, MessageIcon::Information, 0};
}

}  // namespace oriel
