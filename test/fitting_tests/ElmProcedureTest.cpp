// ELM's steps on tables of records, with the ECU's acknowledgements given by the virtual clock.
#include "fitting_tests/ElmProcedure.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "fakes/FakePlatform.h"
#include "fakes/FakeSerialDevice.h"
#include "fakes/MemoryControls.h"
#include "fakes/RecordingStatusView.h"
#include "installation/TestStatus.h"
#include "link/EcuLink.h"
#include "resources/ControlIds.h"

namespace oriel {
namespace {

// Local to this test, this is the value the model gives fitted sensors that see nothing; unfitted
// sensors give kSensorNotAnswering.
constexpr std::int32_t kNothingDetected = 0;

/// The sensors as the ECU reports them around the restarts: after each, the fitted ones give
/// their two position codes and then their activation counter, then nothing detected.
struct SensorModel {
    // Sensors 1 to fitted answer. Brace initialisation such as SensorModel{2} sets only this
    // count.
    int fitted = 5;
    // These are the two position codes given at places 0 and 1 of every phase after the first.
    std::int32_t first = 160, second = 170;
    /// The number of a sensor (1 to 16) that answers only from the second record on; 0: none.
    int lateSensor = 0;
    /// The restart after which every counter is one too high; 0: none.
    int counterOffAt = 0;

    // The phase is the number of restarts done, and the index is the record's place within that
    // phase. Example: phase 3, index 2 and counterOffAt 3 give 140 + 2 + 1 = 143, the counter the
    // failure text reports.
    UdsDataRecord record(int phase, int index) const {
        UdsDataRecord r;
        r.sensor.fill(kSensorNotAnswering);
        for (int k = 0; k < fitted; ++k) {
            std::int32_t value = kNothingDetected;
            if (phase > 0 && index == 0) value = first;
            if (phase > 0 && index == 1) value = second;
            if (phase > 0 && index == 2) value = 140 + phase - 1 + (phase == counterOffAt ? 1 : 0);
            r.sensor[static_cast<std::size_t>(k)] = value;
        }
        // The late sensor reads 253 at the very first record only, so it is missing from the IDs
        // taken before the first restart.
        if (lateSensor > 0 && phase == 0 && index == 0) r.sensor[static_cast<std::size_t>(lateSensor - 1)] = 253;
        return r;
    }
};

class ElmProcedureTest : public ::testing::Test {
protected:
    // The clearance test is marked passed and a file path is set, so a finished run has somewhere
    // to save the record.
    ElmProcedureTest() {
        fake.files.putFolder("/home/fitter/Documents");
        record.update([](InstallationRecord& r) {
            r.installationFilePath = "/home/fitter/Documents/a.nif";
            r.setTestStatus(TEST_INDEX_CLEARANCE, TEST_SUCCESS);
        });
        (void)device.open(7);
        // The listening thread's part: UDSON acknowledged, the ELM block received.
        fake.clock.afterEachWait([this](std::int64_t) {
            // This hook runs before the mode switch, so a test hook sees the mode as the procedure
            // left it. A mode the hook sets is not moved on during the same wait.
            if (onWait) onWait();
            switch (session.mode.load()) {
                // Each wait moves the mode one step, as the ECU's acknowledgement would.
                case MODE_STREAMING_STOPPED: session.mode = MODE_UDS_OFF_ACKNOWLEDGED; break;
                case MODE_ELM_RUN_WAITING:
                    // With acknowledgeUdsOn false, the mode stays waiting, which the
                    // no-acknowledgement case relies on.
                    if (acknowledgeUdsOn) session.mode = MODE_ELM_RUN;
                    break;
                case MODE_ELM_CHECK_WAITING:
                    if (acknowledgeUdsOn) session.mode = MODE_ELM_CHECK;
                    break;
                case MODE_ELM_DATA_REQUESTED:
                    if (ecuElmBlock) {
                        // The block is in place before the mode says it was received.
                        link.block.header = *ecuElmBlock;
                        session.mode = MODE_ELM_DATA_RECEIVED;
                    }
                    break;
                default: break;
            }
        });
    }

    // The procedure is reset before the mode is set, so the first step finds it at phase 0.
    void start(Mode code, bool fromMenu, std::int32_t elmStatus) {
        record.update([&](InstallationRecord& r) { r.setTestStatus(TEST_INDEX_ELM, elmStatus); });
        controls.setMenuItemChecked(code == MODE_ELM_RUN ? menu_item::RunElm : menu_item::CheckElm, true);
        elm.Reset(fromMenu);
        session.mode = code;
    }

