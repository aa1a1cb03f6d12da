/*
 * Builds the text pieces shared by the vehicle and sensor files, with CRLF line ends.
 */
#include "installation/DataFileText.h"

#include <algorithm>

#include "installation/NumberText.h"

namespace oriel {

std::string dataFileHeader(std::string_view kind, std::string_view path) {
    std::string text = "# Navrel Oriel Configuration Software\r\n\r\n# ";
    text += kind;
    text += " Data\r\n\r\n# Filename: ";
    text += path;
    text += "\r\n\r\n";
    return text;
}

void appendEntryHeading(std::string& text, std::string_view label, int number, double distance) {
    text += label;
    appendDecimal(text, number);
    text += "\r\n\tDistance: ";
    appendFixed2(text, distance);
    text += "\r\n";
}

int entriesToRead(int count, int capacity) {
    // A negative count reads 0 entries and a larger count reads only `capacity`, e.g. count 20
    // with capacity 16 gives 16.
    return std::clamp(count, 0, capacity);
}

}  // namespace oriel
