// The settings dialog, the winner's form, the debug inspector and "Мои результаты" in English:
// no Russian word left in what they show or say to a screen reader, whether made in English or
// relabelled by a switch while they exist (each is made once and kept); and their counts, dates
// and painted words through the built-in English catalogue.
#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpression>
#include <QTabBar>
#include <QTemporaryDir>
#include <QTest>
#include <functional>
#include <memory>

#include "common/game_records.h"
#include "core/memory_files.h"
#include "core/texts.h"
#include "lang/language.h"
#include "support/form_fixture.h"
#include "support/test_classes.h"
#include "ui/debug_inspector.h"
#include "ui/results_window.h"
#include "ui/settings_dialog.h"
#include "ui/winner_form.h"

using namespace pipkorn::ui;
using pipkorn::CalendarDate;
using pipkorn::GameOutcome;
namespace text = pipkorn::text;

namespace {

constexpr CalendarDate kToday{2026, 12, 18};  // a Friday

// The language shown from now on, every window told at once.
void speak(const char* code) {
    pipkorn::lang::use(QString::fromLatin1(code));
    QCoreApplication::sendPostedEvents();
}

bool hasCyrillic(const QString& s) {
    for (QChar c : s)
        if (c.script() == QChar::Script_Cyrillic) return true;
    return false;
}

// What is left out of the check: player data, and words other rooms of the program make.
using Strip = std::function<QString(QString)>;

// Every text of window still in Russian, with where it stands: the title, captions, tool-tips,
// names and descriptions for a screen reader, tabs, and the headings and cells of its tables.
QStringList russianLeft(QWidget* window, const Strip& strip = {}) {
    QStringList found;
    auto check = [&](const QString& where, QString s) {
        if (strip) s = strip(s);
        if (hasCyrillic(s)) found << where + QStringLiteral(": ") + s;
    };
    check(QStringLiteral("title"), window->windowTitle());
    QList<QWidget*> widgets = window->findChildren<QWidget*>();
    widgets.prepend(window);
    for (QWidget* w : widgets) {
        const QString at = w->objectName().isEmpty() ? QString::fromLatin1(w->metaObject()->className()) : w->objectName();
        check(at + QStringLiteral(" tool-tip"), w->toolTip());
        check(at + QStringLiteral(" name"), w->accessibleName());
        check(at + QStringLiteral(" description"), w->accessibleDescription());
        if (auto* l = qobject_cast<QLabel*>(w)) check(at, l->text());
        if (auto* b = qobject_cast<QAbstractButton*>(w)) check(at, b->text());
        if (auto* e = qobject_cast<QLineEdit*>(w)) check(at, e->text() + e->placeholderText());
        if (auto* t = qobject_cast<QTabBar*>(w))
            for (int i = 0; i < t->count(); ++i) check(at + QStringLiteral(" tab"), t->tabText(i) + t->tabToolTip(i));
        auto* v = qobject_cast<QAbstractItemView*>(w);
        if (!v || !v->model()) continue;
        const QAbstractItemModel* m = v->model();
        for (int c = 0; c < m->columnCount(); ++c) {
            for (int role : {int(Qt::DisplayRole), int(Qt::AccessibleTextRole), int(Qt::ToolTipRole)})
                check(at + QStringLiteral(" heading"), m->headerData(c, Qt::Horizontal, role).toString());
            for (int r = 0; r < m->rowCount(); ++r)
                for (int role : {int(Qt::DisplayRole), int(Qt::AccessibleTextRole), int(Qt::ToolTipRole)})
                    check(at + QStringLiteral(" cell"), m->data(m->index(r, c), role).toString());
        }
    }
    return found;
}

// Types text as key presses carrying it, as a keyboard with that layout would.
void typeText(QWidget* w, const QString& text) {
    for (char32_t c : text.toUcs4()) {
        const QString one = QString::fromUcs4(&c, 1);
        QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, one);
        QApplication::sendEvent(w, &press);
    }
}

}  // namespace

class DialogsLanguageTest : public QObject, private FormFixture {
    Q_OBJECT

private:
    QTemporaryDir dir_;
    pipkorn::test::MemoryFiles files_;

    // One of the windows, made, filled and shown as the program shows it; `strip` leaves out
    // what is not its own words.
    struct Window {
        const char* name;
        QString russianTitle;
        QString englishTitle;
        std::function<std::unique_ptr<QWidget>()> make;
        Strip strip;
    };

