/*
 * Carries out Export to ECU in three stages: a notice box, a fixed sequence of link steps with a
 * dotted progress line, and a success box that appears only when every step succeeded. The
 * constructor builds the fetch helper and the exporter from one context, and keeps a copy for the
 * view, session and dialogs. Live streaming is stopped before anything is sent and restarted on
 * every exit path of exportRecords, whether it succeeds or fails, so the live data resumes
 * whichever step went wrong. The Get commands go straight to the fetch helper.
 */
#include "ui/TransferCommands.h"

#include <string>

#include "session/ModalOpenScope.h"

namespace oriel {

namespace {

// This is the pause between export steps. It goes through the report context's clock, so the wait
// follows that clock.
constexpr int kStepMs = 100;
constexpr const char* kExporting = "Exporting ECU configuration and installation log.";

/// The progress text with `dots` dots: one per step begun.
std::string exportProgress(int dots) {
    std::string text = kExporting;
    // kExporting already ends with a full stop, so dots=1 adds nothing and dots=4 appends three
    // more dots. Callers here pass only 1 to 4.
    text.append(static_cast<std::size_t>(dots - 1), '.');
    return text;
}

}  // namespace

// Members are built in declaration order (context_, fetch_, export_). Both helpers are built from
// the `context` parameter.
TransferCommands::TransferCommands(const TransferCommandContext& context)
    : context_(context),
      fetch_(EcuDataFetchServices{context.link, context.record, context.view, context.reports}),
      export_(context.link, context.reports.clock, context.reports.debug) {}

void TransferCommands::ExportToEcu() {
    showExportBox("This will export the ECU configuration and installation log to the ECU.");
    if (!exportRecords()) return;
    showExportBox("ECU configuration and installation log exported successfully.");
}

bool TransferCommands::exportRecords() {
    StatusView& view = context_.view;
    EcuCommands& commands = context_.link.commands;
    Clock& clock = context_.reports.clock;

    view.ShowStatusMessage(false, exportProgress(1));
    // Streaming is restarted even when the stop failed, so the live data keeps running before the
    // error is shown.
    if (!commands.StopStreaming()) {
        commands.StartStreaming();
        view.ShowStatusMessage(true, "Failed to establish communications. Please retry.");
        return false;
    }

    // The installation log goes first, then the configuration.
    view.ShowStatusMessage(false, exportProgress(2));
    // A fresh snapshot of the shared record is taken here and again for the configuration step.
    if (!export_.ExportInstallationLog(context_.record.snapshot())) {
        commands.StartStreaming();
        view.ShowStatusMessage(true, "Failed to export installation log. Please retry.");
        return false;
    }

    clock.sleepMs(kStepMs);
    view.ShowStatusMessage(false, exportProgress(3));
    const ConfigurationExport configuration = export_.ExportConfiguration(context_.record.snapshot());
    if (!configuration.accepted) {
        commands.StartStreaming();
        std::string text = "Failed to export configuration. Please retry.";
        // Retrying cannot help a configuration that has no rear pivot: the fitter is told why
        // and what to check.
        if (configuration.refusal == ConfigurationRefusal::NoRearPivotAxle) {
            // Only the rear-pivot refusal adds the advice text. Any other refusal shows only the
            // retry message.
            text += " " + std::string(configurationRefusalAdvice(configuration.refusal));
        }
        view.ShowStatusMessage(true, text);
        return false;
    }

    clock.sleepMs(kStepMs);
    // The exported flag is set only after the ECU accepted both the log and the configuration, and
    // after the second pause.
    context_.record.update([](InstallationRecord& record) { record.configurationExported = true; });
    view.ShowStatusMessage(false, exportProgress(4));
    commands.StartStreaming();
    // RefreshControls runs after the flag is set and streaming has restarted, so the controls
    // reflect the exported state.
    view.RefreshControls();
    view.ShowStatusMessage(false, "Configuration complete.");
    return true;
}

void TransferCommands::showExportBox(const char* text) {
    // The scope object holds session.modalOpen while the blocking box is up. The box's button
    // result is discarded.
    ModalOpenScope boxOpen(context_.session.modalOpen);
    (void)context_.dialogs.showMessageBox(
        {"Export To ECU", text, MessageButtons::Ok, MessageIcon::Information, 0});
}

}  // namespace oriel
