// The languages: which one a locale and a choice give, putting one in place and back, and a
// catalogue that cannot be read.
#include <QCoreApplication>
#include <QFile>
#include <QLocale>
#include <QTemporaryDir>
#include <QTest>

#include <cstdio>
#include <string>
#include <unistd.h>

#include "core/catalogue.h"
#include "lang/language.h"
#include "support/test_classes.h"

using namespace pipkorn;

namespace {

// What a call writes to standard error.
template <class Call>
QByteArray standardErrorOf(Call call) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("stderr"));
    // Flushed first, so that text buffered before the call goes to the real standard error and not
    // into the file.
    std::fflush(stderr);
    const int saved = dup(STDERR_FILENO);
    FILE* file = std::fopen(QFile::encodeName(path).constData(), "w");
    // The swap is made on the descriptor, so output is caught whether it goes through stdio, Qt or
    // a plain write; the saved duplicate is what brings the old target back.
    dup2(fileno(file), STDERR_FILENO);
    call();
    // This flush has to come before the descriptor is put back, or buffered text would land on the
    // real standard error and be missing from the result.
    std::fflush(stderr);
    dup2(saved, STDERR_FILENO);
    close(saved);
    std::fclose(file);
    QFile written(path);
    written.open(QIODevice::ReadOnly);
    return written.readAll();
}

// Serves as the probe for the language in place: source holds the Russian words, str() gives them
// in the current language.
const text::Text kBroken =
    PIPKORN_TEXT("Language", "Каталог перевода %1 не читается; тексты остаются русскими.");

}  // namespace

class LanguageTest : public QObject {
    Q_OBJECT

private slots:
    // The language belongs to the whole process, so Russian is put back after each test, one that
    // failed halfway included.
    void cleanup() { lang::use(QString::fromLatin1(lang::kRussian)); }

    void spoken() {
        const QStringList codes = lang::spoken();
        QCOMPARE(codes.value(0), QStringLiteral("ru"));
        QVERIFY(codes.contains(QStringLiteral("en")));
    }

    void choose_data() {
        QTest::addColumn<QString>("choice");
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("language");
        QTest::newRow("russian system") << "" << "ru_RU" << "ru";
        QTest::newRow("ukrainian system, no catalogue") << "" << "uk_UA" << "en";
        // The C locale gives Russian, while uk_UA and de_DE, which have no catalogue either, give
        // English.
        QTest::newRow("C") << "" << "C" << "ru";
        QTest::newRow("american system") << "" << "en_US" << "en";
        QTest::newRow("british system") << "" << "en_GB" << "en";
        QTest::newRow("german system") << "" << "de_DE" << "en";
        QTest::newRow("chosen russian on an english system") << "ru" << "en_US" << "ru";
        QTest::newRow("chosen english on a russian system") << "en" << "ru_RU" << "en";
        // A choice that is not a spoken code is passed over and the locale decides: "xx" with
        // ru_RU gives ru, the path below with de_DE gives en.
        QTest::newRow("unknown choice: the system's") << "xx" << "ru_RU" << "ru";
        QTest::newRow("hostile choice: the system's") << "../../etc/passwd" << "de_DE" << "en";
        // Codes are matched by case: "EN" is not "en", so ru_RU decides and the answer is ru.
        QTest::newRow("a case the file never writes") << "EN" << "ru_RU" << "ru";
    }
    void choose() {
        QFETCH(QString, choice);
        QFETCH(QString, locale);
        QFETCH(QString, language);
        QCOMPARE(lang::choose(choice, QLocale(locale)), language);
    }

    // English in place: the core's texts, Qt's tr() and QLocale's default follow; Russian back
    // gives the sources' words again.
    void useAndBack() {
        QCOMPARE(lang::use(QStringLiteral("en")), QStringLiteral("en"));
        QCOMPARE(lang::current(), QStringLiteral("en"));
        QVERIFY(QString::fromStdString(kBroken.str()).startsWith(QStringLiteral("The translation catalogue")));
        QVERIFY(QCoreApplication::translate("Language", kBroken.source).startsWith(QStringLiteral("The translation")));
        // A default-constructed QLocale takes the application's default, which shows that use()
        // has set it.
        QCOMPARE(QLocale().language(), QLocale::English);

        QCOMPARE(lang::use(QStringLiteral("ru")), QStringLiteral("ru"));
        QCOMPARE(kBroken.str(), std::string(kBroken.source));
        QCOMPARE(QCoreApplication::translate("Language", kBroken.source), QString::fromUtf8(kBroken.source));
        QCOMPARE(QLocale().language(), QLocale::Russian);
    }

    // A catalogue missing or damaged: Russian stays, said once on standard error, never again.
    void brokenCatalogue() {
        QTemporaryDir dir;
        // The file has the name of the English catalogue but not its format, so it is found and
        // then fails to load.
        QFile damaged(dir.filePath(QStringLiteral("pipkorn_en.qm")));
        QVERIFY(damaged.open(QIODevice::WriteOnly));
        damaged.write("not a catalogue at all");
        damaged.close();

        QString first;
        const QByteArray told = standardErrorOf([&] { first = lang::use(QStringLiteral("en"), dir.path()); });
        QCOMPARE(first, QStringLiteral("ru"));
        QCOMPARE(lang::current(), QStringLiteral("ru"));
        QVERIFY2(told.contains("pipkorn_en.qm"), told.constData());
        // One line break means one message, not one for each text looked up.
        QCOMPARE(told.count('\n'), 1);
        QCOMPARE(kBroken.str(), std::string(kBroken.source));

        QString second;
        // No German file is in the directory, so this is the missing case after the damaged one.
        const QByteArray again = standardErrorOf([&] { second = lang::use(QStringLiteral("de"), dir.path()); });
        QCOMPARE(second, QStringLiteral("ru"));
        QVERIFY2(again.isEmpty(), again.constData());
    }
};

PIPKORN_TEST_CLASS(LanguageTest)
#include "language_test.moc"
