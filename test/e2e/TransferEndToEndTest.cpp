// Export to ECU and the Comms menu's fetches against ecu-sim on a pseudo-terminal: what is
// exported comes back in the fetched reports, a refused or late answer ends the export or the
// fetch as the fitter is told, and the ECU is never declared lost meanwhile.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "SimulatedEcuFixture.h"
#include "program/DataFiles.h"
#include "program/DataPaths.h"
#include "session/Mode.h"
#include "ui/TransferCommands.h"

namespace oriel {
namespace {

using namespace std::chrono_literals;

// Each test starts from a record with a three-axle vehicle, six sensors and three test results
// set, so the exported configuration and log carry known values to look for in the fetched
// reports.
class TransferEndToEndTest : public SimulatedEcuFixture {
protected:
    TransferEndToEndTest() {
        // The documents folder is put in the memory file system before the data folders are
        // created from `paths`.
        fake.files.putFolder(kDocuments);
        CreateDataFolders(paths, fake.files);
        record.update([](InstallationRecord& r) {
            r.vehicleFilePath = "Volvo FH";
            r.sensorFilePath = "six sensors";
            r.vehicleLength = 12;
            r.cabWidth = 2.5;
            r.axleCount = 3;
            // Axles at 1.5, 7.0 and 8.4 m: the configuration report expects a front pivot of 1.50,
            // a rear pivot of 7.70 (the midpoint of the two fixed axles) and a wheelbase of 6.20
            // (7.70 minus 1.50).
            r.axleDistance = {1.5, 7.0, 8.4};
            r.axleType = {AXLE_STEERING, AXLE_FIXED, AXLE_FIXED};
            r.fittingSide = FITTING_RIGHT;
            r.sensorCount = 6;
            for (std::size_t k = 0; k < 6; ++k) {
                // Sensor k sits at 0.5 + 1.5k, giving 0.5, 2.0, 3.5, 5.0, 6.5 and 8.0 m as the "X
                // Sensor Posn Raw" line expects; the last at 8.0 in a 12 m vehicle gives "Last
                // Sensor to Back (m), 4.00".
                r.sensorDistance[k] = 0.5 + 1.5 * static_cast<double>(k);
                r.sensorHeight[k] = 0.75;
            }
            // A nonzero sign is set here; the "no calibration" case below sets it to 0 and the
            // export of the configuration then fails.
            r.levelAxisSignZ = -1;
            r.setTestStatus(3, TEST_SUCCESS);   // ELM
            r.setTestStatus(4, TEST_SKIPPED);   // sensor clearance
            r.setTestStatus(5, TEST_FAILED);    // speed test
        });
    }

    /// Starts ecu-sim with `options` and connects to it as the Connect button does.
    void connect(std::vector<std::string> options = {}) {
        startSimulator(std::move(options));
        // Runs the same connect sequence as the Connect button; if it fails, the assertion ends
        // this helper before startAfresh.
        connection.ConnectSequence();
        ASSERT_TRUE(session.connected.load());
        // Whatever the connection showed or traced is left out of what the test checks next.
        startAfresh();
    }

    /// What was shown and traced so far is no longer looked at.
    void startAfresh() {
        view.clear();
        // Only counts are kept: boxes() and traced() later skip that many entries, which relies on
        // the fakes' logs only growing.
        boxesBefore_ = fake.dialogs.boxes().size();
        tracesBefore_ = fake.debug.lines().size();
    }

    /// The boxes shown since the last fresh start.
    std::vector<MessageBoxRequest> boxes() const {
        const auto all = fake.dialogs.boxes();
        // Copies the boxes after the first boxesBefore_; e.g. 3 boxes before and 5 now gives the
        // last 2.
        return {all.begin() + static_cast<std::ptrdiff_t>(boxesBefore_), all.end()};
    }

    TransferCommands commands() {
        // A new command object on each call, bound to the fixture's session, link, record and view
        // and to the fake dialogs; reports go to the memory file system under `paths`.
        return TransferCommands(TransferCommandContext{session, link, record, view, fake.dialogs,
                                                       ReportContext{paths, fake.files, clock, fake.debug}});
    }

    // An absent report reads as "(none)", so a failed expectation prints that rather than empty
    // text.
    std::string report(int index) const { return fake.files.file(paths.GetDataPath(index)).value_or("(none)"); }
    bool reported(int index, const std::string& line) const { return report(index).find(line) != std::string::npos; }

    /// Traced since the last fresh start.
    bool traced(const std::string& line) const {
        const auto lines = fake.debug.lines();
        // Searches only lines traced after tracesBefore_, and matches a whole line, not part of
        // one.
        return std::find(lines.begin() + static_cast<std::ptrdiff_t>(tracesBefore_), lines.end(), line) != lines.end();
    }

