// The one way a command marks that a box or child dialog it opened is on screen.
#pragma once

#include <atomic>

namespace oriel {

/// Sets `modalOpen` for its lifetime, so that the window refuses other commands until the
/// box is closed; release() ends it early (a command that goes on after its box).
class ModalOpenScope {
public:
    explicit ModalOpenScope(std::atomic<bool>& modalOpen) : modalOpen_(modalOpen) { modalOpen_ = true; }
    ~ModalOpenScope() { release(); }
    ModalOpenScope(const ModalOpenScope&) = delete;
    ModalOpenScope& operator=(const ModalOpenScope&) = delete;

    void release() { modalOpen_ = false; }

private:
    std::atomic<bool>& modalOpen_;
};

}  // namespace oriel
