// "Мои результаты": the calendar's marks and the streaks from a fixture history, the totals, the
// chart's table, the line to share, the keyboard, the names a screen reader reads, the skins, and
// the menu item that builds the window when first opened.
#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QImage>
#include <QLabel>
#include <QMenu>
#include <QPainter>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>
#include <memory>

#include "core/calendar_date.h"
#include "core/game_record.h"
#include "core/memory_files.h"
#include "common/game_records.h"
#include "core/results.h"
#include "storage/history_file.h"
#include "support/form_fixture.h"
#include "support/modal_watch.h"
#include "support/test_classes.h"
#include "ui/results_views.h"
#include "ui/results_window.h"
#include "ui/theme.h"

using namespace pipkorn::ui;
using pipkorn::CalendarDate;
using pipkorn::DayMark;
using pipkorn::GameOutcome;
using pipkorn::GameRecord;

namespace {

constexpr CalendarDate kToday{2026, 12, 18};  // a Friday

GameRecord daily(const CalendarDate& day, GameOutcome outcome, bool helped = false, int pairs = 25, int adds = 1,
                 int seconds = 192) {
    return pipkorn::DailyGame(day, outcome, helped, pairs, adds, seconds);
}
GameRecord best(int day) { return daily({2026, 12, day}, GameOutcome::Cleared); }
GameRecord solved(int day) { return daily({2026, 12, day}, GameOutcome::Cleared, false, 27, 2, 300); }
GameRecord helped(int day) { return daily({2026, 12, day}, GameOutcome::Cleared, true); }
GameRecord tried(int day) { return daily({2026, 12, day}, GameOutcome::GivenUp, false, 9, 0, 50); }

GameRecord plain(int cols, int cells, GameOutcome outcome, int seconds, int score) {
    return pipkorn::PlainGame(cols, cells, outcome, seconds, score, "2026-12-02 08:30:00");
}

// December 2026 day by day: a gap on the 12th, help on the 14th, today (the 18th) tried and not
// solved, and a best day on the last of November.
std::vector<GameRecord> fixtureHistory() {
    return {
        daily({2026, 11, 30}, GameOutcome::Cleared),
        plain(9, 27, GameOutcome::Cleared, 400, 40),
        plain(9, 27, GameOutcome::GivenUp, 20, 3),
        plain(5, 20, GameOutcome::MachineCleared, 4, 30),
        solved(10), best(11),
        tried(13), best(13),
        helped(14),
        solved(15), best(16),
        solved(17), helped(17),
        plain(9, 27, GameOutcome::Cleared, 250, 36),
        tried(18),
    };
}

QAccessibleInterface* accessible(QObject* object) {
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(object);
    if (!iface) qFatal("no accessible interface for %s", qPrintable(object->objectName()));
    return iface;
}

bool isRussian(const QString& s) {
    return std::any_of(s.begin(), s.end(), [](QChar c) { return c.script() == QChar::Script_Cyrillic; });
}

// The pixels a mark covers, drawn alone in black on white: its shape without its colour.
QImage shapeOf(DayMark mark) {
    QImage image(24, 24, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter p(&image);
    drawMark(p, mark, QRectF(2, 2, 20, 20));
    p.end();
    return image;
}

int differingShape(const QImage& a, const QImage& b) {
    int n = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) n += (a.pixel(x, y) != qRgb(255, 255, 255)) != (b.pixel(x, y) != qRgb(255, 255, 255));
    return n;
}

bool contains(const QImage& image, const QColor& colour) {
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) == colour.rgb()) return true;
    return false;
}

}  // namespace

class ResultsWindowTest : public QObject, private FormFixture {
    Q_OBJECT

private:
    QTemporaryDir dir_;
    // The history the window reads, kept in memory.
    pipkorn::test::MemoryFiles files_;
    std::unique_ptr<TFormResults> window_;

