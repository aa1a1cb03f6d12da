// The installation record as shared by the user-interface thread and the test thread.
#pragma once

#include <mutex>
#include <utility>

#include "installation/InstallationRecord.h"

namespace oriel {

/// Holds the program's one InstallationRecord behind a mutex that is held only while fields
/// are updated or a copy is taken. Saving the installation file takes saveMutex() as well, so
/// that two threads never write the file at once.
class SharedInstallationRecord {
public:
    /// A consistent copy of the whole record.
    InstallationRecord snapshot() const {
        std::lock_guard lock(mutex_);
        return record_;
    }

    /// Runs fn(InstallationRecord&) under the lock and returns what it returns. Keep fn short:
    /// no waits, no dialogs, no file access.
    template <typename Fn>
    decltype(auto) update(Fn&& fn) {
        std::lock_guard lock(mutex_);
        return std::forward<Fn>(fn)(record_);
    }

    /// Runs fn(const InstallationRecord&) under the lock.
    template <typename Fn>
    decltype(auto) read(Fn&& fn) const {
        std::lock_guard lock(mutex_);
        return std::forward<Fn>(fn)(std::as_const(record_));
    }

    /// Serialises writes of the installation file.
    std::mutex& saveMutex() { return saveMutex_; }

private:
    mutable std::mutex mutex_;
    std::mutex saveMutex_;
    InstallationRecord record_;
};

}  // namespace oriel
