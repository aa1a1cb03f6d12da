#include "installation/FileWarnings.h"

namespace oriel {

void showWarningBox(Dialogs& dialogs, std::string_view caption, std::string_view text) {
    MessageBoxRequest request;
    request.caption = std::string(caption);
    request.text = std::string(text);
    request.buttons = MessageButtons::Ok;
    request.icon = MessageIcon::Warning;
    (void)dialogs.showMessageBox(request);
}

void showDataNotLoaded(Dialogs& dialogs, bool vehicleData) {
    showWarningBox(dialogs, kErrorLoadingDataCaption,
                   vehicleData ? kVehicleDataNotLoaded : kSensorDataNotLoaded);
}

std::optional<std::string> readWholeFile(Dialogs& dialogs, FileSystem& files, const std::string& path,
                                         std::size_t maxBytes, bool quiet) {
    // One byte more than allowed tells a file that is too large from one that just fits,
    // without a separate size query that could disagree with the read.
    std::optional<std::string> content = files.readFile(path, maxBytes + 1);
    if (!content) {
        showWarningBox(dialogs, kFileWarningCaption, kCouldNotOpenFile);
        return std::nullopt;
    }
    if (content->empty() || content->size() > maxBytes) {
        if (!quiet) {
            showWarningBox(dialogs, kFileWarningCaption,
                           content->empty() ? kInputFileEmpty : kInputFileTooLarge);
        }
        return std::nullopt;
    }
    return content;
}

}  // namespace oriel
