/*
 * With SIGPIPE ignored process-wide, each later write to a gone reader returns EPIPE.
 */
#include "platform/posix/BrokenPipe.h"

#include <csignal>

namespace oriel {

void ignoreBrokenPipeSignal() { std::signal(SIGPIPE, SIG_IGN); }

}  // namespace oriel
