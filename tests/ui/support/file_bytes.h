// Whole-file bytes for the UI tests, and the UTF-8 literal helper they all use.
#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>

#include "core/catalogue.h"

inline QString u(const char* text) { return QString::fromUtf8(text); }
// A core text in the language in force.
inline QString u(const pipkorn::text::Text& text) { return QString::fromStdString(text.str()); }

// The file's bytes, or empty when it cannot be read.
inline QByteArray readAll(const QString& path) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) return {};
    return f.readAll();
}

// Puts exactly these bytes in the file; false when it cannot be written.
[[nodiscard]] inline bool writeAll(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(bytes) == bytes.size();
}
