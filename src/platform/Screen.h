// The size of the screen the main window fills.
#pragma once

namespace oriel {

struct ScreenSize {
    int width = 0;
    int height = 0;
};

class Screen {
public:
    virtual ~Screen() = default;
    /// The primary screen's size in pixels, as the program sees it.
    virtual ScreenSize size() = 0;
};

}  // namespace oriel
