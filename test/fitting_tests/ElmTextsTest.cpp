/*
 * Checks the ELM message texts: position codes turned into distances, progress and failure texts,
 * the result box for a run or a check, and when the clearance advisory applies. The result box is
 * built from the answering sensors, an ElmCaptures filled by capturesOf and the ECU's recorded
 * data. The tests compare whole texts, so the order of lines and blank lines is fixed.
 */
#include "fitting_tests/ElmTexts.h"

#include <gtest/gtest.h>

#include "installation/TestStatus.h"

namespace oriel {
namespace {

TEST(ElmTextsTest, PositionTextFromTheTwoCodes) {
    const struct {
        std::int32_t first, second;
        const char* text;
    } cases[] = {
        {150, 150, "No ELM positions activated.\n"},
        {160, 160, "ELM activated at 40 cm.\n"},
        {160, 170, "ELM activated at 40 cm and 80 cm.\n"},
        {150, 170, "ELM activated at 0 cm and 80 cm.\n"},  // 150 alone is a position like any other
        {140, 182, "ELM activated at -40 cm and 128 cm.\n"},
    };
    // The cases fit 4 cm per code step from 150: 160 gives (160 - 150) x 4 = 40 cm, 140 gives -40
    // cm and 182 gives 128 cm; equal codes name one position.
    for (const auto& c : cases) EXPECT_EQ(ElmPositionText(c.first, c.second), c.text) << c.first << "/" << c.second;
}

TEST(ElmTextsTest, ProgressAndFailureTextsNumberSensorsFromOne) {
    EXPECT_EQ(ElmProgressText(0), "Running ELM...\n\nPercentage complete = 0%");
    EXPECT_EQ(ElmProgressText(5), "Running ELM...\n\nPercentage complete = 80%");
    EXPECT_EQ(ElmCompleteText(), "ELM activation complete.\n\nPercentage complete = 100%");
    // Sensor indices are printed plus one, each followed by a space, so {0, 1, 4} reads "1 2 5 ".
    EXPECT_EQ(ElmSensorsChangedText({0, 1, 4}, {0, 1, 4, 5}),
              "ELM failed. Sensors changed.\nOriginal sensor IDs: 1 2 5 \nCurrent sensor IDs: 1 2 5 6 \n");
    // Only the sensor index is shifted by one; the restart and the counter appear as given.
    EXPECT_EQ(ElmEnvironmentChangedText(2, 3, 143),
              "ELM failed. Environment changed.\nSensor ID: 3\nRestart: 3\nActivation counter: 143\n");
}

// Sets only the first and second position codes of the named sensor indices; every other field
// keeps its default.
ElmCaptures capturesOf(std::initializer_list<std::pair<int, std::pair<int, int>>> positions) {
    ElmCaptures captures;
    for (const auto& [k, codes] : positions) {
        captures.firstPosition[static_cast<std::size_t>(k)] = codes.first;
        captures.secondPosition[static_cast<std::size_t>(k)] = codes.second;
    }
    return captures;
}

TEST(ElmTextsTest, RunResultListsTheAnsweringSensorsAndHowToCheckLater) {
    // The ECU data is empty here and a run's text has no ECU section.
    const MessageBoxRequest box =
        ElmResultBox(ElmResultForm::Run, {0, 2}, capturesOf({{0, {150, 150}}, {2, {160, 170}}}), {});
    EXPECT_EQ(box.caption, "ELM complete");
    EXPECT_EQ(box.icon, MessageIcon::Information);
    EXPECT_EQ(box.text,
              "ELM has completed successfully and is implemented as follows:\n\n"
              "Sensor1: No ELM positions activated.\n"
              "Sensor3: ELM activated at 40 cm and 80 cm.\n"
              "\nELM is now active at the positions described above. It will remain active at these positions "
              "until ELM is run again or the sensors are replaced. The ELM state of connected sensors can be "
              "checked at any time by selecting from the drop-down menu \"ELM\" -> \"Check ELM\"");
}

TEST(ElmTextsTest, CheckResultAddsTheEcuStateOrSaysThereIsNone) {
    const ElmCaptures captures = capturesOf({{0, {160, 160}}, {1, {150, 150}}});
    EcuElmData none;
    // All bytes 0xFF is the state the check reports as no ECU data at all.
    none.fill(0xFF);
    EXPECT_EQ(ElmResultBox(ElmResultForm::Check, {0, 1}, captures, none).text,
              "ELM current state as follows:\n\n"
              "Sensor1: ELM activated at 40 cm.\n"
              "Sensor2: No ELM positions activated.\n"
              "\nNo ELM data found on the algorithm ECU.\n");

    EcuElmData recorded = none;
    // The first sixteen bytes hold each sensor's first code and the next sixteen its second, so
    // sensor index 0 uses bytes 0 and 16.
    recorded[0] = 160, recorded[16] = 170;
    recorded[15] = 150, recorded[31] = 150;  // sensor 16's codes are the last of each half
    recorded[17] = 170;                      // a second code without a first is not listed
    // The ECU section lists every sensor it holds codes for, independent of the answering list,
    // which here holds only sensor index 0.
    EXPECT_EQ(ElmResultBox(ElmResultForm::Check, {0}, captures, recorded).text,
              "ELM current state as follows:\n\n"
              "Sensor1: ELM activated at 40 cm.\n"
              "\nELM state recorded on the algorithm ECU is as follows:\n\n"
              "Sensor1: ELM activated at 40 cm and 80 cm.\n"
              "Sensor16: No ELM positions activated.\n");
}

TEST(ElmTextsTest, ClearanceAdviceOnlyAfterTheButtonAndWithoutAPassedClearanceTest) {
    // Advice is expected only when the second argument is false and the status is not
    // TEST_SUCCESS; skipped and not done both count as not passed.
    EXPECT_TRUE(ShouldAdviseClearanceTest(TEST_SKIPPED, false));
    EXPECT_TRUE(ShouldAdviseClearanceTest(TEST_NOT_DONE, false));
    EXPECT_FALSE(ShouldAdviseClearanceTest(TEST_SUCCESS, false));
    EXPECT_FALSE(ShouldAdviseClearanceTest(TEST_SKIPPED, true));
    EXPECT_EQ(ClearanceAdvisoryBox().caption, "Sensor Clearance Test Advisory");
    EXPECT_EQ(ClearanceAdvisoryBox().text, "It is strongly recommended to run the sensor clearance test again.");
}

}  // namespace
}  // namespace oriel
