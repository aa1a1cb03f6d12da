#include "fakes/VirtualClock.h"

namespace oriel::fakes {

void VirtualClock::sleepMs(int milliseconds) {
    if (milliseconds <= 0) return;
    nowMs_ += milliseconds;
    sleptMs_ += milliseconds;
    if (afterEachWait_) afterEachWait_(nowMs_.load());
}

}  // namespace oriel::fakes