    /// The ECU was never declared lost and streams again.
    void expectStillConnectedAndStreaming() {
        const auto captions = boxCaptions();
        // Counts the lost-connection box among the boxes shown since the last fresh start only.
        EXPECT_EQ(std::count(captions.begin(), captions.end(), "ECU Connection Lost"), 0);
        EXPECT_TRUE(session.connected.load());
        EXPECT_EQ(session.mode.load(), MODE_IDLE);
        EXPECT_TRUE(link.state.superviseHeartbeat.load());
        EXPECT_FALSE(link.state.binaryMode.load());
        // Records are counted at this moment; more than three new ones within 3 s show the ECU
        // streams again, e.g. 40 before needs 44.
        const std::size_t taken = testRunner.recordsTaken();
        EXPECT_TRUE(waitFor([&] { return testRunner.recordsTaken() > taken + 3; }, 3000ms)) << "live data again";
    }

    static constexpr const char* kDocuments = "/home/fitter/Documents";
    DataPaths paths{kDocuments, "/opt/oriel"};
    std::size_t boxesBefore_ = 0;
    std::size_t tracesBefore_ = 0;
};

TEST_F(TransferEndToEndTest, WhatIsExportedComesBackInTheFetchedReports) {
    connect();
    commands().ExportToEcu();
    // A successful export shows four dotted steps before "Configuration complete."; the
    // configuration failures below show only three.
    EXPECT_EQ(view.statusMessages(), (std::vector<std::string>{
                                         "Exporting ECU configuration and installation log.",
                                         "Exporting ECU configuration and installation log..",
                                         "Exporting ECU configuration and installation log...",
                                         "Exporting ECU configuration and installation log....",
                                         "Configuration complete.",
                                     }));
    // The confirmation before the export and the success box after it; the confirmation gets its
    // default button's answer, since no answers are scripted.
    ASSERT_EQ(boxes().size(), 2u);
    EXPECT_EQ(boxes()[0].text, "This will export the ECU configuration and installation log to the ECU.");
    EXPECT_EQ(boxes()[1].text, "ECU configuration and installation log exported successfully.");
    EXPECT_TRUE(record.snapshot().configurationExported);
    // control("status") asks the simulator itself, so this checks what the ECU counted, not what
    // the program believes.
    EXPECT_NE(control("status").find("configuration exported 1 times, installation log exported 1 times"),
              std::string::npos);

    // The fetches are checked on their own, from a fresh start.
    startAfresh();
    commands().GetConfig();
    commands().GetInstallationLog();
    EXPECT_EQ(view.statusMessages(),
              (std::vector<std::string>{"Getting ECU configuration.", "Getting ECU configuration..",
                                        "Getting ECU configuration...", "Saved ECU configuration to file.",
                                        "Getting installation log.", "Getting installation log..",
                                        "Getting installation log...", "Saved installation log to file."}));
    // Lines end in CRLF; the sensor line is matched without its end, and its trailing 0.00 follows
    // the six sensors set in the fixture.
    for (const char* line : {"Vehicle Length, 12.00\r\n", "Vehicle Width (m), 2.50\r\n", "Front Pivot(m), 1.50\r\n",
                             "Rear Pivot(m), 7.70\r\n", "Wheelbase(m), 6.20\r\n", "No of sensors, 6\r\n",
                             "X Sensor Posn Raw(m), 0.50, 2.00, 3.50, 5.00, 6.50, 8.00, 0.00",
                             "ECU Serial Number, 1234\r\n", "Lev1 Cal Z, -1\r\n",
                             "Installation Side, Right-hand installation\r\n"}) {
        EXPECT_TRUE(reported(PATH_ECU_CONFIG_CSV, line)) << line << report(PATH_ECU_CONFIG_CSV);
    }
    // The vehicle and sensor file names and the three test statuses come from the record set in
    // the fixture.
    for (const char* line : {"Installation File name, a\r\n", "Vehicle File name, Volvo FH\r\n",
                             "Sensor File name, six sensors\r\n", "ECU Version, 1.06\r\n",
                             "ELM Status, TEST_SUCCESS\r\n", "Sensor Clearance Status, TEST_SKIPPED\r\n",
                             "Speed Test Status, TEST_FAILED\r\n", "Last Sensor to Back (m), 4.00\r\n"}) {
        EXPECT_TRUE(reported(PATH_INSTALLATION_LOG_CSV, line)) << line << report(PATH_INSTALLATION_LOG_CSV);
    }
    // The text reports hold the same values, with a colon and tabs in place of the comma.
    EXPECT_TRUE(reported(PATH_ECU_CONFIG_TXT, "Rear Pivot(m):\t\t7.70\r\n"));
    EXPECT_TRUE(reported(PATH_INSTALLATION_LOG_TXT, "Vehicle File name:\t\tVolvo FH\r\n"));
    expectStillConnectedAndStreaming();
}

TEST_F(TransferEndToEndTest, ANackToTheInstallationLogStopsTheExportBeforeTheConfiguration) {
    // The simulator refuses the installation log, which is sent before the configuration.
    connect({"--fail", "nack-flset"});
    commands().ExportToEcu();
    EXPECT_EQ(view.statusMessages().back(), "Failed to export installation log. Please retry.");
    EXPECT_TRUE(traced("232"));
    EXPECT_FALSE(traced("524")) << "no configuration block was written";
    // Both counters stay at 0 on the ECU, so a refused log counts as no export at all.
    EXPECT_NE(control("status").find("configuration exported 0 times, installation log exported 0 times"),
              std::string::npos);
    EXPECT_FALSE(record.snapshot().configurationExported);
    // The one box left is the confirmation shown before the export.
    EXPECT_EQ(boxes().size(), 1u) << "no success box";
    expectStillConnectedAndStreaming();
}

// Each case spoils one value, exports, and then puts the whole record back, so the next case
// starts from the good record.
TEST_F(TransferEndToEndTest, AConfigurationThatCannotBeBuiltFailsAfterTheLogWasAccepted) {
    const struct {
        const char* name;
        void (*spoil)(InstallationRecord&);
        std::string message;
    } cases[] = {
        {"no calibration", [](InstallationRecord& r) { r.levelAxisSignZ = 0; },
         "Failed to export configuration. Please retry."},
        {"no rear pivot", [](InstallationRecord& r) { r.axleType = {AXLE_STEERING, AXLE_STEERING, AXLE_STEERING}; },
         "Failed to export configuration. Please retry. No fixed axle lies behind the front 40% of the vehicle, so "
         "the rear pivot is unknown: check the axle distances and types on the vehicle page, then export again."},
    };
    connect();
    for (const auto& c : cases) {
        const InstallationRecord before = record.snapshot();
        record.update(c.spoil);
        startAfresh();
        commands().ExportToEcu();
        EXPECT_EQ(view.statusMessages(), (std::vector<std::string>{
                                             "Exporting ECU configuration and installation log.",
                                             "Exporting ECU configuration and installation log..",
                                             "Exporting ECU configuration and installation log...",
                                             c.message,
                                         }))
            << c.name;
        EXPECT_TRUE(traced("232")) << c.name;
        EXPECT_FALSE(traced("524")) << c.name << ": nothing of the configuration was sent";
        EXPECT_FALSE(record.snapshot().configurationExported) << c.name;
        record.update([&](InstallationRecord& r) { r = before; });
    }
    // Both exports had their log accepted, hence 2, while no configuration was counted.
    EXPECT_NE(control("status").find("configuration exported 0 times, installation log exported 2 times"),
              std::string::npos);
    expectStillConnectedAndStreaming();
}

// The fetch waits long enough for an answer 2500 ms late, but not for one 3500 ms late.
TEST_F(TransferEndToEndTest, AnErrorLogAnswered2500MsLateIsSavedAnd3500MsLateIsNot) {
    connect({"--error-log", "3", "--fail", "late-transfers:2500"});
    commands().GetErrorLog();
    EXPECT_EQ(view.statusMessages().back(), "Saved error log to file.");
    EXPECT_TRUE(reported(PATH_ERROR_LOG_CSV, "# Number of rows:,3\r\n"));
    EXPECT_TRUE(reported(PATH_ERROR_LOG_TXT, "# No of rows\t3\r\n"));
    expectStillConnectedAndStreaming();

    // The simulator takes the new delay while connected and echoes the command after "ok: ".
    EXPECT_EQ(control("fail late-transfers:3500"), "ok: fail late-transfers:3500");
    startAfresh();
    commands().GetErrorLog();
    // The fetch gives up after two dotted steps and shows "Couldn't write to ECU." as its last
    // status.
    EXPECT_EQ(view.statusMessages(), (std::vector<std::string>{"Getting error log.", "Getting error log..",
                                                               "Couldn't write to ECU."}));
    // The late block, when it comes, is not taken for a block of anything else.
    std::this_thread::sleep_for(1000ms);
    // No box at all: the late block raises neither an error box nor a lost-connection box.
    EXPECT_TRUE(boxes().empty());
    expectStillConnectedAndStreaming();
}

TEST_F(TransferEndToEndTest, AnExportWhoseAnswersComeLateIsNotTakenForALostEcu) {
    // With both answers 1.9 s late the ECU sends no heartbeat for over five seconds.
    connect({"--fail", "late-transfers:1900"});
    commands().ExportToEcu();
    // The export still completes with both answers late.
    EXPECT_EQ(view.statusMessages().back(), "Configuration complete.");
    expectStillConnectedAndStreaming();
}

}  // namespace
}  // namespace oriel
