// What the ECU keeps for the bulk transfers: the configuration and installation log the tool
// exported (defaults before the first export) and the error log it reports.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace oriel::sim {

/// Why a block sent to the ECU was refused.
enum class BlockCheck { Good, WrongLength, WrongCheckValue };

class TransferStore {
public:
    TransferStore(int sensorCount, const std::string& firmwareVersion, std::int32_t startCount);

    /// Checks a configuration block (520-byte record + CRC-32/MPEG-2) and keeps it when good.
    [[nodiscard]] BlockCheck StoreConfiguration(std::string_view block);
    /// Checks an installation log block (228-byte record + check value) and keeps it when good.
    [[nodiscard]] BlockCheck StoreInstallationLog(std::string_view block);

    /// The configuration block as it travels: the record and its check value.
    const std::string& Configuration() const { return configuration_; }
    const std::string& InstallationLog() const { return installationLog_; }
    const std::string& ErrorLog() const { return errorLog_; }
    void SetErrorLog(std::string entries) { errorLog_ = std::move(entries); }
    /// The 32 bytes of ELM positions that GETELM answers.
    const std::string& ElmData() const { return elmData_; }
    void SetElmData(std::string data) { elmData_ = std::move(data); }

    int ConfigurationExports() const { return configurationExports_; }
    int InstallationLogExports() const { return installationLogExports_; }

    /// A block of `recordSize` bytes followed by the check value of those bytes.
    [[nodiscard]] static BlockCheck Check(std::string_view block, std::size_t recordSize);

private:
    static BlockCheck store(std::string_view block, std::size_t recordSize, std::string& kept, int& exports);

    std::string configuration_;
    std::string installationLog_;
    std::string errorLog_;
    std::string elmData_ = std::string(32, '\xff');
    int configurationExports_ = 0;
    int installationLogExports_ = 0;
};

}  // namespace oriel::sim
