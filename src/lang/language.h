// The languages the program speaks and the one it shows. Russian is the program's own: its texts
// stand in the sources. Every other language has a catalogue, translations/pipkorn_<code>.ts,
// built into the program. Qt Core only: the game and pipkorn-solve share it.
#pragma once

#include <QLocale>
#include <QString>
#include <QStringList>

namespace pipkorn::lang {

// The program's own language, and the one shown where the system's has no catalogue.
inline constexpr char kRussian[] = "ru";
inline constexpr char kEnglish[] = "en";
// Where the built-in catalogues lie.
inline constexpr char kCatalogues[] = ":/translations";

// The codes of the languages the program speaks, Russian first, then the catalogues' in order.
QStringList spoken(const QString& folder = QString::fromLatin1(kCatalogues));

// The language to show: the player's choice (the settings' "Language") when the program speaks
// it; otherwise the system's: Russian for Russian and for C/POSIX, the first of the system's
// languages that has a catalogue, and English for every other.
QString choose(const QString& choice, const QLocale& system,
               const QString& folder = QString::fromLatin1(kCatalogues));

// Shows every text in language from now on: its catalogue and Qt's own texts installed (every
// window gets QEvent::LanguageChange), the core's translator and QLocale's default set. A
// catalogue that cannot be loaded leaves Russian, said once on standard error. Returns the
// language now shown. Qt's catalogue for Russian (the dialogs' buttons) is loaded by
// useQtTexts, later, as it costs the first frame some milliseconds.
QString use(const QString& language, const QString& folder = QString::fromLatin1(kCatalogues));
// Qt's own texts for the language shown, where Qt has them.
void useQtTexts();
// The language shown.
QString current();

}  // namespace pipkorn::lang