    /// Steps the procedure while `mode` holds `code`, each record made by the model for the
    /// phase and the record's place in it. The records taken in each phase.
    std::vector<int> run(Mode code, const SensorModel& model, int limit = 2000) {
        // One counter per phase, with a new one pushed whenever a step changes the phase. The loop
        // ends when the mode leaves code or after limit records.
        std::vector<int> perPhase{0};
        for (int n = 0; n < limit && session.mode == code; ++n) {
            const UdsDataRecord r = model.record(elm.phase(), perPhase.back());
            const int phaseBefore = elm.phase();
            // The record is built from the phase before the step, so the record that ends a phase
            // is counted in that phase.
            code == MODE_ELM_RUN ? elm.RunStep(r) : elm.CheckStep(r);
            ++perPhase.back();
            if (elm.phase() != phaseBefore) perPhase.push_back(0);
        }
        return perPhase;
    }

    std::int32_t elmStatus() const { return record.snapshot().testStatus[TEST_INDEX_ELM]; }
    int sent(const std::string& command) const {
        const auto written = device.written();
        // Counts whole writes equal to the command plus a newline; a command sharing a write with
        // other text is not counted.
        return static_cast<int>(std::count(written.begin(), written.end(), command + "\n"));
    }
    // Calls back(), so the view must have shown at least one status.
    std::string lastStatus() const { return view.statusMessages().back(); }

