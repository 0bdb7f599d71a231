// The main window in another language: every word of it in English, a switch at run time that
// leaves the game alone and brings the Russian back word for word, the menu "Вид › Язык" and the
// key it keeps, and the menus' accelerators.
#include <QAccessible>
#include <QAction>
#include <QActionGroup>
#include <QCoreApplication>
#include <QFileDialog>
#include <QMenu>
#include <QMenuBar>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <memory>

#include "lang/language.h"
#include "support/form_fixture.h"
#include "support/test_classes.h"
#include "ui/access.h"
#include "ui/main_window.h"

using namespace pipkorn::ui;

namespace {

// Every word the window shows or gives a screen reader, one "object|field|text" line each, in a
// fixed order: its widgets (text, tool-tip, status tip, what's this, accessible name and
// description as set and as a reader gets them), the board's cells, and every menu with its items.
QStringList windowTexts(TForm1& form) {
    QStringList out;
    auto add = [&](const QString& who, const char* field, const QString& text) {
        if (!text.isEmpty()) out << who + u'|' + QLatin1String(field) + u'|' + text;
    };
    for (QWidget* w : form.findChildren<QWidget*>()) {
        if (w->window() != &form) continue;  // menus, dialogs
        const QString who = w->objectName().isEmpty() ? QString::fromLatin1(w->metaObject()->className())
                                                      : w->objectName();
        add(who, "text", w->property("text").toString());
        add(who, "title", w->property("title").toString());
        add(who, "toolTip", w->toolTip());
        add(who, "statusTip", w->statusTip());
        add(who, "whatsThis", w->whatsThis());
        add(who, "accessibleName", w->accessibleName());
        add(who, "accessibleDescription", w->accessibleDescription());
        if (QAccessibleInterface* reader = QAccessible::queryAccessibleInterface(w)) {
            add(who, "readName", reader->text(QAccessible::Name));
            add(who, "readDescription", reader->text(QAccessible::Description));
        }
    }
    const QAbstractItemModel* board = form.findChild<QTableView*>(QStringLiteral("Grid1"))->model();
    for (int r = 0; board && r < board->rowCount(); ++r)
        for (int c = 0; c < board->columnCount(); ++c)
            add(QStringLiteral("Grid1"), "cell", board->index(r, c).data(Qt::AccessibleTextRole).toString());
    for (QMenu* menu : form.menuBar()->findChildren<QMenu*>()) {
        add(menu->objectName(), "title", menu->title());
        for (QAction* a : menu->actions()) {
            const QString who = menu->objectName() + u'/' + a->objectName();
            add(who, "text", a->text());
            add(who, "toolTip", a->toolTip());
            add(who, "statusTip", a->statusTip());
            add(who, "whatsThis", a->whatsThis());
        }
    }
    return out;
}

void useLanguage(const char* language) {
    pipkorn::lang::use(QString::fromLatin1(language));
    QCoreApplication::sendPostedEvents();
}

// The value of the settings file's "Language", null when the file has no such key.
QString languageInFile(const QString& ini) {
    const auto found = QRegularExpression(QStringLiteral("^Language=(.*?)\\r?$"), QRegularExpression::MultilineOption)
                           .match(QString::fromUtf8(readAll(ini)));
    return found.hasMatch() ? found.captured(1) : QString();
}

// The letter after a single "&", or none.
QChar accelerator(const QString& text) {
    for (qsizetype i = text.indexOf(u'&'); i >= 0 && i + 1 < text.size(); i = text.indexOf(u'&', i + 2))
        if (text[i + 1] != u'&') return text[i + 1].toLower();
    return {};
}

}  // namespace

class MainWindowLanguageTest : public QObject, private FormFixture {
    Q_OBJECT

private:
    std::unique_ptr<QTemporaryDir> dir_;

    QString ini() const { return dir_->filePath(QStringLiteral("pipkorn.INI")); }
    QMenu* languageMenu() { return child<QMenu>("MViewLanguage"); }
    QStringList checkedLanguages() {
        QStringList names;
        for (QAction* a : languageMenu()->actions())
            if (a->isChecked()) names << a->objectName();
        return names;
    }

private slots:
    void initTestCase() { setUpTestApplication(); }

    void init() { dir_ = std::make_unique<QTemporaryDir>(); }

    void cleanup() {
        form_.reset();
        useLanguage(pipkorn::lang::kRussian);
    }