    template <class T>
    T* part(const char* name) {
        return ::child<T>(window_.get(), name);
    }
    QString text(const char* label) { return part<QLabel>(label)->text(); }
    CalendarDays* days() { return part<CalendarDays>("CalendarDays"); }
    DayMark markShown(int day) {
        // December 2026 begins on a Tuesday, the second cell of its first week.
        const QModelIndex at = days()->model()->index(day / 7, day % 7);
        return DayMark(at.data(Qt::UserRole).toInt());
    }
    QString cell(const char* table, int row, int col) {
        QTableWidgetItem* item = part<QTableWidget>(table)->item(row, col);
        return item ? item->text() : QStringLiteral("<none>");
    }
    // The object names the focus visits from `first` on, `count` presses of Tab.
    QStringList tabWalk(QWidget* first, int count) {
        first->setFocus(Qt::TabFocusReason);
        QStringList seen{QApplication::focusWidget()->objectName()};
        for (int i = 0; i < count; ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            seen << (QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : QString());
        }
        return seen;
    }
    void showActive() {
        window_->show();
        QVERIFY(QTest::qWaitForWindowExposed(window_.get()));
        window_->activateWindow();
        QApplication::setActiveWindow(window_.get());
        QVERIFY(QTest::qWaitForWindowActive(window_.get()));
    }

private slots:
    void initTestCase() { setUpTestApplication(); }

    void init() {
        files_.records = fixtureHistory();
        files_.readProblem.reset();
        files_.historyReads = 0;
        window_ = std::make_unique<TFormResults>();
        window_->setFiles(&files_);
        window_->setToday([] { return kToday; });
        window_->FormActivate();
    }
    void cleanup() {
        window_.reset();
        theme::setSkin(theme::SkinId::Classic);
    }

    // Each day of the month shows the best mark of its games; the streak runs from yesterday
    // while today is not solved, and the gap and the day with help break the earlier ones.
    void calendarMarksAndStreaks() {
        QCOMPARE(window_->windowTitle(), QStringLiteral("Мои результаты"));
        QCOMPARE(window_->objectName(), QStringLiteral("FormResults"));
        QCOMPARE(window_->selectedDay(), kToday);
        QCOMPARE(text("LabelMonth"), QStringLiteral("Декабрь 2026"));
        const std::pair<int, DayMark> marks[] = {
            {9, DayMark::NotPlayed},      {10, DayMark::Solved}, {11, DayMark::SolvedAtBest}, {12, DayMark::NotPlayed},
            {13, DayMark::SolvedAtBest}, {14, DayMark::SolvedWithHelp}, {15, DayMark::Solved},
            {16, DayMark::SolvedAtBest}, {17, DayMark::Solved}, {18, DayMark::Tried}, {19, DayMark::NotPlayed}};
        for (const auto& [day, mark] : marks) QVERIFY2(markShown(day) == mark, qPrintable(QString::number(day)));
        QCOMPARE(text("LabelStreakNow"), QStringLiteral("Сейчас: 3 дня"));
        QCOMPARE(text("LabelStreakBest"), QStringLiteral("Самая длинная: 3 дня"));
        QCOMPARE(text("LabelDay"), QStringLiteral("18.12.2026: не решена; лучшее — 25 и 1"));
        window_->selectDay({2026, 12, 17});
        QCOMPARE(text("LabelDay"), QStringLiteral("17.12.2026: решена, 27 пар и 2 добавления за 05:00; лучшее — 25 и 1"));
        window_->selectDay({2026, 11, 30});
        QCOMPARE(text("LabelMonth"), QStringLiteral("Ноябрь 2026"));
        QCOMPARE(text("LabelResultsNote"), QStringLiteral("В истории 15 игр."));

        // Solved today: the streak takes today in, the history read again as the window opens.
        files_.records.push_back(solved(18));
        window_->FormActivate();
        QCOMPARE(files_.historyReads, 2);
        QCOMPARE(text("LabelStreakNow"), QStringLiteral("Сейчас: 4 дня"));
        QCOMPARE(text("LabelStreakBest"), QStringLiteral("Самая длинная: 4 дня"));
    }

