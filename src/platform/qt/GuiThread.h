// Running work on the user-interface thread from any thread.
#pragma once

#include <functional>

namespace oriel {

/// Runs `work` on the user-interface thread and returns when it has run: directly when the
/// caller is that thread, else as a blocking queued call while the caller waits.
void runOnGuiThread(const std::function<void()>& work);

/// True on the user-interface thread.
bool onGuiThread();

}  // namespace oriel
