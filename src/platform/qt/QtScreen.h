// The primary screen's size as Qt reports it.
#pragma once

#include "platform/Screen.h"

namespace oriel {

class QtScreen final : public Screen {
public:
    ScreenSize size() override;
};

}  // namespace oriel
