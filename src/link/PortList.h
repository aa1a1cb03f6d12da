// The entries of the COM port selection list and the connect failure texts about the port.
#pragma once

#include <string>
#include <vector>

#include "platform/SerialDevice.h"

namespace oriel {

struct PortListEntries {
    std::vector<std::string> items;  ///< "no file", then each port number as "%2d"
    int selected = 0;                ///< the configured port's entry, else 0 ("no file")
};

/// Entry i + 1 stands for ports[i].
PortListEntries BuildPortList(const std::vector<int>& ports, int configuredPort);

/// "Could not connect. Please reset ECU.", followed for a port that is denied or busy by what
/// the fitter can do about it.
std::string ConnectFailureMessage(SerialOpenFailure failure);

}  // namespace oriel
