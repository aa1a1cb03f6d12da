/*
 * Builds the content of the About and ECU details dialogs of the Help menu and runs them through
 * the Dialogs interface. The About animation is a precomputed list of frames, each giving the
 * rectangles to clear and draw and a pause. The dialogs receive only this content and a callback
 * that opens a history document through the shell.
 */
#include "ui/AboutDialogs.h"

#include <cstring>

#include "program/ProgramTitle.h"

namespace oriel {

AboutDialogContent aboutDialogContent(const std::string& titleLine, int screenHeight) {
    AboutDialogContent content;
    content.titleLine = titleLine;
    // 150 frames, s = 0, 2, ..., 298, move the vehicle left two pixels a frame, from x = 400 to x
    // = 102; the extra frame below stops it at 100.
    for (int s = 0; s <= 298; s += 2) {
        AboutAnimationFrame frame;
        // The band behind the vehicle is cleared for every frame, so that the moving vehicle
        // leaves no trail of its rear edge behind it.
        frame.clear = Rect{430 - s, 170, 272, 90};
        frame.vehicle = {400 - s, 180, 200, 60};
        frame.frontWheel = {410 - s, 230, 25, 25};
        frame.rearWheel = {560 - s, 230, 25, 25};
        // For example, s = 276 waits 2 ms and s = 298 waits 24 ms; every frame up to s = 274 has
        // no pause.
        frame.waitAfterMs = s > 274 ? s - 274 : 0;  // the vehicle slows down over the last frames
        content.animation.push_back(frame);
    }
    AboutAnimationFrame last;
    last.clear = Rect{102, 170, 272, 90};
    last.vehicle = {100, 180, 200, 60};
    last.frontWheel = {110, 230, 25, 25};
    last.rearWheel = {260, 230, 25, 25};
    content.animation.push_back(last);

    content.nameBackground = {149, 190, 145, 20};
    content.name = "    Navrel";
    content.nameX = 135;
    content.nameY = 192;
    // Scaled in floating point: a screen under 1080 pixels still gets a readable name.
    content.namePixelSize = static_cast<int>(screenHeight / 1080.0 * 12);
    content.finalWaitMs = 40;
    return content;
}

std::string ecuDetailsText(const InstallationRecord& record) {
    const auto& version = record.ecuFirmwareVersion;
    // strnlen stops at the array's end, so a version that fills its array with no terminating null
    // still gives at most that many characters.
    const std::size_t versionLength = strnlen(version.data(), version.size());
    return "\n\tSerial Number:\t" + std::to_string(record.ecuSerialNumber) +
           "\n\tFirmware Ver:\t" + std::string(version.data(), versionLength) +
           "\n\tStart Counter:\t" + std::to_string(record.ecuBootCount);
}

void ShowAboutDialog(Dialogs& dialogs, Shell& shell, const DataPaths& paths,
                     const std::string& titleLine, int screenHeight) {
    AboutDialogContent content = aboutDialogContent(titleLine, screenHeight);
    const std::string history = paths.GetDataPath(PATH_SOFTWARE_HISTORY);
    // The path is copied into the callback, the shell is held by reference, and the result of
    // opening the document is discarded.
    content.openVersionHistory = [&shell, history] { (void)shell.openDocument(history); };
    dialogs.runAboutDialog(content);
}

void ShowEcuDetails(Dialogs& dialogs, Shell& shell, const DataPaths& paths,
                    const InstallationRecord& record) {
    EcuDetailsContent content;
    content.caption = "ECU Details";
    content.details = ecuDetailsText(record);
    content.versionLine = std::string("Configuration Software Version: ") + kSoftwareVersion;
    const std::string history = paths.GetDataPath(PATH_ECU_FIRMWARE_HISTORY);
    content.openVersionHistory = [&shell, history] { (void)shell.openDocument(history); };
    dialogs.runEcuDetailsDialog(content);
}

}  // namespace oriel
