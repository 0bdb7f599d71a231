// The tool-tip look of the whole program: the skin's tool-tip colours, bold italic serif 11 pt.
#include "ui/widgets/tooltip_style.h"

#include <QPalette>
#include <QToolTip>

#include "ui/theme.h"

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
        palette.setColor(group, QPalette::ToolTipBase, theme::skin().tooltipBack);
        palette.setColor(group, QPalette::ToolTipText, theme::skin().tooltipText);
        // Some styles paint the tip with the window roles instead.
        palette.setColor(group, QPalette::Window, theme::skin().tooltipBack);
        palette.setColor(group, QPalette::WindowText, theme::skin().tooltipText);
    }
    QToolTip::setPalette(palette);
    QToolTip::setFont(tooltipFont());
}

}  // namespace pipkorn::ui
