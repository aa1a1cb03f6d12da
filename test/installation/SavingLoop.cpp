// A helper program for the crash-safety test: saves the vehicle, sensor and installation files
// of one generation after another into a folder, through the POSIX file system, until it is
// killed. After each save has returned it prints "<file> <generation>", so that its killer
// knows which content is already on the disk.
//
// Usage: installation-saving-loop <folder> <first generation>

#include <cstdlib>
#include <iostream>
#include <string>

#include "SavedGeneration.h"
#include "fakes/FakeDialogs.h"
#include "installation/InstallationFiles.h"
#include "platform/posix/PosixFileSystem.h"
#include "platform/posix/StderrDebugOutput.h"
#include "platform/posix/SystemClock.h"

namespace {

/// Prints the saved file and its generation, or ends the program when the save failed.
void report(const oriel::FileResult& saved, const char* file, int generation) {
    if (!saved) {
        std::cerr << "saving " << file << " " << generation << " failed: " << saved.reason() << std::endl;
        std::exit(EXIT_FAILURE);
    }
    std::cout << file << ' ' << generation << std::endl;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: installation-saving-loop <folder> <first generation>" << std::endl;
        return EXIT_FAILURE;
    }
    const std::string folder = argv[1];
    const int first = std::atoi(argv[2]);

    oriel::PosixFileSystem files;
    oriel::SystemClock clock;
    oriel::StderrDebugOutput debug(true);
    // Saving shows no box; the dialogs are there because the files' owner asks for them.
    oriel::fakes::FakeDialogs dialogs;
    oriel::SharedInstallationRecord record;
    oriel::InstallationFiles installationFiles(record, dialogs, files, clock, debug);

    const std::string vehiclePath = folder + "/" + oriel::crash::kVehicleFileName;
    const std::string sensorPath = folder + "/" + oriel::crash::kSensorFileName;
    const std::string installationPath = folder + "/" + oriel::crash::kInstallationFileName;
    for (int generation = first;; ++generation) {
        record.update([&](oriel::InstallationRecord& r) {
            r = oriel::crash::recordOfGeneration(generation, installationPath);
        });
        report(installationFiles.writeVehicleFile(vehiclePath), "vehicle", generation);
        report(installationFiles.writeSensorFile(sensorPath), "sensor", generation);
        report(installationFiles.saveInstallationFile(), "installation", generation);
    }
}
