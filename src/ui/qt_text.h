// The game's texts (UTF-8 std::string) as Qt strings.
#pragma once

#include <QString>

#include <string>

namespace pipkorn::ui {

inline QString qs(const std::string& text) { return QString::fromStdString(text); }

// Message texts carry Windows line breaks; a lone CR starts a new line too.
inline QString lines(const std::string& text) {
    QString s = qs(text);
    s.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    s.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return s;
}

}  // namespace pipkorn::ui
