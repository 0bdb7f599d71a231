// The program's look in one place: the colours its windows share and the one font helper.
#pragma once

#include <initializer_list>

#include <QColor>
#include <QFont>

namespace pipkorn::ui::theme {

// Background of the secondary windows and of the menu bar.
inline const QColor kFormColor{0xCE, 0xA8, 0x97};
// Background of the main window, and the face of bevels and coloured buttons.
inline const QColor kFaceColor{0xDA, 0xBD, 0xB1};
// Dark red of captions, the "new game" button and the menu icons' outlines.
inline const QColor kMaroon{0x80, 0x00, 0x00};
// The solvability lamp: a line is known, none can be, nothing is known yet, a search runs.
inline const QColor kLampCleared{0x00, 0xFF, 0x00};
inline const QColor kLampImpossible{0xFF, 0x30, 0x30};
inline const QColor kLampUnknown{0xA0, 0xA0, 0xA0};
inline const QColor kLampSearching{0x50, 0x60, 0x50};

// A font of the first installed family of the list, sized in pixels so it looks the same at any dpi.
QFont pixelFont(std::initializer_list<const char*> families, int px, bool bold = false, bool italic = false);

}  // namespace pipkorn::ui::theme
