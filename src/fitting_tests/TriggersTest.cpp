/*
 * Runs one step of the triggers test for each live record. It shows the three inputs and moves
 * through stages in order: left, right, reverse, then a final wait. A stage moves on only after
 * its input is seen alone in three records in a row, and a wrong input fails at once. A failure
 * pauses and is stored as not done. Success and failure both end the test through RunningTest, and
 * the text, display, controls and installation file are then brought up to date.
 */
#include "fitting_tests/TriggersTest.h"

#include <initializer_list>
#include <string>
#include <utility>

#include "installation/TestStatus.h"

namespace oriel {

namespace {

constexpr int kFailurePauseMs = 1000;
/// An input is confirmed by more than this many consecutive records showing it alone.
constexpr std::int32_t kConfirmations = 2;

struct Inputs {
    std::int32_t left, right, reverse, user;

    std::int32_t active() const { return left + right + reverse + user; }
    bool onlyLeft() const { return left != 0 && right == 0 && reverse == 0 && user == 0; }
    bool onlyRight() const { return right != 0 && left == 0 && reverse == 0 && user == 0; }
    bool onlyReverse() const { return reverse != 0 && left == 0 && right == 0 && user == 0; }
};

/// The first active input of those listed, in their order.
std::string culprit(std::initializer_list<std::pair<std::int32_t, const char*>> inputs) {
    for (const auto& [value, name] : inputs) {
        if (value != 0) return name;
    }
    // Returned only when none of the listed inputs is nonzero.
    return "an unknown trigger";
}

constexpr const char* kLeft = "the left trigger";
constexpr const char* kRight = "the right trigger";
constexpr const char* kReverse = "the reverse trigger";
constexpr const char* kUser = "the user trigger";

}  // namespace

void TriggersTest::Step(const UdsDataRecord& record, RunningTest& test) {
    const Inputs in{record.left, record.right, record.reverse, record.usr};
    test.ShowTriggerInputs(in.left != 0, in.right != 0, in.reverse != 0);
    // Read at the start, so a status still in progress makes the record end at the early return
    // below.
    std::int32_t status = test.testStatus(TEST_INDEX_TRIGGERS);
    const auto fail = [&](const std::string& message, std::string& text) {
        status = TEST_FAILED;
        test.SetTestStatus(TEST_INDEX_TRIGGERS, TEST_FAILED);
        text += message;
    };
    // Three consecutive matching records (count 1, 2, 3, where 3 > 2) move to `nextStep`, restart
    // the count and play the success sound. Fewer records leave the stage as it is.
    const auto confirm = [&](std::int32_t nextStep) {
        if (++count_ > kConfirmations) {
            step_ = nextStep;
            count_ = 0;
            test.PlaySuccessSound();
        }
    };

    std::string text = "Trigger Test:\n\n";
    switch (step_) {
        case 0:
            if (in.onlyLeft()) {
                confirm(1);
            } else if (in.active() < 1) {
                text += "Activate the Left Indicator\n\n";
                count_ = 0;
            } else {
                fail("Expected the left trigger but " +
                         culprit({{in.right, kRight}, {in.reverse, kReverse}, {in.user, kUser}}) + " was detected\n\n",
                     text);
            }
            break;
        case 1:
            if (in.onlyRight()) {
                confirm(2);
            } else if (in.active() > 0 && in.left == 0) {
                fail("Expected the right trigger but " + culprit({{in.reverse, kReverse}, {in.user, kUser}}) +
                         " was detected\n\n",
                     text);
            } else {
                text += "Activate the Right Indicator\n\n";
                count_ = 0;
            }
            break;
        case 2:
            if (in.onlyReverse()) {
                confirm(3);
            } else if (in.active() > 0 && in.right == 0) {
                fail("Expected the reverse trigger but " + culprit({{in.left, kLeft}, {in.user, kUser}}) +
                         " was detected\n\n",
                     text);
            } else {
                text += "Activate the Reverse Gear\n\n";
                count_ = 0;
            }
            break;
        // The final wait needs three more records, whatever inputs they carry, before success is
        // written.
        case 3:
            if (++count_ > kConfirmations) {
                status = TEST_SUCCESS;
                test.SetTestStatus(TEST_INDEX_TRIGGERS, TEST_SUCCESS);
            }
            break;
        default: break;
    }

    // The stage prompt is shown for every record; on success or failure the closing text is shown
    // again after EndTest.
    test.ShowText(text);
    // Success replaces the prompt, while a failure appends to it below.
    if (status == TEST_SUCCESS) text = "Triggers Test Success\n\n";
    if (status == TEST_FAILED) {
        test.Pause(kFailurePauseMs);
        text += "Test failed\n\n";
        // A failed run is stored as not done rather than as failed.
        status = TEST_NOT_DONE;
        test.SetTestStatus(TEST_INDEX_TRIGGERS, TEST_NOT_DONE);
        test.PlayErrorSound();
    }
    // Only an in-progress status keeps the test going; any other status goes on to end it.
    if (status == TEST_IN_PROGRESS) return;
    // When EndTest returns false, the closing text, display clearing, control refresh and file
    // save are all skipped.
    if (!test.EndTest()) return;
    test.ShowText(text);
    test.ClearTriggerDisplay();
    test.RefreshControls();
    test.SaveInstallationFile();
}

}  // namespace oriel