    std::vector<Window> windows() {
        // A Russian name typed by the winner and a character refused, so the line says why.
        auto winner = [] {
            auto w = std::make_unique<TFormWin>();
            w->show();
            typeText(w->nameField(), u("Вася名"));
            return std::unique_ptr<QWidget>(std::move(w));
        };
        auto results = [this] {
            auto w = std::make_unique<TFormResults>();
            w->setFiles(&files_);
            w->setToday([] { return kToday; });
            w->show();
            return std::unique_ptr<QWidget>(std::move(w));
        };
        auto settings = [] {
            auto w = std::make_unique<TFormSettings>();
            w->show();
            return std::unique_ptr<QWidget>(std::move(w));
        };
        auto debug = [this] {
            auto w = std::make_unique<TFormTest>(game());
            w->show();
            return std::unique_ptr<QWidget>(std::move(w));
        };
        return {
            {"settings", u("Настройки программы"), u("Program settings"), settings, {}},
            {"winner", u("Слава победителю!!!"), u("Glory to the winner!!!"), winner,
             [](QString s) { return s.remove(u("Вася")); }},
            {"debug", u("Типа, отладка"), u("Debugging, sort of"), debug, {}},
            {"results", u("Мои результаты"), u("My results"), results, {}},
        };
    }

private slots:
    void initTestCase() { setUpTestApplication(); }
    void init() {
        createForm(dir_.filePath(QStringLiteral("pipkorn.INI")));
        files_.records = {
            pipkorn::DailyGame({2026, 12, 16}, GameOutcome::Cleared, false, 25, 1, 192),
            pipkorn::DailyGame({2026, 12, 17}, GameOutcome::Cleared, true, 27, 2, 300),
            pipkorn::PlainGame(9, 27, GameOutcome::GivenUp, 20, 3, "2026-12-17 08:30:00"),
            pipkorn::PlainGame(5, 20, GameOutcome::MachineCleared, 4, 30, "2026-12-17 09:30:00"),
            pipkorn::DailyGame(kToday, GameOutcome::Cleared, false, 26, 0, 3725),
        };
    }
    void cleanup() {
        speak(pipkorn::lang::kRussian);
        form_.reset();
    }

    // Made in English, each window says nothing in Russian; made in Russian and kept, it is
    // relabelled by each switch, there and back.
    void eachWindowSpeaksTheLanguageShown() {
        for (const Window& window : windows()) {
            const QByteArray name(window.name);
            speak(pipkorn::lang::kEnglish);
            std::unique_ptr<QWidget> w = window.make();
            QCOMPARE(w->windowTitle(), window.englishTitle);
            QStringList left = russianLeft(w.get(), window.strip);
            QVERIFY2(left.isEmpty(), qPrintable(name + ": " + left.join(QStringLiteral(" | "))));
            w.reset();

            speak(pipkorn::lang::kRussian);
            w = window.make();
            QCOMPARE(w->windowTitle(), window.russianTitle);
            speak(pipkorn::lang::kEnglish);
            QCOMPARE(w->windowTitle(), window.englishTitle);
            left = russianLeft(w.get(), window.strip);
            QVERIFY2(left.isEmpty(), qPrintable(name + " after the switch: " + left.join(QStringLiteral(" | "))));
            speak(pipkorn::lang::kRussian);
            QCOMPARE(w->windowTitle(), window.russianTitle);
        }
    }

