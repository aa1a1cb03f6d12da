/*
 * Fetches one record from the ECU on the user-interface thread. It pauses streaming, sets `mode`
 * to the request's waiting value, turns on block mode and sends the command. It then polls `mode`
 * until BlockHandler on the listening thread moves it to the received value. The block is written
 * as reports straight from the shared buffer, and block mode, `mode` and streaming are put back
 * whatever happened.
 */
#include "link/EcuDataFetch.h"

#include <span>
#include <string>
#include <vector>

#include "reports/ReportFiles.h"
#include "session/Mode.h"

namespace oriel {

namespace {

constexpr int kPollMs = 100;
/// About 3.1 s for the ECU to start and finish its block.
constexpr int kBlockPolls = 31;

constexpr EcuDataRequest kConfigurationRequest{"ECU configuration", "getcfg", MODE_CONFIG_REQUESTED,
                                               MODE_CONFIG_RECEIVED};
constexpr EcuDataRequest kInstallationLogRequest{"installation log", "flget", MODE_LOG_REQUESTED, MODE_LOG_RECEIVED};
constexpr EcuDataRequest kErrorLogRequest{"error log", "logerr", MODE_ERROR_LOG_REQUESTED, MODE_ERROR_LOG_RECEIVED};

}  // namespace

const EcuDataRequest& requestOf(EcuData data) {
    switch (data) {
        case EcuData::Configuration: return kConfigurationRequest;
        case EcuData::InstallationLog: return kInstallationLogRequest;
        case EcuData::ErrorLog: return kErrorLogRequest;
    }
    // Reached only for a value outside the enum, which falls back to the error log request.
    return kErrorLogRequest;
}

FetchOutcome EcuDataFetch::FetchEcuData(EcuData data) {
    const EcuDataRequest& request = requestOf(data);
    const std::string label = request.label;
    EcuLink& link = services_.link;
    StatusView& view = services_.view;

    view.ShowStatusMessage(false, "Getting " + label + ".");
    // If the stream could not be paused, it is restarted at once, so the ECU is left streaming and
    // no request is sent.
    if (!link.commands.StopStreaming()) {
        link.commands.StartStreaming();
        view.ShowStatusMessage(true, "Failed to establish communications. Please retry.");
        return FetchOutcome::StreamingNotStopped;
    }
    view.ShowStatusMessage(false, "Getting " + label + "..");

    // The waiting value and block mode are in place before the answer can arrive.
    link.session.mode = request.waitingMode;
    link.state.binaryMode = true;
    (void)link.commands.SendCommand(request.command);

    FetchOutcome outcome = FetchOutcome::NoAnswer;
    if (awaitBlock(request.receivedMode)) {
        view.ShowStatusMessage(false, "Getting " + label + "...");
        outcome = save(data, request);
    } else {
        services_.reports.debug.debugText("No " + label + " block within " + std::to_string(kBlockPolls * kPollMs) +
                                          " ms; mode " + std::to_string(link.session.mode.load()));
        view.ShowStatusMessage(true, "Couldn't write to ECU.");
    }

    link.state.binaryMode = false;
    // Leaving the received value releases the block to the listening thread; this happens only
    // after save has finished reading it.
    link.session.mode = MODE_FETCH_FINISHED;
    view.RefreshControls();
    link.commands.StartStreaming();
    return outcome;
}

bool EcuDataFetch::awaitBlock(std::int32_t receivedMode) {
    for (int poll = 0; poll < kBlockPolls; ++poll) {
        services_.reports.clock.sleepMs(kPollMs);
        // Returns on the first poll that sees the value, so a block that lands at once costs one
        // 100 ms sleep; there are at most 31 polls, about 3.1 s.
        if (services_.link.session.mode.load() == receivedMode) return true;
    }
    return false;
}

FetchOutcome EcuDataFetch::save(EcuData data, const EcuDataRequest& request) {
    // The listening thread leaves the block alone while `mode` holds the received value.
    const std::span<const std::uint8_t> payload(services_.link.block.payload);
    const ReportContext& reports = services_.reports;
    ReportResult result;
    switch (data) {
        case EcuData::Configuration:
            result = writeEcuConfigurationFiles(payload, services_.record.snapshot(), reports);
            break;
        case EcuData::InstallationLog: result = writeInstallationLogFiles(payload, reports); break;
        case EcuData::ErrorLog: result = writeErrorLogFiles(payload, reports); break;
    }
    const std::string label = request.label;
    if (result.saved()) {
        services_.view.ShowStatusMessage(false, "Saved " + label + " to file.");
        return FetchOutcome::Saved;
    }
    services_.view.ShowStatusMessage(true, "Unable to save " + label + " to file.");
    return FetchOutcome::NotSaved;
}

}  // namespace oriel