    // In English nothing of the window is Cyrillic, the game's own words (the status line,
    // ButtonNew) included, but "Русский" in the language menu.
    void englishWindowHasNoRussianWord() {
        openForm(ini());
        newGame();
        press(0, 0);
        form().saveDialog();
        form().openDialog();
        useLanguage(pipkorn::lang::kEnglish);

        QSet<QString> notOurs;
        // Each language's item is named in its own words.
        for (QAction* a : languageMenu()->actions())
            if (!a->data().toString().isEmpty())
                for (const char* field : {"|text", "|toolTip"})
                    notOurs << languageMenu()->objectName() + u'/' + a->objectName() + QLatin1String(field);
        const QRegularExpression cyrillic(QStringLiteral("[\\x{0400}-\\x{04FF}]"));
        QStringList russian;
        const QStringList texts = windowTexts(form());
        for (const QString& line : texts)
            if (line.contains(cyrillic) && !notOurs.contains(line.section(u'|', 0, 1))) russian << line;
        QVERIFY2(russian.isEmpty(), qPrintable(russian.join(u'\n')));
        QVERIFY(texts.contains(u("MGame/MGameNew|text|&New")));
        QVERIFY(texts.contains(u("LabelStat|text|Choose the 2nd cell")));
        QVERIFY(texts.contains(u("ButtonNew|text|I give up!")));
        QVERIFY(texts.contains(u("LabelDig|readName|Digits: ") + label("LabelDig")));
        QVERIFY(texts.contains(u("Grid1|cell|row 1, column 1: selected, ") + QString::fromStdString(state().ffirst)));

        for (QFileDialog* dialog : {form().saveDialog(), form().openDialog()}) {
            QVERIFY(!dialog->windowTitle().contains(cyrillic));
            QCOMPARE(dialog->nameFilters(), QStringList({u("Saved games (.PKN) (*.pkn)"), u("All files (*)")}));
        }
        // What is announced is ours; the caption it may end with is the core's.
        QTest::keyClick(grid(), Qt::Key_Escape);
        QVERIFY2(form().findChild<LiveRegion*>()->lastAnnouncement().startsWith(u("Selection dropped.")),
                 qPrintable(form().findChild<LiveRegion*>()->lastAnnouncement()));
    }

    // Russian, English, Russian through the menu: the game goes on as it was, and every Russian
    // word comes back as it stood.
    void switchKeepsTheGameAndTheWords() {
        openForm(ini());
        newGame();
        child<QAction>("MGameNext")->trigger();
        press(1, 0);
        auto snapshot = [this] {
            QStringList seen;
            for (int r = 0; r < grid()->model()->rowCount(); ++r)
                for (int c = 0; c < grid()->model()->columnCount(); ++c)
                    seen << grid()->model()->index(r, c).data().toString();
            const pipkorn::GameState& s = state();
            for (int n : {s.fplaying, s.fSelect, s.firstcol, s.firstrow, s.CntAll, s.CntDig, s.CntMoves, s.CntScore,
                          s.CntHints, s.CntTimeH, s.CntTimeM, s.CntTimeS, int(s.UndoCounter)})
                seen << QString::number(n);
            seen << QString::fromStdString(s.ffirst) << label("LabelTime")
                 << QString::number(child<QTimer>("Timer1")->isActive());
            return seen;
        };
        const QStringList before = snapshot();
        QVERIFY(state().fSelect > 0);
        const QStringList russian = windowTexts(form());

        child<QAction>("MViewLanguageEn")->trigger();
        QCoreApplication::sendPostedEvents();
        QCOMPARE(pipkorn::lang::current(), u("en"));
        QCOMPARE(child<QMenu>("MGame")->title(), u("&Game"));
        QCOMPARE(status(), u("Choose the 2nd cell"));
        QCOMPARE(snapshot(), before);

        child<QAction>("MViewLanguageRu")->trigger();
        QCoreApplication::sendPostedEvents();
        QCOMPARE(snapshot(), before);
        QCOMPARE(windowTexts(form()), russian);
    }

