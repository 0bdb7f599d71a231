// The tool-tip look of the whole program: the skin's tool-tip colours, bold italic serif 11 pt.
#pragma once

#include <QColor>
#include <QFont>

namespace pipkorn::ui {


// The tool-tip font: Times New Roman Cyr or its nearest installed Cyrillic serif.
QFont tooltipFont();
// Applies the current skin's tool-tip colours and the font application-wide; call once a
// QApplication exists, and again after a new skin.
void applyTooltipStyle();

}  // namespace pipkorn::ui
