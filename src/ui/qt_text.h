// The game's texts (UTF-8 std::string) as Qt strings.
#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>

#include <filesystem>
#include <string>

#include "core/catalogue.h"

namespace pipkorn::ui {

// Literals in the source are UTF-8.
inline QString u(const char* text) { return QString::fromUtf8(text); }

inline QString qs(const std::string& text) { return QString::fromStdString(text); }

// A core text in the language in force.
inline QString u(const text::Text& t) { return qs(t.str()); }

// Message texts carry Windows line breaks; a lone CR starts a new line too.
inline QString lines(const std::string& text) {
    QString s = qs(text);
    s.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    s.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return s;
}

// A path as the file system spells it, in the locale's encoding.
inline QString fromPath(const std::filesystem::path& p) {
    return QFile::decodeName(QByteArray::fromStdString(p.string()));
}

}  // namespace pipkorn::ui
