// A language shown for one test's scope: its LanguageChange delivered at once, and Russian again
// at the end, also when a check fails, so that the next test sees the program's own texts.
#pragma once

#include <QCoreApplication>
#include <QString>

#include "lang/language.h"

class ShownLanguage {
public:
    explicit ShownLanguage(const QString& language) { show(language); }
    ~ShownLanguage() { show(QString::fromLatin1(pipkorn::lang::kRussian)); }
    ShownLanguage(const ShownLanguage&) = delete;
    ShownLanguage& operator=(const ShownLanguage&) = delete;

    // Switches to another language within the scope.
    static void show(const QString& language) {
        pipkorn::lang::use(language);
        QCoreApplication::sendPostedEvents();
    }
};
