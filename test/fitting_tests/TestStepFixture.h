// One installation test's step run on records made by the test, with the fake platform and a
// recording test screen.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

#include "fakes/FakePlatform.h"
#include "fakes/FakeSerialDevice.h"
#include "fakes/RecordingStatusView.h"
#include "fakes/RecordingTestScreen.h"
#include "fitting_tests/RunningTest.h"
#include "fitting_tests/TestStep.h"
#include "installation/InstallationFiles.h"
#include "link/EcuLink.h"
#include "session/Mode.h"

namespace oriel {

class TestStepFixture : public ::testing::Test {
protected:
    static constexpr const char* kInstallationFile = "/home/fitter/Documents/Oriel Vantage/Installation Files/a.nif";

    TestStepFixture() {
        fake.files.putFolder("/home/fitter/Documents/Oriel Vantage/Installation Files");
        record.update([](InstallationRecord& r) { r.installationFilePath = kInstallationFile; });
    }

    /// The installation with `sensors` fitted and test `testIndex` in progress, `mode` = `code`.
    void startTest(int sensors, int testIndex, std::int32_t code) {
        record.update([&](InstallationRecord& r) {
            r.sensorCount = sensors;
            r.setTestStatus(testIndex, TEST_IN_PROGRESS);
        });
        session.mode = code;
        codes = {code};
    }

    /// One step of `step` on `uds`, as the runner makes it while `mode` holds one of `codes`.
    void runStep(TestStep& step, const UdsDataRecord& uds) {
        RunningTest test(services, ownership, codes);
        step.Step(uds, test);
    }

    /// A record whose sensors read `readings` (S1 first), the others 254.
    static UdsDataRecord sensors(std::initializer_list<std::int32_t> readings) {
        UdsDataRecord uds;
        uds.sensor.fill(254);
        int i = 0;
        for (const std::int32_t reading : readings) uds.sensor[i++] = reading;
        return uds;
    }

    /// A record with these trigger inputs.
    static UdsDataRecord inputs(std::int32_t left, std::int32_t right, std::int32_t reverse, std::int32_t user = 0) {
        UdsDataRecord uds;
        uds.left = left;
        uds.right = right;
        uds.reverse = reverse;
        uds.usr = user;
        return uds;
    }

    std::int32_t status(int testIndex) const {
        return record.read([&](const InstallationRecord& r) { return r.testStatus[testIndex]; });
    }
    std::int32_t storedStatus(int testIndex) const {
        return record.read([&](const InstallationRecord& r) { return r.storedTestStatus[testIndex]; });
    }
    /// The sounds played, by file name.
    std::vector<std::string> sounds() const {
        std::vector<std::string> names;
        for (const auto& path : fake.sound.played()) names.push_back(path.substr(path.rfind('/') + 1));
        return names;
    }
    bool installationSaved() const { return fake.files.file(kInstallationFile).has_value(); }

    fakes::FakePlatform fake;
    fakes::RecordingStatusView statusView;
    fakes::RecordingTestScreen screen;
    fakes::FakeSerialDevice device;
    SessionState session;
    SharedInstallationRecord record;
    InstallationFiles installationFiles{record, fake.dialogs, fake.files, fake.clock, fake.debug};
    EcuLink link{EcuLinkServices{device, session, fake.dialogs, statusView, fake.clock, fake.debug}};
    DataPaths paths{"/home/fitter/Documents", "/opt/oriel"};
    TestStepServices services{record, session, installationFiles, screen, fake.sound, paths, fake.clock, link.commands};
    TestOwnership ownership;
    std::vector<std::int32_t> codes;
};

}  // namespace oriel
