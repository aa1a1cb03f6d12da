/*
 * Maps COM port numbers to Linux device files and lists which numbers are present. A COM<n> link
 * in the Ports folder takes precedence; otherwise the number falls into a range of ttyUSB, ttyACM
 * or ttyS names. For ttyS devices the sysfs driver link is checked. Under the serial8250 driver
 * the port is also opened and asked for its UART type, because such devices are listed even with
 * no UART behind them.
 */
#include "platform/posix/SerialPortNames.h"

#include <fcntl.h>
#include <linux/serial.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <climits>

#include "platform/posix/UniqueFd.h"

namespace oriel {

namespace {

constexpr int kHighestPort = 254;

bool exists(const std::string& path) {
    struct stat info {};
    return ::stat(path.c_str(), &info) == 0;
}

std::string linkTargetName(const std::string& link) {
    char target[PATH_MAX];
    const ssize_t length = ::readlink(link.c_str(), target, sizeof target - 1);
    if (length <= 0) return {};
    const std::string path(target, static_cast<std::size_t>(length));
    const auto slash = path.rfind('/');
    // Only the last path component is kept, so a target ending in /serial8250 gives "serial8250".
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

/// An 8250 driver registers its ports whether or not a UART answers; only the port's own
/// type tells a fitted one from an empty slot.
bool uartFitted(const std::string& device) {
    UniqueFd fd(::open(device.c_str(), O_RDWR | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    if (!fd) return false;
    serial_struct info{};
    return ::ioctl(fd.get(), TIOCGSERIAL, &info) == 0 && info.type != PORT_UNKNOWN;
}

std::string automaticDevice(int portNumber, const SerialPortFolders& folders) {
    // For example COM 1 is ttyUSB0, COM 64 ttyUSB63, COM 65 ttyACM0, COM 129 ttyS0 and COM 254
    // ttyS125; 0 and any number outside 1 to 254 get no name.
    if (portNumber >= 1 && portNumber <= 64) {
        return folders.devFolder + "/ttyUSB" + std::to_string(portNumber - 1);
    }
    if (portNumber >= 65 && portNumber <= 128) {
        return folders.devFolder + "/ttyACM" + std::to_string(portNumber - 65);
    }
    if (portNumber >= 129 && portNumber <= kHighestPort) {
        return folders.devFolder + "/ttyS" + std::to_string(portNumber - 129);
    }
    return {};
}

bool realSerialDriver(int portNumber, const std::string& device, const SerialPortFolders& folders) {
    // A ttyUSB or ttyACM name counts once its device file exists. A ttyS needs a driver link under
    // sysfs, and any driver other than serial8250 counts without probing.
    if (portNumber < 129) return true;
    const std::string driver = folders.sysClassTtyFolder + "/ttyS" +
                               std::to_string(portNumber - 129) + "/device/driver";
    if (!exists(driver)) return false;
    if (linkTargetName(driver) != "serial8250") return true;
    return uartFitted(device);
}

std::string portLink(int portNumber, const SerialPortFolders& folders) {
    return folders.portsFolder + "/COM" + std::to_string(portNumber);
}

}  // namespace

std::string SerialDevicePath(int portNumber, const SerialPortFolders& folders) {
    if (!folders.portsFolder.empty()) {
        const std::string link = portLink(portNumber, folders);
        struct stat info {};
        // lstat, not stat: a link that exists is returned even when its target is gone, so opening
        // it fails instead of falling back to the automatic name.
        if (::lstat(link.c_str(), &info) == 0) return link;
    }
    return automaticDevice(portNumber, folders);
}

std::vector<int> PresentSerialPorts(const SerialPortFolders& folders) {
    std::vector<int> present;
    // Port 0 has no automatic device, so only a COM0 link can make it present.
    for (int n = 0; n <= kHighestPort; ++n) {
        struct stat linkInfo {};
        if (!folders.portsFolder.empty() && ::lstat(portLink(n, folders).c_str(), &linkInfo) == 0) {
            // The link wins over the automatic name, so a dangling one hides the port.
            if (exists(portLink(n, folders))) present.push_back(n);
            continue;
        }
        const std::string device = automaticDevice(n, folders);
        if (!device.empty() && exists(device) && realSerialDriver(n, device, folders)) {
            present.push_back(n);
        }
    }
    return present;
}

std::string PortsFolderIn(const std::string& documentsFolder) {
    return documentsFolder + "/Oriel Vantage/Ports";
}

}  // namespace oriel
