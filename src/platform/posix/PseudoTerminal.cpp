/*
 * Creates the pseudo-terminal pair that the simulated ECU uses as its end of a serial line. Create
 * opens the master, unlocks it, opens the slave by name and makes it raw at 19200 before handing
 * both descriptors to the object. Read and Write use only the master. LinkAs publishes the slave
 * under a fixed path, which the destructor removes again.
 */
#include "platform/posix/PseudoTerminal.h"

#include <fcntl.h>
#include <poll.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <termios.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "platform/posix/PosixFolders.h"
#include "platform/posix/TimedWrite.h"

namespace oriel {

namespace {

std::string systemError(const std::string& what) { return what + ": " + std::strerror(errno); }

}  // namespace

std::unique_ptr<PseudoTerminal> PseudoTerminal::Create(std::string& error) {
    UniqueFd master(::posix_openpt(O_RDWR | O_NOCTTY | O_CLOEXEC));
    // grantpt and unlockpt must both succeed before the slave named by ptsname_r can be opened.
    if (!master || ::grantpt(master.get()) != 0 || ::unlockpt(master.get()) != 0) {
        error = systemError("no pseudo-terminal");
        return nullptr;
    }
    char name[128];
    if (::ptsname_r(master.get(), name, sizeof name) != 0) {
        error = systemError("no pseudo-terminal name");
        return nullptr;
    }
    UniqueFd device(::open(name, O_RDWR | O_NOCTTY | O_CLOEXEC));
    if (!device) {
        error = systemError(std::string("cannot open ") + name);
        return nullptr;
    }
    // Raw from the start: no echo of the ECU's own output back to it, no line editing.
    termios settings{};
    // If tcgetattr fails, the slave keeps the system's default settings instead of failing Create.
    if (::tcgetattr(device.get(), &settings) == 0) {
        ::cfmakeraw(&settings);
        ::cfsetspeed(&settings, B19200);
        ::tcsetattr(device.get(), TCSANOW, &settings);
    }
    ::fcntl(master.get(), F_SETFL, ::fcntl(master.get(), F_GETFL) | O_NONBLOCK);
    // The master was made non-blocking just above, so the read in Read and the writes in
    // writeWithin never stall past their time-outs.
    return std::unique_ptr<PseudoTerminal>(new PseudoTerminal(std::move(master), std::move(device), name));
}

PseudoTerminal::~PseudoTerminal() {
    if (!linkPath_.empty()) ::unlink(linkPath_.c_str());
}

bool PseudoTerminal::LinkAs(const std::string& linkPath, std::string& error) {
    const auto slash = linkPath.rfind('/');
    // slash > 0 skips making the root folder for a path like "/x"; a bare name with no slash needs
    // no folder at all.
    if (slash != std::string::npos && slash > 0 && !MakeFolders(linkPath.substr(0, slash))) {
        error = systemError("cannot make the folder of " + linkPath);
        return false;
    }
    struct stat info {};
    // lstat looks at the link itself, so a dangling link is found and replaced, while a real file
    // or folder of that name is refused.
    if (::lstat(linkPath.c_str(), &info) == 0) {
        if (!S_ISLNK(info.st_mode)) {
            error = linkPath + " exists and is not a link; remove it first";
            return false;
        }
        ::unlink(linkPath.c_str());
    }
    if (::symlink(devicePath_.c_str(), linkPath.c_str()) != 0) {
        error = systemError("cannot link " + linkPath);
        return false;
    }
    linkPath_ = linkPath;
    return true;
}

std::size_t PseudoTerminal::Read(std::string& into, int timeoutMs) {
    pollfd wanted{master_.get(), POLLIN, 0};
    // A time-out, a poll error or an event without POLLIN, such as a hang-up, all return 0; a
    // single read takes at most 4096 bytes even when more are waiting.
    if (::poll(&wanted, 1, timeoutMs) <= 0 || !(wanted.revents & POLLIN)) return 0;
    char buffer[4096];
    const ssize_t got = ::read(master_.get(), buffer, sizeof buffer);
    if (got <= 0) return 0;
    into.append(buffer, static_cast<std::size_t>(got));
    return static_cast<std::size_t>(got);
}

std::size_t PseudoTerminal::Write(std::string_view bytes, int timeoutMs) {
    return writeWithin(master_.get(), bytes, timeoutMs);
}

}  // namespace oriel
