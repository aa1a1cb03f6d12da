// Reading standard input from a program started in the background of a terminal.
#pragma once

namespace oriel {

/// Makes a read of the terminal by a background job fail instead of stopping the whole
/// program (SIGTTIN), so that a helper started with "&" keeps running without its input.
void keepRunningWhenInBackground();

}  // namespace oriel
