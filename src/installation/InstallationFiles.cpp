/*
 * Moves the shared installation record to and from its vehicle, sensor and installation files.
 * Writers take a snapshot, build the text from that copy and replace the file with
 * saveFileAtomically. Readers fetch and check the file first, which is where any box appears, and
 * only then parse it inside update(). The record's lock is therefore never held during file access
 * or a dialog. Every save result passes through traced before the caller sees it.
 */
#include "installation/InstallationFiles.h"

#include <mutex>

#include "installation/FileNames.h"
#include "installation/FileWarnings.h"
#include "installation/SensorFileFormat.h"
#include "installation/VehicleFileFormat.h"
#include "platform/AtomicFileSave.h"

namespace oriel {

// A failed FileResult converts to false, so any failed save picks the second text.
const char* installationSaveText(const FileResult& saved) {
    return saved ? kInstallationFileSaved : kInstallationFileNotSaved;
}

FileResult InstallationFiles::traced(FileResult result) {
    if (!result) debug_.trace(TraceKind::Failure, result.reason());
    return result;
}

FileResult InstallationFiles::writeVehicleFile(const std::string& path) {
    return traced(saveFileAtomically(files_, path, vehicleFileText(record_.snapshot(), path)));
}

FileResult InstallationFiles::writeSensorFile(const std::string& path) {
    return traced(saveFileAtomically(files_, path, sensorFileText(record_.snapshot(), path)));
}

bool InstallationFiles::readVehicleFile(const std::string& path, bool quiet) {
    return readDataFile(path, quiet, FileType::Vehicle, kVehicleFileMaxBytes, parseVehicleText);
}

bool InstallationFiles::readSensorFile(const std::string& path, bool quiet) {
    return readDataFile(path, quiet, FileType::Sensor, kSensorFileMaxBytes, parseSensorText);
}

bool InstallationFiles::readDataFile(const std::string& path, bool quiet, FileType type,
                                     std::size_t maxBytes, Parser parse) {
    // The file is read outside the record's lock because readWholeFile is given the dialogs and
    // may show a box; when it yields nothing the record is left untouched.
    const auto content = readWholeFile(dialogs_, files_, withDefaultExtension(path, type), maxBytes, quiet);
    if (!content) return false;
    // Only the parse runs under the lock, and the parser decides which fields it clears first and
    // which it keeps.
    record_.update([&](InstallationRecord& record) { parse(*content, record); });
    return true;
}

FileResult InstallationFiles::saveInstallationFile() {
    // Held from the snapshot to the rename, so that the last save to finish holds the latest data.
    std::lock_guard saving(record_.saveMutex());
    const InstallationRecord snapshot = record_.snapshot();
    // The text comes from the copy, so a field another thread changes after the snapshot waits for
    // the next save.
    const std::string text = installationFileText(snapshot, clock_.systemTimeAsFileTime());
    // A file the reader would refuse must not replace one it accepts: the fitter would lose the
    // whole installation at the next start.
    if (text.size() > kInstallationFileMaxBytes || !parseInstallationContent(text)) {
        return traced(FileResult::failed("installation file " + snapshot.installationFilePath +
                                         ": its content would not read back (" + std::to_string(text.size()) +
                                         " bytes); the file on disk is kept"));
    }
    return traced(saveFileAtomically(files_, snapshot.installationFilePath, text));
}

std::optional<std::pair<std::string, InstallationFileData>> InstallationFiles::readVerified(
    const std::string& path) {
    // Passing false here means an empty or too large installation file always gets its box.
    auto content = readWholeFile(dialogs_, files_, path, kInstallationFileMaxBytes, false);
    if (!content) return std::nullopt;
    auto data = parseInstallationContent(*content);
    if (!data) {
        showWarningBox(dialogs_, kInstallationFileErrorCaption, kInstallationFileCorrupt);
        return std::nullopt;
    }
    // The raw text is kept beside the parsed data: readInstallationFile hands back the text, and
    // loadInstallationFile applies the data.
    return std::pair{std::move(*content), std::move(*data)};
}

std::string InstallationFiles::readInstallationFile(const std::string& path) {
    auto verified = readVerified(path);
    // Callers can tell a failure only by comparing the result with kInstallationReadFailed.
    return verified ? std::move(verified->first) : std::string(kInstallationReadFailed);
}

bool InstallationFiles::loadInstallationFile() {
    // The path is copied under the lock, and the file is read after the lock is released because
    // readVerified may show a box.
    const std::string path = record_.read([](const InstallationRecord& record) { return record.installationFilePath; });
    const auto verified = readVerified(path);
    // One update covers both outcomes, so other threads see either the applied file or the reset
    // statuses, never a half-applied record.
    record_.update([&](InstallationRecord& record) {
        if (verified) {
            applyInstallationData(verified->second, record);
        } else {
            record.discardStatuses();
        }
    });
    return verified.has_value();
}

}  // namespace oriel
