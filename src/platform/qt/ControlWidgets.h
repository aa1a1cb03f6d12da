// The Qt widget for each kind of control of the main dialog's template.
#pragma once

#include <QWidget>
#include <functional>

#include "platform/Controls.h"

namespace oriel {

/// A drop-down list is placed with the height of its open list; closed it is one line high.
inline constexpr int kClosedComboHeight = 22;

/// Name of the widget property that holds a control's identifier.
inline constexpr const char* kControlIdProperty = "controlId";

/// Called on the user-interface thread with a control's identifier and notification code.
using NotificationSink = std::function<void(int id, int notification)>;

/// Makes the widget of one control as a child of `parent`, at its template place and
/// visibility; its notifications go to `notify`.
QWidget* makeControlWidget(const ControlDefinition& definition, QWidget* parent, const NotificationSink& notify);

/// Places a control's widget; a drop-down list keeps the rest of the height for its list.
void placeControlWidget(QWidget& widget, const Rect& rect);

}  // namespace oriel
