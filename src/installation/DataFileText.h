// The pieces the vehicle and sensor file texts share.
#pragma once

#include <string>
#include <string_view>

namespace oriel {

/// The file's opening lines: the maker's header, "# <kind> Data" and the file's own path.
std::string dataFileHeader(std::string_view kind, std::string_view path);

/// Appends an entry's first two lines: `label` with its number n (from 1), then the distance.
void appendEntryHeading(std::string& text, std::string_view label, int number, double distance);

/// How many entries of a stated count the arrays hold: the count limited to 0..`capacity`.
int entriesToRead(int count, int capacity);

}  // namespace oriel
