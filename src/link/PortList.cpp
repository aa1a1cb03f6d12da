/*
 * Builds the COM port selection list, whose first entry "no file" keeps index 0 for no port, and
 * the connect failure text, which gains advice only for a denied or busy port.
 */
#include "link/PortList.h"

#include <cstdio>

namespace oriel {

PortListEntries BuildPortList(const std::vector<int>& ports, int configuredPort) {
    PortListEntries entries;
    entries.items.emplace_back("no file");
    for (std::size_t i = 0; i < ports.size(); ++i) {
        char item[16];
        // "%2d" pads a one-digit port to two columns, so port 3 shows as " 3"; 16 bytes hold any
        // int.
        std::snprintf(item, sizeof item, "%2d", ports[i]);
        entries.items.emplace_back(item);
        // If a port number is listed twice, the later entry ends up selected.
        if (ports[i] == configuredPort) entries.selected = static_cast<int>(i) + 1;
    }
    return entries;
}

std::string ConnectFailureMessage(SerialOpenFailure failure) {
    std::string text = "Could not connect. Please reset ECU.";
    switch (failure) {
        case SerialOpenFailure::AccessDenied:
            text += " Access to the COM port was denied: add your user to the dialout group, then log out "
                    "and in again.";
            break;
        case SerialOpenFailure::Busy:
            text += " The COM port is in use by another program: close that program, then connect again.";
            break;
        default: break;
    }
    return text;
}

}  // namespace oriel
