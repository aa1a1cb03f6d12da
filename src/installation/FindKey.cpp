/*
 * Moves a view forward past a key, and empties it when the key is absent.
 */
#include "installation/FindKey.h"

namespace oriel {

bool findKey(std::string_view& content, std::string_view key) {
    const auto found = content.find(key);
    if (found == std::string_view::npos) {
        content = {};
        return false;
    }
    content.remove_prefix(found + key.size());
    return true;
}

}  // namespace oriel
