// What a file operation did: done, or not done with the system's reason (the errno text), so
// that the fitter reads the tool's words and the support trace the system's.
#pragma once

#include <string>
#include <utility>

namespace oriel {

class [[nodiscard]] FileResult {
public:
    static FileResult done() { return FileResult(true, {}); }
    /// `reason`: what failed and the system's words, e.g. "rename: No space left on device".
    static FileResult failed(std::string reason) { return FileResult(false, std::move(reason)); }

    bool ok() const { return ok_; }
    explicit operator bool() const { return ok_; }
    /// Empty when the operation was done.
    const std::string& reason() const { return reason_; }

private:
    FileResult(bool ok, std::string reason) : ok_(ok), reason_(std::move(reason)) {}

    bool ok_;
    std::string reason_;
};

}  // namespace oriel
