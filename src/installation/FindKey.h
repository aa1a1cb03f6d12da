// The key search that the vehicle and sensor file readers share.
#pragma once

#include <string_view>

namespace oriel {

/// Consumes `content` from the front up to and including the first `key`, leaving the key's
/// value at the front, and returns true. When the key does not occur the content is left
/// empty, so every later key is not found either: keys must come in the writer's order. The
/// key text carries its exact blanks before the colon ("Vehicle width :").
bool findKey(std::string_view& content, std::string_view key);

}  // namespace oriel
