// The outcome of writing to a file: written, or the system's reason why not.
#pragma once

#include <string>

namespace oriel {

struct FileWriteResult {
    int systemError = 0;  ///< the system's error number; 0 when everything was written
    std::string reason;   ///< the system's own message for it ("No space left on device")

    bool written() const { return systemError == 0; }
};

}  // namespace oriel
