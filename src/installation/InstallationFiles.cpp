#include "installation/InstallationFiles.h"

#include <mutex>

#include "installation/FileWarnings.h"
#include "installation/SensorFileFormat.h"
#include "installation/VehicleFileFormat.h"
#include "platform/AtomicFileSave.h"

namespace oriel {

namespace {

/// The path with `extension` added when its file name has no dot. Only the name is looked at:
/// a dot in a folder name ("/home/j.smith/...") must not stop the extension being added.
std::string withDefaultExtension(const std::string& path, const char* extension) {
    const auto separator = path.rfind('/');
    const std::size_t nameStart = separator == std::string::npos ? 0 : separator + 1;
    if (path.find('.', nameStart) != std::string::npos) return path;
    return path + extension;
}

}  // namespace

bool InstallationFiles::writeVehicleFile(const std::string& path) {
    return saveFileAtomically(files_, path, vehicleFileText(record_.snapshot(), path));
}

bool InstallationFiles::writeSensorFile(const std::string& path) {
    return saveFileAtomically(files_, path, sensorFileText(record_.snapshot(), path));
}

bool InstallationFiles::readVehicleFile(const std::string& path, bool quiet) {
    return readDataFile(path, quiet, ".nvc", kVehicleFileMaxBytes, parseVehicleText);
}

bool InstallationFiles::readSensorFile(const std::string& path, bool quiet) {
    return readDataFile(path, quiet, ".nsc", kSensorFileMaxBytes, parseSensorText);
}

bool InstallationFiles::readDataFile(const std::string& path, bool quiet, const char* extension,
                                     std::size_t maxBytes, Parser parse) {
    const auto content = readWholeFile(dialogs_, files_, withDefaultExtension(path, extension), maxBytes, quiet);
    if (!content) return false;
    record_.update([&](InstallationRecord& record) { parse(*content, record); });
    return true;
}

std::string InstallationFiles::saveInstallationFile() {
    // Held from the snapshot to the rename, so that the last save to finish holds the latest data.
    std::lock_guard saving(record_.saveMutex());
    const InstallationRecord snapshot = record_.snapshot();
    const std::string text = installationFileText(snapshot, clock_.systemTimeAsFileTime());
    // A file the reader would refuse must not replace one it accepts: the fitter would lose the
    // whole installation at the next start.
    const bool readable = text.size() <= kInstallationFileMaxBytes && parseInstallationContent(text);
    if (!readable || !saveFileAtomically(files_, snapshot.installationFilePath, text)) {
        return kInstallationFileNotSaved;
    }
    return kInstallationFileSaved;
}

std::optional<std::pair<std::string, InstallationFileData>> InstallationFiles::readVerified(
    const std::string& path) {
    auto content = readWholeFile(dialogs_, files_, path, kInstallationFileMaxBytes, false);
    if (!content) return std::nullopt;
    auto data = parseInstallationContent(*content);
    if (!data) {
        showWarningBox(dialogs_, kInstallationFileErrorCaption, kInstallationFileCorrupt);
        return std::nullopt;
    }
    return std::pair{std::move(*content), std::move(*data)};
}

std::string InstallationFiles::readInstallationFile(const std::string& path) {
    auto verified = readVerified(path);
    return verified ? std::move(verified->first) : std::string(kInstallationReadFailed);
}

bool InstallationFiles::loadInstallationFile() {
    const std::string path = record_.read([](const InstallationRecord& record) { return record.installationFilePath; });
    const auto verified = readVerified(path);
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
