#include "platform/posix/PosixFileSystem.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "platform/posix/UniqueFd.h"

namespace oriel {

namespace {

/// The step that failed and the system's words for errno.
FileResult failure(const std::string& step) { return FileResult::failed(step + ": " + std::strerror(errno)); }

}  // namespace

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

FileResult PosixFileSystem::appendToFile(const std::string& path, std::string_view text) {
    UniqueFd fd(::open(path.c_str(), O_RDWR | O_CREAT | O_APPEND | O_CLOEXEC, 0644));
    if (!fd) return failure("open " + path);
    struct stat before {};
    if (::fstat(fd.get(), &before) != 0) return failure("stat " + path);
    // The whole text in one write (more only when the system takes part of it), then through to
    // the disk, so that a report survives a flat battery.
    const char* failedStep = !writeAll(fd.get(), text) ? "write " : ::fsync(fd.get()) != 0 ? "fsync " : nullptr;
    if (failedStep != nullptr) {
        const FileResult failed = failure(failedStep + path);
        // A full disk or a file size limit took part of the text: cut it off again, so that the
        // file never ends in half a block. (Each data file is appended to by one thread at a time.)
        (void)::ftruncate(fd.get(), before.st_size);
        return failed;
    }
    // A network file system may only report a failed write when the file is closed.
    if (::close(fd.release()) != 0) {
        const FileResult failed = failure("close " + path);
        (void)::truncate(path.c_str(), before.st_size);
        return failed;
    }
    return FileResult::done();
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

FileResult PosixFileSystem::writeFileDurably(const std::string& path, std::string_view bytes) {
    // O_NOFOLLOW: the file written is always a file of its own, never one a link points to.
    UniqueFd fd(::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_NOFOLLOW, 0644));
    if (!fd) return failure("open " + path);
    if (!writeAll(fd.get(), bytes)) return failure("write " + path);
    if (::fsync(fd.get()) != 0) return failure("fsync " + path);
    // A network or full file system may only report a failed write when the file is closed.
    if (::close(fd.release()) != 0) return failure("close " + path);
    return FileResult::done();
}

FileResult PosixFileSystem::replaceFile(const std::string& from, const std::string& to) {
    if (::rename(from.c_str(), to.c_str()) != 0) return failure("rename " + from + " to " + to);
    return FileResult::done();
}

FileResult PosixFileSystem::flushFolder(const std::string& path) {
    UniqueFd fd(::open(path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (!fd) return failure("open folder " + path);
    // Some file systems (network and FUSE mounts) have no folder entries to flush and refuse the
    // call; the rename before it has still taken place there.
    if (::fsync(fd.get()) == 0 || errno == EINVAL || errno == ENOTSUP) return FileResult::done();
    return failure("fsync folder " + path);
}

bool PosixFileSystem::removeFile(const std::string& path) {
    return ::unlink(path.c_str()) == 0;
}

}  // namespace oriel
