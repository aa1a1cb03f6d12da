// Which device stands behind a COM port number on Linux, and which port numbers are present.
#pragma once

#include <string>
#include <vector>

namespace oriel {

/// Where the names are looked up; tests point these at folders of their own.
struct SerialPortFolders {
    std::string portsFolder;  ///< holds links COM<n> to any device (a simulator, a udev alias)
    std::string devFolder = "/dev";
    std::string sysClassTtyFolder = "/sys/class/tty";
};

/// The device of COM<portNumber>: the link COM<n> in the Ports folder when there is one, else
/// ttyUSB<n-1> (COM 1 to 64), ttyACM<n-65> (COM 65 to 128) or ttyS<n-129> (COM 129 to 254).
/// "" for a number outside 0 to 254 that no link names.
std::string SerialDevicePath(int portNumber, const SerialPortFolders& folders);

/// The numbers 0 to 254 whose device exists, ascending. A ttyS device counts only when a real
/// driver serves it (the kernel lists ttyS0 to ttyS31 whether or not a UART is fitted).
std::vector<int> PresentSerialPorts(const SerialPortFolders& folders);

/// The Ports folder of the tool: <Documents>/Oriel Vantage/Ports.
std::string PortsFolderIn(const std::string& documentsFolder);

}  // namespace oriel
