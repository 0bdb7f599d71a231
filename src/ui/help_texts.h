// The help window's long texts, kept apart from its layout and behaviour.
#pragma once

#include <QString>
#include <QStringList>

namespace pipkorn::ui::help {

// The About page's credits, one screen each, in the order they are typed.
const QStringList& creditTexts();
// The pages "Правила игры" and "История версий".
QString rulesText();
QString historyText();

}  // namespace pipkorn::ui::help
