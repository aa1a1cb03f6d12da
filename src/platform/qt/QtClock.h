// The system clock, with waits on the user-interface thread that keep the window painting.
#pragma once

#include "platform/posix/SystemClock.h"

namespace oriel {

class QtClock final : public SystemClock {
public:
    /// On the user-interface thread the wait runs the event loop without user input, so the
    /// window repaints and worker threads' drawing shows; elsewhere it is a plain sleep.
    void sleepMs(int milliseconds) override;
};

}  // namespace oriel
