// Placing top-level windows on the desktop.
#pragma once

class QWidget;

namespace pipkorn::ui {

// Moves the window, frame included, to the middle of its screen's free area.
void centreOnScreen(QWidget& window);

}  // namespace pipkorn::ui