    // A mark differs from every other by its shape, not only by its colour.
    void marksDifferByShape() {
        for (theme::SkinId skin : {theme::SkinId::Classic, theme::SkinId::Contrast}) {
            theme::setSkin(skin);
            const DayMark all[] = {DayMark::SolvedAtBest, DayMark::Solved, DayMark::SolvedWithHelp, DayMark::Tried};
            for (DayMark a : all)
                for (DayMark b : all)
                    if (a < b) {
                        const int n = differingShape(shapeOf(a), shapeOf(b));
                        QVERIFY2(n >= 40, qPrintable(QStringLiteral("%1 and %2: %3 pixels").arg(int(a)).arg(int(b)).arg(n)));
                    }
            QImage blank(24, 24, QImage::Format_RGB32);
            blank.fill(Qt::white);
            QCOMPARE(differingShape(shapeOf(DayMark::NotPlayed), blank), 0);
        }
    }

    void totalsForEachBoardSize() {
        auto* table = part<QTableWidget>("TableTotals");
        // Every game, then each size: the daily puzzles were laid out 9 × 27 as the plain games.
        QCOMPARE(table->rowCount(), 3);
        QStringList all, row1, row2;
        for (int c = 0; c < 7; ++c)
            all << cell("TableTotals", 0, c), row1 << cell("TableTotals", 1, c), row2 << cell("TableTotals", 2, c);
        QCOMPARE(all, (QStringList{"Все", "15", "11", "1", "3", "03:12", "40"}));
        // The machine's 4 s clear is no best time, nor its 30 points a best score.
        QCOMPARE(row1, (QStringList{"5 × 20", "1", "0", "1", "0", "—", "—"}));
        QCOMPARE(row2, (QStringList{"9 × 27", "14", "11", "0", "3", "03:12", "40"}));
    }
    // The chart's figures, row by row in the table behind it, in the chart's order.
    void chartTableHasTheChartsFigures() {
        auto* table = part<QTableWidget>("TableGames");
        const auto& games = part<ResultsChart>("ChartGames")->games();
        QCOMPARE(int(games.size()), 15);
        QCOMPARE(table->rowCount(), 15);
        QStringList first, fourth, last;
        for (int c = 0; c < 8; ++c) first << cell("TableGames", 0, c), fourth << cell("TableGames", 3, c), last << cell("TableGames", 14, c);
        QCOMPARE(first, (QStringList{"1", "30.11.2026 21:05", "30.11.2026", "решена", "03:12", "25 и 1", "25 и 1", "0"}));
        QCOMPARE(fourth, (QStringList{"4", "02.12.2026 08:30", "", "решена машиной", "00:04", "30 и 0", "", ""}));
        QCOMPARE(last, (QStringList{"15", "18.12.2026 21:05", "18.12.2026", "брошена", "00:50", "9 и 0", "25 и 1", ""}));
        QCOMPARE(cell("TableGames", 4, 7), QStringLiteral("+2 пары, +1 добавление"));
        QCOMPARE(cell("TableGames", 8, 3), QStringLiteral("решена с подсказками"));
        const QString summary = accessible(part<ResultsChart>("ChartGames"))->text(QAccessible::Description);
        QVERIFY2(summary.startsWith(QStringLiteral("Игр: 15, решено: 11, не решено: 4; быстрее всего: 03:12")), qPrintable(summary));
    }

