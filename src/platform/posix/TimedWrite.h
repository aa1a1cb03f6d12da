// A write to a non-blocking descriptor that waits a bounded time while the other side is full.
#pragma once

#include <cstddef>
#include <string_view>

namespace oriel {

/// Writes the bytes, waiting for room at most until `timeoutMs` has passed; the count that
/// went out (fewer on a time-out or an error).
std::size_t writeWithin(int fd, std::string_view bytes, int timeoutMs);

}  // namespace oriel
