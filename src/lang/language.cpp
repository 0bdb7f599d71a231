/*
 * Keeps one process-wide language and the translators that carry it out. A code picked by choose
 * from the catalogues in a folder goes to use, which feeds the catalogue both to the core's text
 * lookup and to Qt, then sets the default locale. Russian needs no catalogue and is what remains
 * when one fails to load. Qt's own texts join once useQtTexts is called and are then reloaded at
 * each change of language.
 */
#include "lang/language.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QTranslator>

#include <cstdio>
#include <memory>
#include <optional>
#include <string>

#include "core/catalogue.h"

// Stays outside the namespaces: Q_INIT_RESOURCE declares a function of its own, which inside one
// would get the wrong name and not link.
static void initTranslationsResource() { Q_INIT_RESOURCE(translations); }

namespace pipkorn::lang {

namespace {

const QString kPrefix = QStringLiteral("pipkorn_");

struct State {
    QString language = QString::fromLatin1(kRussian);
    std::unique_ptr<QTranslator> ours;
    std::unique_ptr<QTranslator> qts;
    bool toldBroken = false;
    bool qtTexts = false;  // Qt's own texts were asked for: they follow the language
    // Without it a first use() with Russian would look like a repeat, and the default locale would
    // never be set.
    bool used = false;     // a language was put in place
};

State& state() {
    static State s;
    return s;
}

void drop(std::unique_ptr<QTranslator>& translator) {
    if (translator && QCoreApplication::instance()) QCoreApplication::removeTranslator(translator.get());
    translator.reset();
}

void install(std::unique_ptr<QTranslator>& translator) {
    if (QCoreApplication::instance()) QCoreApplication::installTranslator(translator.get());
}

// The base language of a locale's name: "en" of "en-US", "C" of "C".
QString base(const QString& name) { return name.section(QLatin1Char('-'), 0, 0).section(QLatin1Char('_'), 0, 0); }

}  // namespace

QStringList spoken(const QString& folder) {
    initTranslationsResource();
    QStringList codes{QString::fromLatin1(kRussian)};
    const QStringList files = QDir(folder).entryList({kPrefix + QStringLiteral("*.qm")}, QDir::Files, QDir::Name);
    // "pipkorn_de.qm" loses its prefix, then its last three characters, and leaves "de".
    for (const QString& file : files) codes << file.mid(kPrefix.size()).chopped(3);
    return codes;
}

QString choose(const QString& choice, const QLocale& system, const QString& folder) {
    const QStringList codes = spoken(folder);
    if (codes.contains(choice)) return choice;
    if (system.language() == QLocale::C) return QString::fromLatin1(kRussian);
    // Goes in the user's order of preference: with "fr-FR", "de-AT" and no French catalogue, "de"
    // is returned.
    for (const QString& name : system.uiLanguages()) {
        const QString language = base(name);
        if (language == QLatin1String("C")) return QString::fromLatin1(kRussian);
        if (codes.contains(language)) return language;
    }
    return QString::fromLatin1(kEnglish);
}

QString use(const QString& language, const QString& folder) {
    State& s = state();
    // Again the same: nothing to change, and no window needs to make its texts again.
    if (s.used && language == s.language) return s.language;
    s.used = true;
    drop(s.ours);
    drop(s.qts);
    text::SetTranslator({});
    // Set before loading, so a failed load leaves Russian in force; asking for the same language
    // again then tries the file again.
    s.language = QString::fromLatin1(kRussian);
    if (language != QLatin1String(kRussian)) {
        initTranslationsResource();
        auto translator = std::make_unique<QTranslator>();
        const QString file = kPrefix + language;
        if (translator->load(file, folder) && !translator->isEmpty()) {
            // The lambda holds a bare pointer, valid while s.ours owns the translator, so whoever
            // drops s.ours must replace the lambda too.
            text::SetTranslator([t = translator.get()](const char* context, const char* source, int n)
                                    -> std::optional<std::string> {
                const QString found = t->translate(context, source, nullptr, n);
                if (found.isEmpty()) return std::nullopt;
                return found.toStdString();
            });
            s.ours = std::move(translator);
            install(s.ours);
            s.language = language;
        } else if (!s.toldBroken) {
            s.toldBroken = true;
            const std::string line = text::Format(
                PIPKORN_TEXT("Language", "Каталог перевода %1 не читается; тексты остаются русскими."),
                {QDir(folder).filePath(file + QStringLiteral(".qm")).toStdString()});
            std::fprintf(stderr, "%s: %s\n", qPrintable(QCoreApplication::applicationName()), line.c_str());
        }
    }
    QLocale::setDefault(s.language == QLatin1String(kRussian) ? QLocale(QLocale::Russian, QLocale::Russia)
                                                              : QLocale(s.language));
    // Comes last because useQtTexts builds its file name from s.language and returns early unless
    // s.qts was dropped.
    if (s.qtTexts) useQtTexts();
    return s.language;
}

void useQtTexts() {
    State& s = state();
    s.qtTexts = true;
    if (s.qts) return;
    auto translator = std::make_unique<QTranslator>();
    if (translator->load(QStringLiteral("qtbase_") + s.language, QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        s.qts = std::move(translator);
        install(s.qts);
    }
}

QString current() { return state().language; }

}  // namespace pipkorn::lang
