// Sending the installation log ("flset") and the configuration ("cfg") to the ECU: the command,
// the length line, the record with its check value, and the wait for "ACK" or "NACK".
#pragma once

#include "installation/InstallationRecord.h"
#include "link/EcuLink.h"
#include "platform/Clock.h"
#include "platform/DebugOutput.h"
#include "reports/EcuConfigurationBuilder.h"

namespace oriel {

/// How the configuration export ended.
struct ConfigurationExport {
    bool accepted = false;  ///< the ECU acknowledged the block
    /// Why nothing was sent: the configuration could not be built from the installation.
    ConfigurationRefusal refusal = ConfigurationRefusal::None;
};

class RecordExport {
public:
    RecordExport(EcuLink& link, Clock& clock, DebugOutput& debug) : link_(link), clock_(clock), debug_(debug) {}

    /// Sends the installation log built from `installation`: "flset", "232", its 232 bytes,
    /// then up to 20 waits of 100 ms for the answer. True on "ACK"; `mode` is 1 afterwards.
    bool ExportInstallationLog(const InstallationRecord& installation);
    /// Builds the configuration from `installation` and, when it can be built, sends it: "cfg",
    /// "524", its 524 bytes, then up to 30 waits of 100 ms for the answer. Accepted on "ACK";
    /// `mode` is 1 afterwards. A configuration that cannot be built sends nothing at all.
    ConfigurationExport ExportConfiguration(const InstallationRecord& installation);

private:
    struct Transfer;
    bool sendBlock(const Transfer& transfer, const std::string& block);
    bool awaitAnswer(const Transfer& transfer);

    EcuLink& link_;
    Clock& clock_;
    DebugOutput& debug_;
};

}  // namespace oriel
