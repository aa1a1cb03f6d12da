/*
 * Holds the transfer blocks. The configuration and installation log start as defaults with their
 * check value appended, and a block replaces one only after passing Check, which also counts that
 * accepted export.
 */
#include "TransferStore.h"

#include "DefaultRecords.h"
#include "ErrorLog.h"
#include "LittleEndian.h"
#include "installation/Crc32.h"

namespace oriel::sim {

namespace {
constexpr int kDefaultErrorLogEntries = 25;
}

// The error log starts with 25 generated entries until SetErrorLog replaces it.
TransferStore::TransferStore(int sensorCount, const std::string& firmwareVersion, std::int32_t startCount)
    : configuration_(WithCheckValue(DefaultConfiguration(sensorCount))),
      installationLog_(WithCheckValue(DefaultInstallationLog(firmwareVersion, startCount))),
      errorLog_(ErrorLogEntries(kDefaultErrorLogEntries, startCount)) {}

// The block must be recordSize plus 4 bytes, the last four holding the CRC-32/MPEG-2 of the
// record. For example, a 520-byte configuration travels as 524 bytes.
BlockCheck TransferStore::Check(std::string_view block, std::size_t recordSize) {
    if (block.size() != recordSize + 4) return BlockCheck::WrongLength;
    if (crc32Mpeg2(block.substr(0, recordSize)) != GetU32(block, recordSize)) return BlockCheck::WrongCheckValue;
    return BlockCheck::Good;
}

BlockCheck TransferStore::StoreConfiguration(std::string_view block) {
    return store(block, kConfigurationSize, configuration_, configurationExports_);
}

BlockCheck TransferStore::StoreInstallationLog(std::string_view block) {
    return store(block, kInstallationLogSize, installationLog_, installationLogExports_);
}

// A refused block leaves both the kept block and the export count as they were.
BlockCheck TransferStore::store(std::string_view block, std::size_t recordSize, std::string& kept, int& exports) {
    const BlockCheck check = Check(block, recordSize);
    if (check == BlockCheck::Good) {
        kept = block;
        ++exports;
    }
    return check;
}

}  // namespace oriel::sim
