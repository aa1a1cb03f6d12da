// Export to ECU and the Comms menu's Get Config, Get Installation Log and Get Error Log.
#pragma once

#include "link/EcuDataFetch.h"
#include "link/RecordExport.h"
#include "ui/TransferCommandContext.h"

namespace oriel {

class TransferCommands {
public:
    explicit TransferCommands(const TransferCommandContext& context);

    /// After its notice, sends the installation log and then the configuration to the ECU,
    /// with the live data paused; the step running shows as one to four dots. Marks the
    /// installation exported when the ECU accepted both.
    void ExportToEcu();

    // Each fetches its record into its CSV and text reports.
    void GetConfig() { (void)fetch_.FetchEcuData(EcuData::Configuration); }
    void GetInstallationLog() { (void)fetch_.FetchEcuData(EcuData::InstallationLog); }
    void GetErrorLog() { (void)fetch_.FetchEcuData(EcuData::ErrorLog); }

private:
    /// The export's steps after the notice; false when one failed (the fitter was told).
    bool exportRecords();
    void showExportBox(const char* text);

    TransferCommandContext context_;
    EcuDataFetch fetch_;
    RecordExport export_;
};

}  // namespace oriel
