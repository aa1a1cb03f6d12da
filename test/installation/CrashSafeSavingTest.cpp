// Kills a program that saves the vehicle, sensor and installation files over and over, at random
// moments, and checks after every kill that each file is the whole content of the last save that
// returned or of the save under way, and that it loads.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <iostream>
#include <optional>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <thread>

#include "SavedGeneration.h"
#include "fakes/FakeDialogs.h"
#include "fakes/FakePlatform.h"
#include "installation/InstallationFileFormat.h"
#include "installation/InstallationFiles.h"
#include "installation/SensorFileFormat.h"
#include "installation/VehicleFileFormat.h"
#include "platform/AtomicFileSave.h"
#include "platform/posix/ChildProcess.h"
#include "platform/posix/PosixFileSystem.h"
#include "platform/posix/SystemClock.h"

namespace oriel {
namespace {

namespace fs = std::filesystem;

constexpr int kKills = 300;
/// The kills fall anywhere in the first this many microseconds of a run: a run saves some tens of
/// files in that time, so most kills land inside a save, at every step of it.
constexpr int kLongestRunUs = 40000;

enum class SavedFile { Vehicle, Sensor, Installation };
constexpr std::array kSavedFiles = {SavedFile::Vehicle, SavedFile::Sensor, SavedFile::Installation};

const char* reportName(SavedFile file) {
    switch (file) {
        case SavedFile::Vehicle: return "vehicle";
        case SavedFile::Sensor: return "sensor";
        case SavedFile::Installation: return "installation";
    }
    return "";
}

const char* fileName(SavedFile file) {
    switch (file) {
        case SavedFile::Vehicle: return crash::kVehicleFileName;
        case SavedFile::Sensor: return crash::kSensorFileName;
        case SavedFile::Installation: return crash::kInstallationFileName;
    }
    return "";
}

class CrashSafeSavingTest : public ::testing::Test {
protected:
    void SetUp() override {
        folder = fs::temp_directory_path() /
                 ("oriel-crash-" + std::to_string(std::chrono::steady_clock::now().time_since_epoch().count()));
        fs::create_directories(folder);
    }
    void TearDown() override { fs::remove_all(folder); }

    std::string pathOf(SavedFile file) const { return (folder / fileName(file)).string(); }

    /// The whole content `file` has after a save of `generation`; for the installation file the
    /// save time is taken from `content`, the rest must match byte for byte.
    std::optional<std::string> wholeContent(SavedFile file, int generation, const std::string& content) const {
        const InstallationRecord record = crash::recordOfGeneration(generation, pathOf(SavedFile::Installation));
        switch (file) {
            case SavedFile::Vehicle: return vehicleFileText(record, pathOf(file));
            case SavedFile::Sensor: return sensorFileText(record, pathOf(file));
            case SavedFile::Installation: {
                const auto data = parseInstallationContent(content);
                if (!data) return std::nullopt;
                const std::uint64_t savedAt = std::uint64_t{data->installTimeHigh} << 32 | data->installTimeLow;
                return installationFileText(record, savedAt);
            }
        }
        return std::nullopt;
    }

    /// Which of `candidates` the file on disk is, whole; nothing when it is missing or none.
    std::optional<int> generationOnDisk(SavedFile file, std::initializer_list<int> candidates) {
        const auto content = disk.readFile(pathOf(file), 1 << 16);
        if (!content) return std::nullopt;
        for (const int generation : candidates) {
            if (wholeContent(file, generation, *content) == *content) return generation;
        }
        ADD_FAILURE() << fileName(file) << " is neither generation's whole content:\n" << *content;
        return std::nullopt;
    }

    /// Loads the three files the way the tool does: each must load without a box.
    void expectAllLoad() {
        fakes::FakeDialogs dialogs;
        fakes::FakeDebugOutput debug;
        SystemClock clock;
        SharedInstallationRecord record;
        record.update([&](InstallationRecord& r) { r.installationFilePath = pathOf(SavedFile::Installation); });
        InstallationFiles io(record, dialogs, disk, clock, debug);
        EXPECT_TRUE(io.readVehicleFile(pathOf(SavedFile::Vehicle), false));
        EXPECT_TRUE(io.readSensorFile(pathOf(SavedFile::Sensor), false));
        EXPECT_TRUE(io.loadInstallationFile());
        EXPECT_TRUE(dialogs.boxes().empty()) << dialogs.boxes().front().text;
    }

