// The main dialog's menu: every item with its identifier, caption and menu.
#pragma once

#include <vector>

#include "platform/Controls.h"

namespace oriel {

/// In menu order: File, Edit, Comms, ELM, Help, each menu's items top to bottom.
const std::vector<MenuItemDefinition>& mainMenuItems();

}  // namespace oriel
