// The single-instance guard: an advisory lock on a file of the user's runtime folder.
#pragma once

#include <string>

#include "platform/InstanceLock.h"
#include "platform/posix/UniqueFd.h"

namespace oriel {

class PosixInstanceLock final : public InstanceLock {
public:
    /// `lockFolder`: where the lock files live; "" picks $XDG_RUNTIME_DIR, else /tmp.
    explicit PosixInstanceLock(std::string lockFolder = {});
    InstanceLockResult acquire(const std::string& name, int timeoutMs) override;

private:
    std::string lockFolder_;
    UniqueFd held_;  // kept open, and so locked, until the process ends
};

}  // namespace oriel