    // The menu's items and their names; one checked; "Language" as the file has it until the
    // player picks an item, whatever it says, even when the window writes the file for another
    // reason (a skin).
    void languageMenuKeepsTheChoice_data() {
        QTest::addColumn<QByteArray>("line");
        QTest::addColumn<QString>("checked");
        QTest::addColumn<QString>("shown");
        QTest::newRow("no key") << QByteArray() << u("MViewLanguageSystem") << u("ru");
        QTest::newRow("the system's") << QByteArray("Language=\r\n") << u("MViewLanguageSystem") << u("ru");
        QTest::newRow("hostile") << QByteArray("Language=../../x\r\n") << u("MViewLanguageSystem") << u("ru");
        QTest::newRow("not spoken") << QByteArray("Language=de\r\n") << u("MViewLanguageSystem") << u("ru");
        QTest::newRow("English") << QByteArray("Language=en\r\n") << u("MViewLanguageEn") << u("en");
        QTest::newRow("Russian") << QByteArray("Language=ru\r\n") << u("MViewLanguageRu") << u("ru");
    }
    void languageMenuKeepsTheChoice() {
        QFETCH(QByteArray, line);
        QFETCH(QString, checked);
        QFETCH(QString, shown);
        QVERIFY(writeAll(ini(), "[GameSettings]\r\n" + line));
        const QString kept = languageInFile(ini());
        createForm(ini());
        // In its language from the first word, before any posted event.
        QCOMPARE(pipkorn::lang::current(), shown);
        QCOMPARE(child<QMenu>("MView")->title(), shown == u("en") ? u("&View") : u("&Вид"));
        showForm();

        QStringList names, captions;
        for (QAction* a : languageMenu()->actions()) {
            names << a->objectName();
            captions << a->text();
            QVERIFY(a->isCheckable());
        }
        QCOMPARE(names, QStringList({u("MViewLanguageSystem"), u("MViewLanguageRu"), u("MViewLanguageEn")}));
        QCOMPARE(captions, QStringList({shown == u("en") ? u("&As the system") : u("Как в системе"), u("Русский"),
                                        u("English")}));
        QCOMPARE(languageMenu()->title(), shown == u("en") ? u("&Language") : u("Язык"));
        QCOMPARE(checkedLanguages(), QStringList{checked});
        QCOMPARE(languageInFile(ini()), kept);

        child<QAction>("MViewSkinDark")->trigger();
        QVERIFY(readAll(ini()).contains("Skin="));
        QCOMPARE(languageInFile(ini()), kept);

        // Each pick: kept in the file, shown at once, the only one checked.
        for (const auto& [item, code, language] :
             {std::tuple{"MViewLanguageEn", "en", "en"}, {"MViewLanguageSystem", "", "ru"}, {"MViewLanguageRu", "ru", "ru"}}) {
            child<QAction>(item)->trigger();
            QCoreApplication::sendPostedEvents();
            QCOMPARE(languageInFile(ini()), u(code));
            QVERIFY(!languageInFile(ini()).isNull());
            QCOMPARE(pipkorn::lang::current(), u(language));
            QCOMPARE(checkedLanguages(), QStringList{u(item)});
        }
    }

    // Alt and a letter: the bar's menus have four different ones, and within each menu no two
    // items share one, in either language; in English every item has its own (a language's own
    // name excepted: it is written in its own letters).
    void acceleratorsDoNotClash() {
        openForm(ini());
        for (const bool english : {false, true}) {
            useLanguage(english ? pipkorn::lang::kEnglish : pipkorn::lang::kRussian);
            QSet<QChar> bar;
            for (QAction* menu : form().menuBar()->actions()) {
                const QChar letter = accelerator(menu->text());
                QVERIFY2(!letter.isNull() && !bar.contains(letter), qPrintable(menu->text()));
                bar << letter;
            }
            QCOMPARE(bar.size(), 4);
            for (QMenu* menu : form().menuBar()->findChildren<QMenu*>()) {
                QSet<QChar> used;
                for (QAction* item : menu->actions()) {
                    if (item->isSeparator()) continue;
                    const QChar letter = accelerator(item->text());
                    const bool ownName = !item->data().toString().isEmpty();
                    if (english && !ownName)
                        QVERIFY2(!letter.isNull(), qPrintable(item->text()));
                    if (letter.isNull()) continue;
                    QVERIFY2(!used.contains(letter), qPrintable(menu->title() + u(": ") + item->text()));
                    used << letter;
                }
            }
        }
    }
};

PIPKORN_TEST_CLASS(MainWindowLanguageTest)
#include "main_window_language_test.moc"
