/*
 * With SIGTTIN ignored, a background read fails with EIO instead of stopping.
 */
#include "platform/posix/BackgroundInput.h"

#include <csignal>

namespace oriel {

void keepRunningWhenInBackground() { std::signal(SIGTTIN, SIG_IGN); }

}  // namespace oriel
