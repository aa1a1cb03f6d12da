// Fetching one of the ECU's records from the Comms menu: the request, the wait for the block
// that answers it, and the block saved as its CSV and text reports.
#pragma once

#include <cstdint>

#include "installation/SharedInstallationRecord.h"
#include "link/EcuLink.h"
#include "reports/ReportContext.h"
#include "view/StatusView.h"

namespace oriel {

/// The three records the ECU hands over in bulk.
enum class EcuData { Configuration, InstallationLog, ErrorLog };

/// How one record is asked for and recognised.
struct EcuDataRequest {
    const char* label;    ///< in the status texts: "ECU configuration", "installation log", "error log"
    const char* command;  ///< "getcfg", "flget", "logerr"
    std::int32_t waitingMode;
    std::int32_t receivedMode;
};

const EcuDataRequest& requestOf(EcuData data);

/// How a fetch ended; the fitter has been told in the status area either way.
enum class FetchOutcome {
    Saved,                ///< both report files written
    NotSaved,             ///< the block came but its reports were not (both) written
    NoAnswer,             ///< no whole block within 31 polls of 100 ms
    StreamingNotStopped,  ///< the live data could not be paused, so nothing was asked for
};

struct EcuDataFetchServices {
    EcuLink& link;
    /// The ECU's serial number, firmware version and boot count printed with the configuration.
    SharedInstallationRecord& record;
    StatusView& view;
    /// Where the reports go; its clock also paces the waits.
    ReportContext reports;
};

class EcuDataFetch {
public:
    explicit EcuDataFetch(const EcuDataFetchServices& services) : services_(services) {}

    /// On the user-interface thread: stops the live data, sends the request, polls `mode` every
    /// 100 ms (31 times at most; the window keeps painting) for the block, saves it, and in
    /// every case after the request leaves block mode, sets `mode` 39, refreshes the controls
    /// and restarts the live data.
    FetchOutcome FetchEcuData(EcuData data);

private:
    bool awaitBlock(std::int32_t receivedMode);
    FetchOutcome save(EcuData data, const EcuDataRequest& request);

    EcuDataFetchServices services_;
};

}  // namespace oriel
