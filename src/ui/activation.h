// The one test for "this window has just become the active one", for the windows that refresh then.
#pragma once

#include <QEvent>
#include <QWidget>

namespace pipkorn::ui {

// For a changeEvent: the window is now the active one. An activation the window system reports
// late, after the window closed, is not one: it must not restart what the window does on activation.
inline bool becameActive(const QWidget& window, const QEvent& event) {
    return event.type() == QEvent::ActivationChange && window.isActiveWindow() && window.isVisible();
}

}  // namespace pipkorn::ui