    // The largest values the history file holds: every game is plotted inside its plot, the time
    // scale's top reads the longest game won, and no label of a scale is cut.
    void largestValuesFitTheChart() {
        const char* const lines[] = {
            // Won and lost, each as long as the file allows.
            "2026-12-16 10:00:00,,cleared,0,2147483647,2147483647,2147483647,2147483647,2147483647,,,65535,65535,1,1,1,1",
            "2026-12-17 10:00:00,,given_up,1,0,0,0,2147483647,0,,,9,27,0,0,0,0",
            // Daily puzzles far over their best, and under a best as large as it gets.
            "2026-12-17 11:00:00,2026-12-17,cleared,0,2147483647,2147483647,0,2147483647,2147483647,15,0,9,27,0,1,0,0",
            "2026-12-18 09:00:00,2026-12-18,cleared,0,0,0,0,0,0,2147483647,2147483647,9,27,0,1,0,0",
        };
        files_.records.clear();
        for (const char* line : lines) {
            const std::optional<GameRecord> record = pipkorn::ParseHistoryLine(line);
            QVERIFY2(record, line);
            files_.records.push_back(*record);
        }
        window_->FormActivate();
        showActive();
        auto* chart = part<ResultsChart>("ChartGames");
        const ResultsChart::Layout at = chart->layout();

        QCOMPARE(at.timePoints.size(), files_.records.size());
        for (const QPointF& point : at.timePoints)
            QVERIFY2(QRectF(at.times).contains(point), qPrintable(QStringLiteral("%1, %2").arg(point.x()).arg(point.y())));
        for (std::size_t i : {std::size_t(2), std::size_t(3)}) {
            QVERIFY2(at.extraPoints[i], qPrintable(QString::number(i)));
            QVERIFY2(QRectF(at.extra).contains(*at.extraPoints[i]), qPrintable(QString::number(i)));
        }
        // The marks are drawn there: a disc for the win, a cross for the game lost.
        const QImage plot = chart->grab(at.times).toImage().convertToFormat(QImage::Format_RGB32);
        QVERIFY(contains(plot, theme::skin().markSolved));
        QVERIFY(contains(plot, theme::skin().markTried));

        // The longest game won, 596523:14:07, rounded up to a minute; the most pairs over the best.
        QCOMPARE(at.labels.size(), std::size_t(4));
        QCOMPARE(at.labels[0].text, QStringLiteral("596523:15:00"));
        QCOMPARE(at.labels[2].text, QStringLiteral("2147483632"));
        const QFontMetrics fm = chart->fontMetrics();
        for (const ResultsChart::Layout::Label& label : at.labels) {
            QVERIFY2(fm.horizontalAdvance(label.text) <= label.box.width() && fm.height() <= label.box.height() &&
                         chart->rect().contains(label.box),
                     qPrintable(label.text));
            QVERIFY2(label.box.right() < at.times.left(), qPrintable(label.text));
        }
        QCOMPARE(cell("TableGames", 0, 4), QStringLiteral("596523:14:07"));
    }

    // Today's result goes onto the clipboard as one line; unsolved, nothing is copied and the
    // window says why.
    void copyTodaysResult() {
        QApplication::clipboard()->setText(QStringLiteral("как было"));
        part<QPushButton>("ButtonCopy")->click();
        QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("как было"));
        QCOMPARE(text("LabelResultsNote"), QStringLiteral("Задача дня 18.12.2026 ещё не решена: копировать нечего."));

