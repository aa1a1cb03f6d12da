// A record, the fakes and an installation-files folder for the file tests.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "fakes/FakeDialogs.h"
#include "fakes/FakePlatform.h"
#include "fakes/MemoryFileSystem.h"
#include "fakes/VirtualClock.h"
#include "installation/InstallationFiles.h"

namespace oriel {

class InstallationFilesFixture : public ::testing::Test {
protected:
    // Every test starts with this folder present in the memory file system; inFolder joins a name
    // onto it with a slash, so inFolder("truck.nvc") gives ".../Installation Files/truck.nvc".
    static constexpr const char* kFolder = "/home/fitter/Documents/Oriel Vantage/Installation Files";

    void SetUp() override { files.putFolder(kFolder); }

    static std::string inFolder(const std::string& name) { return std::string(kFolder) + "/" + name; }

    InstallationRecord snapshot() const { return record.snapshot(); }

    /// The text of every box shown, in order.
    std::vector<std::string> boxTexts() const {
        std::vector<std::string> texts;
        // Each entry has the form "caption: text", which is the form the error-box tests compare
        // against.
        for (const auto& box : dialogs.boxes()) texts.push_back(box.caption + ": " + box.text);
        return texts;
    }

    fakes::MemoryFileSystem files;
    fakes::FakeDialogs dialogs;
    fakes::VirtualClock clock;
    SharedInstallationRecord record;
    fakes::FakeDebugOutput debug;
    // Declared last because members are initialised in declaration order, so the record, dialogs,
    // files, clock and debug output it is given already exist when it is built.
    InstallationFiles io{record, dialogs, files, clock, debug};
};

}  // namespace oriel
