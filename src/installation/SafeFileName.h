// Which vehicle and sensor file names an installation file may name.
#pragma once

#include <string_view>

namespace oriel {

/// True when `name` can only ever mean a file inside the installation-files folder: not empty,
/// no path separator ('/' or '\'), no "..", no control character. The default "no file" passes.
bool isSafeFileName(std::string_view name);

}  // namespace oriel
