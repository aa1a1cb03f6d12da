/*
 * Produces the error log the simulated ECU sends: either a generated run of 40-byte entries or the
 * raw bytes of a file.
 */
#include "ErrorLog.h"

#include <fstream>
#include <iterator>

#include "LittleEndian.h"

namespace oriel::sim {

std::string ErrorLogEntries(int count, std::int32_t bootCount) {
    constexpr std::int32_t kErrorCodes[] = {7, 12, 3, 21};
    std::string log(static_cast<std::size_t>(count) * kErrorLogEntrySize, '\0');
    for (int i = 0; i < count; ++i) {
        const std::size_t at = static_cast<std::size_t>(i) * kErrorLogEntrySize;
        // Entry 7, for example, gets time 1959, iteration 56377, speed 17.75, level value 32775,
        // triggers 2, error code 21, and sensor byte 1 set to 47 with the rest 254.
        PutI32(log, at, 1000 + 137 * i);        // system time stamp
        PutI32(log, at + 4, 50000 + 911 * i);   // iteration
        PutI32(log, at + 8, bootCount);         // boots
        PutF32(log, at + 12, 12.5f + 0.75f * static_cast<float>(i % 20));  // speed
        PutU16(log, at + 16, static_cast<std::uint16_t>(32768 + i % 1000));  // level-1 value
        log[at + 18] = static_cast<char>((3 + i) % 8);                       // triggers
        PutI32(log, at + 20, kErrorCodes[i % 4]);
        for (int s = 0; s < 16; ++s) log[at + 24 + s] = static_cast<char>(s == i % 6 ? 40 + i % 100 : 254);
    }
    return log;
}

std::optional<std::string> ReadErrorLogFile(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) return std::nullopt;
    std::string bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    // The limit is 400000 bytes. A file need not hold whole entries, and an empty one gives an
    // empty log.
    if (file.bad() || bytes.size() > kMostErrorLogEntries * kErrorLogEntrySize) return std::nullopt;
    return bytes;
}

}  // namespace oriel::sim
