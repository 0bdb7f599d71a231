// The tool-tip look of the whole program: #EBDBD3 background, bold italic serif 11 pt.
#include "ui/widgets/tooltip_style.h"

#include <QPalette>
#include <QToolTip>

namespace pipkorn::ui {

QFont tooltipFont() {
    QFont font;
    font.setFamilies({QStringLiteral("Times New Roman Cyr"), QStringLiteral("Times New Roman"),
                      QStringLiteral("Liberation Serif"), QStringLiteral("DejaVu Serif")});
    font.setStyleHint(QFont::Serif);
    font.setPointSize(11);
    font.setBold(true);
    font.setItalic(true);
    return font;
}

void applyTooltipStyle() {
    QPalette palette = QToolTip::palette();
    for (auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        palette.setColor(group, QPalette::ToolTipBase, kTooltipColor);
        palette.setColor(group, QPalette::ToolTipText, Qt::black);
        // Some styles paint the tip with the window roles instead.
        palette.setColor(group, QPalette::Window, kTooltipColor);
        palette.setColor(group, QPalette::WindowText, Qt::black);
    }
    QToolTip::setPalette(palette);
    QToolTip::setFont(tooltipFont());
}

}  // namespace pipkorn::ui
