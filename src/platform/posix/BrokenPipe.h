// Process-wide handling of writes to a closed pipe or terminal.
#pragma once

namespace oriel {

/// Makes a write to a pipe or terminal whose reader has gone fail with EPIPE instead of
/// ending the program. Called once at program start.
void ignoreBrokenPipeSignal();

}  // namespace oriel
