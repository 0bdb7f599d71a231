// The tool-tip look of the whole program: #EBDBD3 background, bold italic serif 11 pt.
#pragma once

#include <QColor>
#include <QFont>

namespace pipkorn::ui {

inline const QColor kTooltipColor{0xEB, 0xDB, 0xD3};

// The tool-tip font: Times New Roman Cyr or its nearest installed Cyrillic serif.
QFont tooltipFont();
// Applies the tool-tip colours and font application-wide; call once a QApplication exists.
void applyTooltipStyle();

}  // namespace pipkorn::ui
