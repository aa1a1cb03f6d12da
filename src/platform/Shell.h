// The desktop's services: opening documents and the display settings.
#pragma once

#include <string>

namespace oriel {

class Shell {
public:
    virtual ~Shell() = default;
    /// Opens a document with the desktop's viewer; false when nothing could be started.
    virtual bool openDocument(const std::string& path) = 0;
    /// Starts the desktop's display-settings program; false when none could be started.
    virtual bool startDisplaySettings() = 0;
};

}  // namespace oriel
