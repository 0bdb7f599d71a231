// The tool-tip look of the whole program: #EBDBD3 background, bold italic serif 11 pt.
#include "ui/widgets/hint_style.h"

#include <QPalette>
#include <QToolTip>

namespace pipkorn::ui {

QFont hintFont() {
    QFont font;
    font.setFamilies({QStringLiteral("Times New Roman Cyr"), QStringLiteral("Times New Roman"),
                      QStringLiteral("Liberation Serif"), QStringLiteral("DejaVu Serif")});
    font.setStyleHint(QFont::Serif);
    font.setPointSize(11);
    font.setBold(true);
    font.setItalic(true);
    return font;
}

void applyHintStyle() {
    QPalette palette = QToolTip::palette();
    for (auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        palette.setColor(group, QPalette::ToolTipBase, kHintColor);
        palette.setColor(group, QPalette::ToolTipText, Qt::black);
        // Some styles paint the tip with the window roles instead.
        palette.setColor(group, QPalette::Window, kHintColor);
        palette.setColor(group, QPalette::WindowText, Qt::black);
    }
    QToolTip::setPalette(palette);
    QToolTip::setFont(hintFont());
}

}  // namespace pipkorn::ui
