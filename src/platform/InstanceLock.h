// The guard that keeps a second copy of the program from running for the same user.
#pragma once

#include <string>

namespace oriel {

enum class InstanceLockResult { Acquired, TimedOut, Failed };

class InstanceLock {
public:
    virtual ~InstanceLock() = default;
    /// Takes the lock of this name, waiting at most `timeoutMs`; once acquired it is held
    /// until the process ends.
    virtual InstanceLockResult acquire(const std::string& name, int timeoutMs) = 0;
};

}  // namespace oriel
