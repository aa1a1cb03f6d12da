#include "platform/posix/PosixFileSystem.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>

#include "platform/posix/UniqueFd.h"

namespace oriel {

bool PosixFileSystem::createFolder(const std::string& path) {
    return ::mkdir(path.c_str(), 0755) == 0;
}

bool PosixFileSystem::isFolder(const std::string& path) {
    struct stat info {};
    return ::stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

bool PosixFileSystem::isFile(const std::string& path) {
    struct stat info {};
    return ::stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

bool PosixFileSystem::appendToFile(const std::string& path, std::string_view text) {
    UniqueFd fd(::open(path.c_str(), O_RDWR | O_CREAT | O_APPEND | O_CLOEXEC, 0644));
    if (!fd) return false;
    if (!writeAll(fd.get(), text)) return false;
    // Written through to the disk, so that a report survives a flat battery.
    return ::fsync(fd.get()) == 0;
}

std::optional<std::string> PosixFileSystem::readFile(const std::string& path, std::size_t maxBytes) {
    UniqueFd fd(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
    if (!fd) return std::nullopt;
    std::string content(maxBytes, '\0');
    std::size_t filled = 0;
    while (filled < maxBytes) {
        const ssize_t got = ::read(fd.get(), content.data() + filled, maxBytes - filled);
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) return std::nullopt;
        if (got == 0) break;
        filled += static_cast<std::size_t>(got);
    }
    content.resize(filled);
    return content;
}

bool PosixFileSystem::writeFileDurably(const std::string& path, std::string_view bytes) {
    // O_NOFOLLOW: the file written is always a file of its own, never one a link points to.
    UniqueFd fd(::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_NOFOLLOW, 0644));
    if (!fd) return false;
    if (!writeAll(fd.get(), bytes)) return false;
    if (::fsync(fd.get()) != 0) return false;
    // A network or full file system may only report a failed write when the file is closed.
    return ::close(fd.release()) == 0;
}

bool PosixFileSystem::replaceFile(const std::string& from, const std::string& to) {
    return ::rename(from.c_str(), to.c_str()) == 0;
}

bool PosixFileSystem::flushFolder(const std::string& path) {
    UniqueFd fd(::open(path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (!fd) return false;
    if (::fsync(fd.get()) == 0) return true;
    // Some file systems (network and FUSE mounts) have no folder entries to flush and refuse the
    // call; the rename before it has still taken place there.
    return errno == EINVAL || errno == ENOTSUP;
}

bool PosixFileSystem::removeFile(const std::string& path) {
    return ::unlink(path.c_str()) == 0;
}

}  // namespace oriel
