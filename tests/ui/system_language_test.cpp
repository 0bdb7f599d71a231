// The program as main() starts it, with no language chosen in its settings file, speaks the
// system's: ctest runs this class under C (Russian) and again under Russian, American and German
// locales (PIPKORN_TEST_LOCALE), each time with the language it must show in
// PIPKORN_EXPECT_LANGUAGE.
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

#include "app/startup.h"
#include "lang/language.h"
#include "support/form_fixture.h"
#include "support/test_classes.h"

using namespace pipkorn::ui;

class SystemLanguageTest : public QObject {
    Q_OBJECT

private:
    QTemporaryDir dir_;

private slots:
    void initTestCase() { setUpTestApplication(); }

    void startsInTheSystemsLanguage() {
        const QString expected = qEnvironmentVariable("PIPKORN_EXPECT_LANGUAGE", QStringLiteral("ru"));
        struct Words {
            const char* language;
            const char* game;
            const char* status;
            const char* start;
            const char* settings;
            const char* help;
        };
        static const Words kWords[] = {
            {"ru", "&Игра", "Начнём?", "Начнём!", "Настройки программы", "Справка"},
            {"en", "&Game", "Shall we start?", "Let's start!", "Program settings", "Help"},
        };
        const Words* words = nullptr;
        for (const Words& w : kWords)
            if (expected == QLatin1String(w.language)) words = &w;
        QVERIFY2(words, qPrintable(expected));

        const QString exe = dir_.filePath(QStringLiteral("pipkorn"));
        pipkorn::app::Windows windows(QFile::encodeName(exe).toStdString(), {QStringLiteral("pipkorn")});
        windows.show();
        QVERIFY(QTest::qWaitForWindowExposed(&windows.form1));
        QTRY_VERIFY(windows.formSettings);

        QCOMPARE(pipkorn::lang::current(), expected);
        QCOMPARE(child<QMenu>(&windows.form1, "MGame")->title(), u(words->game));
        QCOMPARE(child<QLabel>(&windows.form1, "LabelStat")->text(), u(words->status));
        QCOMPARE(child<QWidget>(&windows.form1, "ButtonNew")->property("text").toString(), u(words->start));
        QCOMPARE(windows.formSettings->windowTitle(), u(words->settings));
        QCOMPARE(windows.formAbout->windowTitle(), u(words->help));
        // Nothing was chosen, so nothing is written.
        QFile ini(dir_.filePath(QStringLiteral("pipkorn.INI")));
        QVERIFY(ini.open(QIODevice::ReadOnly));
        QVERIFY(!ini.readAll().contains("Language="));
    }
};

PIPKORN_TEST_CLASS(SystemLanguageTest)
#include "system_language_test.moc"
