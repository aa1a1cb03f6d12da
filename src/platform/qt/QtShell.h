// Documents and display settings opened through the desktop.
#pragma once

#include "platform/Shell.h"

namespace oriel {

class QtShell final : public Shell {
public:
    bool openDocument(const std::string& path) override;
    bool startDisplaySettings() override;
};

}  // namespace oriel
