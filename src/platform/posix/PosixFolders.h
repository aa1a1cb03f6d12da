// The user's Documents folder (XDG) and the running executable's path.
#pragma once

#include <string>

#include "platform/Folders.h"

namespace oriel {

class PosixFolders final : public Folders {
public:
    std::string documentsFolder() override;
    std::string executablePath() override;
};

/// Makes the folder and its parents (mode 0755); false when it does not exist afterwards.
bool MakeFolders(const std::string& path);

/// The XDG documents folder as user-dirs.dirs names it (XDG_DOCUMENTS_DIR, with $HOME
/// expanded), else $HOME/Documents; "" when neither is known. `userDirsFile` is the content
/// of user-dirs.dirs, or "" when there is none.
std::string xdgDocumentsFolder(const std::string& userDirsFile, const std::string& home);

}  // namespace oriel
