// Saving and loading the installation's three kinds of file: vehicle, sensor and installation.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "installation/FileNames.h"
#include "installation/InstallationFileFormat.h"
#include "installation/SharedInstallationRecord.h"
#include "platform/Clock.h"
#include "platform/DebugOutput.h"
#include "platform/Dialogs.h"
#include "platform/FileSystem.h"

namespace oriel {

inline constexpr const char* kInstallationFileSaved = "Installation file saved succesfully.";
inline constexpr const char* kInstallationFileNotSaved = "Installation file could not be saved.";
/// What readInstallationFile returns for a file it cannot use; never a valid content, which
/// ends in eight hexadecimal digits.
inline constexpr const char* kInstallationReadFailed = "failed";

/// "Installation file saved succesfully." or "Installation file could not be saved.".
const char* installationSaveText(const FileResult& saved);

inline constexpr std::size_t kVehicleFileMaxBytes = 3072;
inline constexpr std::size_t kSensorFileMaxBytes = 2000;

/// Works on the program's one record: writers take a snapshot, readers parse the file first and
/// then update the record under its lock, so no box is ever shown while the lock is held. Every
/// save replaces its file in one step (written beside it, flushed, renamed over it): a failed or
/// interrupted save leaves the previous file whole. Boxes are shown through `dialogs`; the
/// status texts are returned for the caller to show.
class InstallationFiles {
public:
    /// A failed save traces the system's reason on `debug`.
    InstallationFiles(SharedInstallationRecord& record, Dialogs& dialogs, FileSystem& files, Clock& clock,
                      DebugOutput& debug)
        : record_(record), dialogs_(dialogs), files_(files), clock_(clock), debug_(debug) {}

    /// Writes the record's vehicle data to `path`; fails when the file could not be replaced.
    FileResult writeVehicleFile(const std::string& path);
    /// Writes the record's sensor layout to `path`; fails when the file could not be replaced.
    FileResult writeSensorFile(const std::string& path);
    /// Reads a vehicle file into the record (".nvc" is added to a file name without a dot).
    /// `quiet` keeps the "empty" and "too large" boxes back; "Could not open file." always shows.
    bool readVehicleFile(const std::string& path, bool quiet);
    /// Reads a sensor file into the record (".nsc" is added to a file name without a dot).
    bool readSensorFile(const std::string& path, bool quiet);

    /// Saves the installation file at the record's installationFilePath, stamped with the
    /// current time (installationSaveText gives the fitter's words for the result). A content
    /// the reader would refuse (more than 300 bytes, an unusable file name) is not written, so it
    /// never replaces a good file.
    FileResult saveInstallationFile();
    /// The whole verified content of an installation file, or "failed" after the box saying why.
    std::string readInstallationFile(const std::string& path);
    /// Reads the installation file at the record's installationFilePath into the record. On
    /// failure only the twelve test statuses change (to TEST_NOT_DONE).
    bool loadInstallationFile();

private:
    /// The result, its reason traced when it failed.
    FileResult traced(FileResult result);
    using Parser = void (*)(std::string_view content, InstallationRecord& record);
    bool readDataFile(const std::string& path, bool quiet, FileType type,
                      std::size_t maxBytes, Parser parse);
    /// The verified and parsed content, after the box saying why when there is none.
    std::optional<std::pair<std::string, InstallationFileData>> readVerified(const std::string& path);

    SharedInstallationRecord& record_;
    Dialogs& dialogs_;
    FileSystem& files_;
    Clock& clock_;
    DebugOutput& debug_;
};

}  // namespace oriel
