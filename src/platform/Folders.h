// Where the user's documents and the running program are.
#pragma once

#include <string>

namespace oriel {

class Folders {
public:
    virtual ~Folders() = default;
    /// The user's Documents folder, created when missing; no trailing separator; "" when unknown.
    virtual std::string documentsFolder() = 0;
    /// The full path of the running executable.
    virtual std::string executablePath() = 0;
};

}  // namespace oriel