    fakes::FakePlatform fake;
    fakes::FakeSerialDevice device;
    fakes::RecordingStatusView view;
    fakes::MemoryControls controls;
    SessionState session;
    // Members are built in declaration order, so the link, record and files exist before elm takes
    // references into them.
    EcuLink link{EcuLinkServices{device, session, fake.dialogs, view, fake.clock, fake.debug}};
    SharedInstallationRecord record;
    InstallationFiles files{record, fake.dialogs, fake.files, fake.clock, fake.debug};
    ElmProcedure elm{ElmContext{record, files, session, view, controls, link.commands, link.state, link.block,
                                fake.dialogs, fake.clock, fake.debug}};
    bool acknowledgeUdsOn = true;
    // This stays empty unless a test sets it; when set, a data request is answered with this
    // block.
    std::optional<EcuElmData> ecuElmBlock;
    std::function<void()> onWait;
};

TEST_F(ElmProcedureTest, RunByTheButtonRestartsSixTimesAndPasses) {
    start(MODE_ELM_RUN, false, TEST_IN_PROGRESS);
    // 61 records, four phases of two records before the third capture and 36 from it, 2 + 61,
    // then the three captures of the last restart.
    EXPECT_EQ(run(MODE_ELM_RUN, SensorModel{}), (std::vector<int>{61, 38, 38, 38, 38, 63, 3}));
    EXPECT_EQ(session.mode, MODE_IDLE);
    // Started by the button with the test in progress, a pass sets the status to success.
    EXPECT_EQ(elmStatus(), TEST_SUCCESS);
    // One UDSOFF and one UDSON go out for each of the six restarts.
    EXPECT_EQ(sent("UDSOFF"), 6);
    EXPECT_EQ(sent("UDSON"), 6);
    EXPECT_EQ(lastStatus(), "ELM activation complete.\n\nPercentage complete = 100%");
    EXPECT_EQ(view.statusMessages().front(), "ELM Mode. Waiting for UDS Data...");
    const auto statuses = view.statusMessages();
    // Each restart reports its progress; these are the values shown before the final 100%.
    for (int percent : {0, 16, 32, 48, 64, 80}) {
        const std::string text = "Running ELM...\n\nPercentage complete = " + std::to_string(percent) + "%";
        EXPECT_NE(std::find(statuses.begin(), statuses.end(), text), statuses.end()) << percent;
    }
    // The menu item that start checked is cleared at the end.
    EXPECT_FALSE(controls.menuItem(menu_item::RunElm).checked);
    ASSERT_EQ(fake.dialogs.boxCaptions(), std::vector<std::string>{"ELM complete"});
    EXPECT_NE(fake.dialogs.boxes()[0].text.find("Sensor5: ELM activated at 40 cm and 80 cm.\n"), std::string::npos);
    // Only five sensors are fitted, so the summary stops at Sensor5.
    EXPECT_EQ(fake.dialogs.boxes()[0].text.find("Sensor6"), std::string::npos);
    // The run saves the installation file at the path set in the constructor.
    EXPECT_TRUE(fake.files.file("/home/fitter/Documents/a.nif").has_value());
}

TEST_F(ElmProcedureTest, TheStatusAndTheClearanceAdviceFollowHowItWasStarted) {
    const struct {
        bool fromMenu;
        std::int32_t statusBefore, clearance, statusAfter;
        std::vector<std::string> boxes;
    } cases[] = {
        {false, TEST_IN_PROGRESS, TEST_SKIPPED, TEST_SUCCESS, {"ELM complete", "Sensor Clearance Test Advisory"}},
        {false, TEST_IN_PROGRESS, TEST_SUCCESS, TEST_SUCCESS, {"ELM complete"}},
        {true, TEST_NOT_DONE, TEST_SKIPPED, TEST_NOT_DONE, {"ELM complete"}},
        {true, TEST_SKIPPED, TEST_NOT_DONE, TEST_SKIPPED, {"ELM complete"}},
    };
    // Each case gets its own dialogs and procedure but shares the record and session. A menu start
    // leaves the stored status as it was. The clearance advisory appears only for a button run
    // whose clearance test was skipped.
    for (const auto& c : cases) {
        fakes::FakeDialogs dialogs;
        ElmProcedure procedure{ElmContext{record, files, session, view, controls, link.commands, link.state,
                                          link.block, dialogs, fake.clock, fake.debug}};
        record.update([&](InstallationRecord& r) {
            r.setTestStatus(TEST_INDEX_CLEARANCE, c.clearance);
            r.setTestStatus(TEST_INDEX_ELM, c.statusBefore);
        });
        procedure.Reset(c.fromMenu);
        session.mode = MODE_ELM_RUN;
        std::vector<int> perPhase{0};
        for (int n = 0; n < 400 && session.mode == MODE_ELM_RUN; ++n) {
            const int phase = procedure.phase();
            // perPhase.back()++ passes the place before incrementing it, as run does.
            procedure.RunStep(SensorModel{}.record(phase, perPhase.back()++));
            if (procedure.phase() != phase) perPhase.push_back(0);
        }
        EXPECT_EQ(elmStatus(), c.statusAfter) << c.fromMenu << " " << c.clearance;
        EXPECT_EQ(dialogs.boxCaptions(), c.boxes) << c.fromMenu << " " << c.clearance;
    }
}

TEST_F(ElmProcedureTest, FailuresEndWithTheirTextAndLeaveTheTestNotDone) {
    SensorModel late;
    late.lateSensor = 5;  // reads 253 at the very first record, then answers
    SensorModel counterOff;
    // Restart 3 reports a counter one higher than the model's other restarts.
    counterOff.counterOffAt = 3;
    const struct {
        const char* name;
        SensorModel model;
        bool acknowledge;
        const char* text;
        int restarts;
    } cases[] = {
        {"late sensor", late, true,
         "ELM failed. Sensors changed.\nOriginal sensor IDs: 1 2 3 4 \nCurrent sensor IDs: 1 2 3 4 5 \n", 1},
        {"counter off", counterOff, true,
         "ELM failed. Environment changed.\nSensor ID: 1\nRestart: 3\nActivation counter: 143\n", 3},
        {"no acknowledgement", SensorModel{}, false, "ELM failed. System not responding.", 0},
    };
    for (const auto& c : cases) {
        acknowledgeUdsOn = c.acknowledge;
        start(MODE_ELM_RUN, false, TEST_IN_PROGRESS);
        (void)run(MODE_ELM_RUN, c.model);
        EXPECT_EQ(lastStatus(), c.text) << c.name;
        // This is the phase at failure: the late sensor fails at restart 1 and the counter at
        // restart 3. Without acknowledgement, no restart is counted.
        EXPECT_EQ(elm.phase(), c.restarts) << c.name;
        EXPECT_EQ(session.mode, MODE_IDLE) << c.name;
        EXPECT_EQ(elmStatus(), TEST_NOT_DONE) << c.name;
        EXPECT_FALSE(controls.menuItem(menu_item::RunElm).checked) << c.name;
    }
    // Failures report only through the status text, and no case opened a box.
    EXPECT_TRUE(fake.dialogs.boxes().empty());
}

TEST_F(ElmProcedureTest, CheckListsTheSensorsAndTheStateRecordedOnTheEcu) {
    EcuElmData none;
    none.fill(0xFF);
    EcuElmData recorded = none;
    // Only bytes 1 and 17 differ from the all-0xFF block; the expected summary then lists Sensor2.
    recorded[1] = 150, recorded[17] = 150;
    for (const auto& [data, ending] : {std::pair{none, std::string("\nNo ELM data found on the algorithm ECU.\n")},
                                       std::pair{recorded, std::string("\nELM state recorded on the algorithm ECU is "
                                                                       "as follows:\n\nSensor2: No ELM positions "
                                                                       "activated.\n")}}) {
        fakes::FakeDialogs dialogs;
        ElmProcedure check{ElmContext{record, files, session, view, controls, link.commands, link.state,
                                      link.block, dialogs, fake.clock, fake.debug}};
        ecuElmBlock = data;
        check.Reset(false);
        session.mode = MODE_ELM_CHECK;
        std::vector<int> perPhase{0};
        for (int n = 0; n < 200 && session.mode == MODE_ELM_CHECK; ++n) {
            const int phase = check.phase();
            // Two fitted sensors. A check does one restart: 61 records, then 3 captures.
            check.CheckStep(SensorModel{2}.record(phase, perPhase.back()++));
            if (check.phase() != phase) perPhase.push_back(0);
        }
        EXPECT_EQ(perPhase, (std::vector<int>{61, 3}));
        EXPECT_EQ(session.mode, MODE_IDLE);
        // Binary reception is off again once the check ends.
        EXPECT_FALSE(link.state.binaryMode);
        ASSERT_EQ(dialogs.boxes().size(), 1u);
        EXPECT_EQ(dialogs.boxes()[0].text,
                  "ELM current state as follows:\n\nSensor1: ELM activated at 40 cm and 80 cm.\n"
                  "Sensor2: ELM activated at 40 cm and 80 cm.\n" +
                      ending);
    }
    // One GETELM goes out per check.
    EXPECT_EQ(sent("GETELM"), 2);
    EXPECT_EQ(sent("UDSOFF"), 2 + 2);  // a restart and a stop of the streaming for each check
    EXPECT_EQ(lastStatus(), "ELM check complete.\n");
}

TEST_F(ElmProcedureTest, CheckWithoutAnElmBlockKeepsTheDataItHadAndResumesTextReception) {
    // ecuElmBlock is never set here, so the data request is never answered and the check times
    // out.
    start(MODE_ELM_CHECK, false, TEST_SUCCESS);
    (void)run(MODE_ELM_CHECK, SensorModel{1});
    EXPECT_FALSE(link.state.binaryMode) << "the listening thread would take every later line for a block";
    const auto lines = fake.debug.lines();
    EXPECT_NE(std::find(lines.begin(), lines.end(), "Timed out waiting for ELM data"), lines.end());
    ASSERT_EQ(fake.dialogs.boxes().size(), 1u);
    EXPECT_NE(fake.dialogs.boxes()[0].text.find("No ELM data found on the algorithm ECU."), std::string::npos);
    // A check leaves the ELM status as it found it.
    EXPECT_EQ(elmStatus(), TEST_SUCCESS);
}

TEST_F(ElmProcedureTest, AStopDuringARestartIsNotUndoneByTheRestart) {
    start(MODE_ELM_RUN, false, TEST_IN_PROGRESS);
    // The fitter stops while the restart pauses between "UDSOFF" and "UDSON".
    onWait = [this] {
        // On the wait after UDSOFF is acknowledged, this sets the mode to idle, standing for the
        // fitter's stop.
        if (session.mode == MODE_UDS_OFF_ACKNOWLEDGED) session.mode = MODE_IDLE;
    };
    (void)run(MODE_ELM_RUN, SensorModel{});
    EXPECT_EQ(session.mode, MODE_IDLE);
    // Stopped within the first restart, so no restart is counted.
    EXPECT_EQ(elm.phase(), 0);
    EXPECT_EQ(sent("UDSON"), 1) << "the live data goes on";
    EXPECT_EQ(lastStatus(), "Running ELM...\n\nPercentage complete = 0%");
    // The virtual clock slept less than 3000 ms in all, so the waiting ended soon after the mode
    // went idle.
    EXPECT_LT(fake.clock.sleptMs(), 3000);
}

}  // namespace
}  // namespace oriel
