// Decoding of the ECU's key:value lines into a UdsDataRecord: the destructive key lookup, the
// live data record and the identity.
#pragma once

#include <string>
#include <string_view>

#include "link/UdsDataRecord.h"

namespace oriel {

inline constexpr const char* kKeyNotFound = "Not found";

/// Drops characters from the front of the record's rawLine until it begins with `key`, then
/// the key itself, and returns the value after the next ':' up to the next ',' (to the end
/// when there is no ',' or it comes before the ':'). rawLine keeps the value and what
/// follows, so keys must be looked up in line order; a missing key empties rawLine and
/// returns "Not found".
std::string FindKeyValue(UdsDataRecord& record, std::string_view key);

/// Decodes rawLine into the live data fields. False, with every field left as it was, when
/// the line has no "Timestamp"; a line without "BigT" sets bigT, littleT and gyroDrift to 0.
bool ParseUdsRecord(UdsDataRecord& record);

/// Decodes rawLine into serialNumber, firmwareVersion (at most 12 characters, zero-filled)
/// and startCount.
void ParseIdentity(UdsDataRecord& record);

}  // namespace oriel
