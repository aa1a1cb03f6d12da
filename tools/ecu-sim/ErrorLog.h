// The ECU's error log: 40-byte entries, made up in a repeatable pattern for a chosen count.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace oriel::sim {

inline constexpr std::size_t kErrorLogEntrySize = 40;
/// More than the 4000 entries the tool accepts, and more than a block of the tool can hold.
inline constexpr int kMostErrorLogEntries = 10000;

/// `count` entries: entry 0 carries error code 7, speed 12.5 and triggers 3; the others vary
/// every field with their index so that a reordered or lost row shows.
std::string ErrorLogEntries(int count, std::int32_t bootCount);

/// The whole of a file, sent as the error log as it is (any length); nothing when it cannot
/// be read or is longer than 10000 entries.
[[nodiscard]] std::optional<std::string> ReadErrorLogFile(const std::string& path);

}  // namespace oriel::sim