    /// Only the three files and the temporaries of saves under way lie in the folder.
    void expectNoStrayFiles() {
        std::set<std::string> expected;
        for (const SavedFile file : kSavedFiles) {
            expected.insert(fileName(file));
            expected.insert(fs::path(temporaryPathFor(pathOf(file))).filename().string());
        }
        for (const auto& entry : fs::directory_iterator(folder)) {
            EXPECT_TRUE(expected.count(entry.path().filename().string())) << "stray file " << entry.path();
        }
    }

    bool savesInterrupted() const {
        return std::any_of(kSavedFiles.begin(), kSavedFiles.end(),
                           [&](SavedFile file) { return fs::exists(temporaryPathFor(pathOf(file))); });
    }

    fs::path folder;
    PosixFileSystem disk;
};

TEST_F(CrashSafeSavingTest, EveryFileIsTheWholeOldOrTheWholeNewContentAfterEachKill) {
    const unsigned seed = std::random_device{}();
    SCOPED_TRACE("seed " + std::to_string(seed));
    std::mt19937 random(seed);
    std::uniform_int_distribution<int> runLengthUs(0, kLongestRunUs);

    // The generation each file holds on disk, as found after the last kill; none before the first save.
    std::array<std::optional<int>, kSavedFiles.size()> onDisk{};
    int firstGeneration = 0;
    int interruptedKills = 0;
    int savesReturned = 0;

    for (int kill = 0; kill < kKills; ++kill) {
        SCOPED_TRACE("kill " + std::to_string(kill) + ", first generation " + std::to_string(firstGeneration));
        auto saver = ChildProcess::Start({SAVING_LOOP_PATH, folder.string(), std::to_string(firstGeneration)});
        ASSERT_NE(saver, nullptr);
        std::this_thread::sleep_for(std::chrono::microseconds(runLengthUs(random)));
        saver->Kill();

        // The last generation of each file whose save had returned.
        std::array<std::optional<int>, kSavedFiles.size()> lastReturned{};
        while (const auto line = saver->ReadLine(5000)) {
            std::istringstream words(*line);
            std::string name;
            int generation = -1;
            words >> name >> generation;
            const auto file = std::find_if(kSavedFiles.begin(), kSavedFiles.end(),
                                           [&](SavedFile f) { return name == reportName(f); });
            ASSERT_NE(file, kSavedFiles.end()) << "the saving loop said: " << *line;
            lastReturned[static_cast<std::size_t>(file - kSavedFiles.begin())] = generation;
            ++savesReturned;
        }

        interruptedKills += savesInterrupted() ? 1 : 0;
        for (std::size_t i = 0; i < kSavedFiles.size(); ++i) {
            const SavedFile file = kSavedFiles[i];
            // The old content is the last save that returned (in this run or an earlier one); the
            // new one is the save that may have been under way when the kill came.
            const std::optional<int> old = lastReturned[i] ? lastReturned[i] : onDisk[i];
            const int under = lastReturned[i] ? *lastReturned[i] + 1 : firstGeneration;
            const std::optional<int> found =
                old ? generationOnDisk(file, {*old, under}) : generationOnDisk(file, {under});
            if (!found) {
                // Missing is whole only while no save of the file has ever returned.
                ASSERT_FALSE(old) << fileName(file) << " is gone or broken";
            }
            onDisk[i] = found;
        }
        if (std::all_of(onDisk.begin(), onDisk.end(), [](const auto& g) { return g.has_value(); })) {
            expectAllLoad();
        }
        expectNoStrayFiles();
        if (HasFailure()) return;

        int newest = firstGeneration - 1;
        for (const auto& generation : onDisk) newest = std::max(newest, generation.value_or(newest));
        firstGeneration = newest + 1;
    }

    std::cout << kKills << " kills, " << interruptedKills << " of them with a save under way, " << savesReturned
              << " saves returned, last generation " << firstGeneration - 1 << "; no file was ever found broken"
              << std::endl;
    RecordProperty("kills", kKills);
    RecordProperty("killsDuringASave", interruptedKills);
}

}  // namespace
}  // namespace oriel
