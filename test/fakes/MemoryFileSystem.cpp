/*
 * Models a file tree as a map from path to content plus a set of folder paths that starts with
 * "/", all behind one mutex. Each write, rename and folder flush first checks that the parent
 * folder exists and that the target is not a folder. The failWrites, failRenames and
 * failFolderFlushes switches turn those calls into FileResult failures. putFile and putFolder set
 * up state without any checks, and createdFolders, flushedFolders, file and filePaths let a test
 * see what the code under test did.
 */
#include "fakes/MemoryFileSystem.h"

namespace oriel::fakes {

namespace {

FileResult writeFailure(const std::string& path) {
    return FileResult::failed("write " + path + ": No space left on device (as the test asked)");
}

}  // namespace

// Cuts at the last '/': "/a/b" gives "/a", while "/a" and a path with no '/' both give the root
// "/".
std::string MemoryFileSystem::parentOf(const std::string& path) {
    const auto separator = path.rfind('/');
    if (separator == std::string::npos || separator == 0) return "/";
    return path.substr(0, separator);
}

bool MemoryFileSystem::createFolder(const std::string& path) {
    std::lock_guard lock(mutex_);
    // Recorded before the checks, so refused and repeated creates are listed too.
    createdFolders_.push_back(path);
    // Fails when a folder or a file already has the name, or when the parent is missing, so
    // folders are made one level at a time.
    if (folders_.count(path) || files_.count(path) || !folders_.count(parentOf(path))) return false;
    folders_.insert(path);
    return true;
}

bool MemoryFileSystem::isFolder(const std::string& path) {
    std::lock_guard lock(mutex_);
    return folders_.count(path) > 0;
}

bool MemoryFileSystem::isFile(const std::string& path) {
    std::lock_guard lock(mutex_);
    return files_.count(path) > 0;
}

FileResult MemoryFileSystem::appendToFile(const std::string& path, std::string_view text) {
    std::lock_guard lock(mutex_);
    if (failWrites_ || !folders_.count(parentOf(path)) || folders_.count(path)) return writeFailure(path);
    // Creates the file when it is missing, and otherwise adds to its end.
    files_[path] += text;
    return FileResult::done();
}

std::optional<std::string> MemoryFileSystem::readFile(const std::string& path, std::size_t maxBytes) {
    std::lock_guard lock(mutex_);
    const auto found = files_.find(path);
    if (found == files_.end()) return std::nullopt;
    // substr caps the result: a 10-byte file read with maxBytes 4 gives its first 4 bytes, and a
    // larger maxBytes gives all of it.
    return found->second.substr(0, maxBytes);
}

FileResult MemoryFileSystem::writeFileDurably(const std::string& path, std::string_view bytes) {
    std::lock_guard lock(mutex_);
    // A missing parent, or a folder at the path, fails before anything is written, so only the
    // failWrites case leaves a partial file.
    if (!folders_.count(parentOf(path)) || folders_.count(path)) return writeFailure(path);
    if (failWrites_) {
        // Replaces any old content with the first half, rounded down, so 5 bytes leave 2.
        files_[path] = std::string(bytes.substr(0, bytes.size() / 2));
        return writeFailure(path);
    }
    files_[path] = std::string(bytes);
    return FileResult::done();
}

FileResult MemoryFileSystem::replaceFile(const std::string& from, const std::string& to) {
    std::lock_guard lock(mutex_);
    const auto found = files_.find(from);
    if (failRenames_ || found == files_.end() || !folders_.count(parentOf(to)) || folders_.count(to)) {
        return FileResult::failed("rename " + from + " to " + to + ": refused by the test");
    }
    // Moved out before erase invalidates the iterator. An existing file at `to` is overwritten.
    std::string content = std::move(found->second);
    files_.erase(found);
    files_[to] = std::move(content);
    return FileResult::done();
}

FileResult MemoryFileSystem::flushFolder(const std::string& path) {
    std::lock_guard lock(mutex_);
    if (failFolderFlushes_ || !folders_.count(path)) return FileResult::failed("fsync folder " + path + ": refused by the test");
    // Only successful flushes are recorded.
    flushedFolders_.push_back(path);
    return FileResult::done();
}

bool MemoryFileSystem::removeFile(const std::string& path) {
    std::lock_guard lock(mutex_);
    return files_.erase(path) > 0;
}

void MemoryFileSystem::putFile(const std::string& path, std::string content) {
    std::lock_guard lock(mutex_);
    files_[path] = std::move(content);
}

void MemoryFileSystem::putFolder(const std::string& path) {
    std::lock_guard lock(mutex_);
    // Adds every ancestor as well as the path itself: "/a/b" inserts "/a" and "/a/b". Starting at
    // 1 skips the leading '/', and the root is already present.
    for (std::size_t pos = 1; pos <= path.size(); ++pos) {
        if (pos == path.size() || path[pos] == '/') folders_.insert(path.substr(0, pos));
    }
}

std::optional<std::string> MemoryFileSystem::file(const std::string& path) const {
    std::lock_guard lock(mutex_);
    const auto found = files_.find(path);
    if (found == files_.end()) return std::nullopt;
    return found->second;
}

std::set<std::string> MemoryFileSystem::folders() const {
    std::lock_guard lock(mutex_);
    return folders_;
}

std::vector<std::string> MemoryFileSystem::createdFolders() const {
    std::lock_guard lock(mutex_);
    return createdFolders_;
}

std::vector<std::string> MemoryFileSystem::flushedFolders() const {
    std::lock_guard lock(mutex_);
    return flushedFolders_;
}

std::vector<std::string> MemoryFileSystem::filePaths() const {
    std::lock_guard lock(mutex_);
    std::vector<std::string> paths;
    // The paths come out sorted, as std::map keeps its keys.
    for (const auto& entry : files_) paths.push_back(entry.first);
    return paths;
}

}  // namespace oriel::fakes