        files_.records.push_back(daily(kToday, GameOutcome::Cleared, false, 26, 1, 201));
        window_->FormActivate();
        part<QPushButton>("ButtonCopy")->click();
        const QString line = QStringLiteral("Пипкорн, задача дня 18.12.2026: 26 пар и 1 добавление (лучшее — 25 и 1), 03:21, без подсказок");
        QCOMPARE(QApplication::clipboard()->text(), line);
        QCOMPARE(text("LabelResultsNote"), QStringLiteral("Скопировано: ") + line);
    }

    // A history that came with a problem: the games read are shown, with a short note.
    void readProblemIsANote() {
        files_.readProblem = pipkorn::FileProblem{"Файл истории повреждён; он сохранён под другим именем.", "строка 3"};
        window_->FormActivate();
        QCOMPARE(text("LabelResultsNote"), QStringLiteral("В истории 15 игр. Файл истории повреждён; он сохранён под другим именем."));
        QCOMPARE(window_->results().all.played, 15);
    }

    // The keys of the calendar: a day, a week, a month, the month's ends, and across months.
    void calendarKeys() {
        showActive();
        QCOMPARE(QApplication::focusWidget(), days());
        struct Step {
            Qt::Key key;
            CalendarDate to;
        };
        const Step steps[] = {
            {Qt::Key_Right, {2026, 12, 19}}, {Qt::Key_Down, {2026, 12, 26}}, {Qt::Key_Down, {2027, 1, 2}},
            {Qt::Key_Left, {2027, 1, 1}},    {Qt::Key_Left, {2026, 12, 31}}, {Qt::Key_PageUp, {2026, 11, 30}},
            {Qt::Key_Home, {2026, 11, 1}},   {Qt::Key_Up, {2026, 10, 25}},   {Qt::Key_End, {2026, 10, 31}},
            {Qt::Key_PageDown, {2026, 11, 30}},
        };
        for (const Step& s : steps) {
            QTest::keyClick(days(), s.key);
            QCOMPARE(window_->selectedDay(), s.to);
            // The current cell is the day chosen, so a screen reader reads it.
            QCOMPARE(days()->currentIndex().data().toString(), QString::number(s.to.day));
        }
        QCOMPARE(text("LabelMonth"), QStringLiteral("Ноябрь 2026"));
        part<QPushButton>("ButtonNextMonth")->click();
        QCOMPARE(window_->selectedDay(), (CalendarDate{2026, 12, 30}));
        part<QPushButton>("ButtonPrevMonth")->click();
        QCOMPARE(window_->selectedDay(), (CalendarDate{2026, 11, 30}));
        // Esc closes the window.
        QTest::keyClick(days(), Qt::Key_Escape);
        QVERIFY(!window_->isVisible());
    }

    // Tab reaches every control, the table behind the chart once its page shows.
    void tabReachesEveryControl() {
        showActive();
        QStringList seen = tabWalk(part<QWidget>("ButtonPrevMonth"), 8);
        QCOMPARE(seen, (QStringList{"ButtonPrevMonth", "ButtonNextMonth", "CalendarDays", "TableTotals", "TabsGamesBar",
                                    "ChartGames", "ButtonCopy", "ButtonClose", "ButtonPrevMonth"}));
        part<QWidget>("TabsGamesBar")->setFocus(Qt::TabFocusReason);
        QTest::keyClick(part<QWidget>("TabsGamesBar"), Qt::Key_Right);
        QCOMPARE(part<QTabWidget>("TabsGames")->currentWidget()->objectName(), QStringLiteral("TableGames"));
        seen = tabWalk(part<QWidget>("TabsGamesBar"), 2);
        QCOMPARE(seen, (QStringList{"TabsGamesBar", "TableGames", "ButtonCopy"}));
    }

    // Every control a user can reach has a Russian name; the days read as date and mark.
    void screenReaderNames() {
        showActive();
        int seen = 0;
        for (QWidget* w : window_->findChildren<QWidget*>()) {
            if (!w->isVisibleTo(window_.get())) continue;
            if (qobject_cast<QAbstractScrollArea*>(w->parentWidget()) ||
                (w->parentWidget() && qobject_cast<QAbstractScrollArea*>(w->parentWidget()->parentWidget())))
                continue;
            if (!(w->focusPolicy() & Qt::TabFocus) && !qobject_cast<QAbstractButton*>(w)) continue;
            ++seen;
            QVERIFY2(!w->objectName().isEmpty(), w->metaObject()->className());
            const QString name = accessible(w)->text(QAccessible::Name);
            QVERIFY2(isRussian(name), qPrintable(w->objectName() + u' ' + name));
        }
        QVERIFY2(seen >= 8, qPrintable(QString::number(seen)));
        for (const char* label : {"LabelMonth", "LabelDay", "LabelStreakNow", "LabelStreakBest", "LabelResultsNote"})
            QVERIFY(isRussian(accessible(part<QLabel>(label))->text(QAccessible::Name)));
        QAccessibleTableInterface* table = accessible(days())->tableInterface();
        QVERIFY(table);
        // December 2026 begins on a Tuesday: the 11th is the fifth cell of the second week.
        QCOMPARE(table->cellAt(1, 4)->text(QAccessible::Name), QStringLiteral("11 декабря, пятница: лучшее решение"));
        QCOMPARE(table->cellAt(2, 4)->text(QAccessible::Name), QStringLiteral("18 декабря, пятница, сегодня: не решена"));
        QCOMPARE(table->columnDescription(0), QStringLiteral("Пн"));
        QVERIFY(accessible(part<QWidget>("MarkLegend"))->text(QAccessible::Description).contains(QStringLiteral("звезда — лучшее решение")));
    }

    // The window follows each skin: its ground, and the marks in the skin's colours.
    void followsEachSkin() {
        showActive();
        for (theme::SkinId id : {theme::SkinId::Dark, theme::SkinId::Contrast, theme::SkinId::Classic}) {
            theme::setSkin(id);
            theme::followSkin(window_.get());
            const theme::Skin& skin = theme::skin();
            QCOMPARE(window_->palette().color(QPalette::Window), skin.form);
            QCOMPARE(part<QLabel>("LabelMonth")->palette().color(QPalette::WindowText), skin.text);
            QApplication::processEvents();
            const QImage shot = window_->grab().toImage().convertToFormat(QImage::Format_RGB32);
            QCOMPARE(QColor(shot.pixel(3, 3)), skin.form);
            const QImage calendar = days()->grab().toImage().convertToFormat(QImage::Format_RGB32);
            for (const QColor& ink : {skin.markBest, skin.markSolved, skin.markHelped, skin.markTried})
                QVERIFY2(contains(calendar, ink), qPrintable(QStringLiteral("skin %1: %2").arg(int(id)).arg(ink.name())));
        }
    }

    // The menu item opens the window, built only then, in the skin chosen, on the history file
    // in the player's data folder (this test's own).
    void menuItemOpensTheWindow() {
        const std::string path = pipkorn::HistoryPath();
        QVERIFY(QString::fromStdString(path).startsWith(qEnvironmentVariable("XDG_DATA_HOME")));
        for (const GameRecord& r : fixtureHistory()) QVERIFY(!pipkorn::AppendHistory(path, r));
        openForm(dir_.filePath(QStringLiteral("pipkorn.INI")));
        QCOMPARE(form().findChild<TFormResults*>(), nullptr);
        auto* item = child<QAction>("MGameResults");
        QCOMPARE(item->text(), QStringLiteral("Мои результаты…"));
        const QList<QAction*> game = child<QMenu>("MGame")->actions();
        QCOMPARE(game.indexOf(item), game.indexOf(child<QAction>("MGameWinners")) + 1);
        child<QAction>("MViewSkinDark")->trigger();
        bool seen = false;
        ModalWatch<TFormResults> watch([&](TFormResults* w) {
            seen = true;
            QCOMPARE(w->palette().color(QPalette::Window), theme::skin().form);
            QCOMPARE(w->findChild<QLabel*>(QStringLiteral("LabelResultsNote"))->text(), QStringLiteral("В истории 15 игр."));
            QCOMPARE(w->findChild<QTableWidget*>(QStringLiteral("TableGames"))->rowCount(), 15);
            w->close();
        });
        item->trigger();
        QVERIFY(seen);
        QVERIFY(form().findChild<TFormResults*>());
        child<QAction>("MViewSkinClassic")->trigger();
        form_.reset();
    }
};

PIPKORN_TEST_CLASS(ResultsWindowTest)
#include "results_window_test.moc"
