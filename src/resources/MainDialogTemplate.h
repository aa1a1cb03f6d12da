// The main dialog's template: every control with its kind, caption, first place and visibility.
#pragma once

#include <vector>

#include "platform/Controls.h"

namespace oriel {

/// In creation order (group boxes first, so that they lie under the controls they frame).
/// Controls that the layout places start with an empty rectangle.
const std::vector<ControlDefinition>& mainDialogControls();

/// The definition of one control; nullptr for an identifier the dialog does not have.
const ControlDefinition* findMainDialogControl(int id);

}  // namespace oriel
