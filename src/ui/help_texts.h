// The help window's long texts, kept apart from its layout and behaviour. Each is made in the
// language shown when it is asked for (the catalogue's context "Help").
#pragma once

#include <QString>
#include <QStringList>

namespace pipkorn::ui::help {

// The About page's credits, one screen each, in the order they are typed.
QStringList creditTexts();
// The pages "Правила игры" and "История версий".
QString rulesText();
QString historyText();

}  // namespace pipkorn::ui::help