    // The switch reaches what the windows made from the player's records and what they draw:
    // the dates as an American reads them, the calendar's day, the month, the streaks, the note.
    void resultsInEnglishWords() {
        auto window = std::make_unique<TFormResults>();
        window->setFiles(&files_);
        window->setToday([] { return kToday; });
        window->show();
        auto label = [&](const char* name) { return ::child<QLabel>(window.get(), name)->text(); };
        QCOMPARE(label("LabelMonth"), u("Декабрь 2026"));
        QCOMPARE(label("LabelStreakNow"), u("Сейчас: 1 день"));
        speak(pipkorn::lang::kEnglish);
        QCOMPARE(label("LabelMonth"), u("December 2026"));
        QCOMPARE(label("LabelStreakNow"), u("Current: 1 day"));
        QCOMPARE(label("LabelStreakBest"), u("Longest: 1 day"));
        QCOMPARE(label("LabelResultsNote"), u("The history holds 5 games."));
        QVERIFY2(label("LabelDay").startsWith(u("12/18/2026: solved, ")), qPrintable(label("LabelDay")));
        const QAbstractItemModel* days = ::child<QAbstractItemView>(window.get(), "CalendarDays")->model();
        // December 2026 begins on a Tuesday: the 18th is the third week's Friday.
        QCOMPARE(days->data(days->index(2, 4), Qt::ToolTipRole).toString(), u("Friday, December 18, today: solved"));
        QCOMPARE(days->data(days->index(0, 1), Qt::ToolTipRole).toString(), u("Tuesday, December 1: not played"));
        QCOMPARE(days->headerData(0, Qt::Horizontal, Qt::DisplayRole).toString(), u("Mon"));
        QCOMPARE(days->headerData(6, Qt::Horizontal, Qt::AccessibleTextRole).toString(), u("Sunday"));
        const QAbstractItemModel* games = ::child<QAbstractItemView>(window.get(), "TableGames")->model();
        QCOMPARE(games->data(games->index(0, 1)).toString(), u("12/16/2026 21:05"));
        QCOMPARE(games->data(games->index(0, 2)).toString(), u("12/16/2026"));
        QCOMPARE(games->data(games->index(1, 3)).toString(), u("solved with hints"));
        QCOMPARE(games->data(games->index(2, 3)).toString(), u("given up"));
        QCOMPARE(games->data(games->index(3, 3)).toString(), u("solved by the machine"));
        QCOMPARE(games->headerData(5, Qt::Horizontal, Qt::DisplayRole).toString(), u("Pairs and Adds"));
        QCOMPARE(::child<QWidget>(window.get(), "ChartGames")->accessibleDescription(),
                 u("Games: 5, solved: 3, not solved: 2; quickest: 03:12; daily puzzles solved: 3, with the best "
                   "solution: 1. The figures are on the “Table” tab."));
        speak(pipkorn::lang::kRussian);
        QCOMPARE(label("LabelMonth"), u("Декабрь 2026"));
        QVERIFY2(label("LabelDay").startsWith(u("18.12.2026: решена, ")), qPrintable(label("LabelDay")));
        QCOMPARE(days->data(days->index(2, 4), Qt::ToolTipRole).toString(), u("18 декабря, пятница, сегодня: решена"));
    }

    // Counts agree with their number by English rules; dates, the month's heading, the painted
    // titles and the line refused come from the same catalogue.
    void englishCountsAndDates() {
        speak(pipkorn::lang::kEnglish);
        const std::pair<std::string, std::string> cases[] = {
            {text::Days(0), "0 days"},
            {text::Days(1), "1 day"},
            {text::Days(2), "2 days"},
            {text::Days(5), "5 days"},
            {text::Days(11), "11 days"},
            {text::Days(21), "21 days"},
            {text::Days(101), "101 days"},
            {text::StreakLongest(1), "Longest: 1 day"},
            {text::HistoryHolds(1), "The history holds 1 game."},
            {text::HistoryHolds(21), "The history holds 21 games."},
            {text::DateText({2026, 12, 18}), "12/18/2026"},
            {text::DateText({1, 3, 5}), "03/05/0001"},
            {text::MonthHeading(5, 2027), "May 2027"},
            {text::DayTip(1, 3, 7, false, text::MarkNotPlayed), "Sunday, March 1: not played"},
            {text::ChartTimes, "Game time"},
            {text::ChartOverBest, "Daily puzzles: pairs over the best solution"},
            {text::ChartEmpty, "No games yet"},
            {text::NothingToCopy(text::DateText(kToday)), "The daily puzzle of 12/18/2026 is not solved yet: nothing to copy."},
        };
        for (const auto& [said, expected] : cases) QCOMPARE(QString::fromStdString(said), QString::fromStdString(expected));
        speak(pipkorn::lang::kRussian);
        QCOMPARE(QString::fromStdString(text::Days(21)), u("21 день"));
        QCOMPARE(QString::fromStdString(text::Days(22)), u("22 дня"));
        QCOMPARE(QString::fromStdString(text::Days(11)), u("11 дней"));
        QCOMPARE(QString::fromStdString(text::DateText({1, 3, 5})), u("05.03.0001"));
    }
};

PIPKORN_TEST_CLASS(DialogsLanguageTest)
#include "dialogs_language_test.moc"
