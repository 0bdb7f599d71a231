// "Решение", "Показать решение", "Повтор партии" and keyboard play in the real window; the search
// thread's kept search, which F6 again and the lamp after its first second go on with.
#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QScrollBar>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QElapsedTimer>
#include <QSignalSpy>
#include <QTimer>
#include <memory>
#include <mutex>
#include <new>
#include <optional>
#include <vector>

#include "core/texts.h"
#include "core/timings.h"
#include "support/file_dialog_answerer.h"
#include "support/form_fixture.h"
#include "support/modal_answerer.h"
#include "support/search_recorder.h"
#include "support/test_classes.h"
#include "ui/main_window.h"
#include "ui/solve_search.h"

using namespace pipkorn::ui;

namespace {

// How a test ends a search or a replay.
enum class Ender { AddCommand, HintCommand, WinnersCommand, BoardClick, EscOnBoard };

// Everything a replay must leave as it found it.
struct Present {
    std::vector<std::string> cells;
    std::vector<std::string> undoTop;
    int CntAll, CntDig, CntMoves, CntScore, CntHints, CntTimeH, CntTimeM, CntTimeS, UndoCounter, fSelect;
    QString time;
    bool operator==(const Present&) const = default;
};

}  // namespace

Q_DECLARE_METATYPE(Ender)

class SolveReplayTest : public QObject, private FormFixture {
    Q_OBJECT

private:
    std::unique_ptr<QTemporaryDir> dir_;

    QAction* action(const char* name) { return child<QAction>(name); }
    void newGame(int cols = 9, int cells = 27, int fDelete = 0) {
        game().ApplySettings({static_cast<std::uint16_t>(cols), static_cast<std::uint16_t>(cells), 0, fDelete, 0,
                                    0});
        FormFixture::newGame();
        QVERIFY(state().fplaying);
    }
    int hinted() {
        int n = 0;
        const pipkorn::Board& b = form().game().board();
        for (int r = 0; r < b.rowCount(); ++r)
            for (int c = 0; c < b.colCount(); ++c) n += b.text(c, r).size() == 2 && b.text(c, r)[1] == 'h';
        return n;
    }
    SolveSearch* formSearch() { return form().findChild<SolveSearch*>(QStringLiteral("SolveSearch")); }
    // The window's searches run to their end, however slow the machine: a test that waits for the
    // proof does not depend on it coming within the game's few seconds.
    void searchWithoutTimeLimit() {
        formSearch()->setSolveFunction([](const std::shared_ptr<pipkorn::Solver>& solver,
                                          const pipkorn::SolverPosition& from, const pipkorn::SolverBudget&) {
            return solver->solve(from, pipkorn::SolverBudget{});
        });
    }
    bool waitCursorOnBoard() {
        return grid()->viewport()->testAttribute(Qt::WA_SetCursor) &&
               grid()->viewport()->cursor().shape() == Qt::WaitCursor;
    }
    void end(Ender how) {
        switch (how) {
        case Ender::AddCommand: action("MGameNext")->trigger(); break;
        case Ender::HintCommand: action("MGameHint")->trigger(); break;
        case Ender::WinnersCommand: action("MGameWinners")->trigger(); break;
        case Ender::BoardClick: press(1, 0); break;
        case Ender::EscOnBoard: QTest::keyClick(grid(), Qt::Key_Escape); break;
        }
    }
    Present present() {
        const pipkorn::Game& g = form().game();
        const pipkorn::GameState& s = g.state();
        Present p{{}, {}, s.CntAll, s.CntDig, s.CntMoves, s.CntScore, s.CntHints, s.CntTimeH, s.CntTimeM,
                  s.CntTimeS, s.UndoCounter, s.fSelect, child<QLabel>("LabelTime")->text()};
        for (int r = 0; r < g.board().rowCount(); ++r)
            for (int c = 0; c < g.board().colCount(); ++c) p.cells.push_back(g.board().text(c, r));
        for (int r = 0; r < g.undoStore().rowCount(); ++r)
            p.undoTop.emplace_back(g.undoStore().text(s.UndoCounter - 1, r));
        return p;
    }
    // What the board view shows, row by row.
    QStringList shownRows() {
        QStringList rows;
        for (int r = 0; r < grid()->model()->rowCount(); ++r) {
            QString line;
            for (int c = 0; c < grid()->model()->columnCount(); ++c)
                line += grid()->model()->index(r, c).data().toString();
            rows << line;
        }
        return rows;
    }

private slots:
    void initTestCase() { setUpTestApplication(); }

    void init() {
        dir_ = std::make_unique<QTemporaryDir>();
        openForm(dir_->filePath(QStringLiteral("pipkorn.INI")));
    }

    void cleanup() {
        form_.reset();
        dir_.reset();
    }

    void newItemsCloseTheGameMenuAndFollowTheirRules() {
        const QList<QAction*> items = child<QMenu>("MGame")->actions();
        // After a separator, closing the menu but for "Звук", which is sound_test's.
        const int first = static_cast<int>(items.indexOf(action("MGameSolve")));
        QCOMPARE(first + 5, items.size());
        QVERIFY(items[first - 1]->isSeparator());
        const char* names[] = {"MGameSolve", "MGameSolveShow", "MGameReplay", "MGameWatch"};
        const char* captions[] = {"Решение", "Показать решение", "Повтор партии", "Следить за решаемостью"};
        const QKeySequence keys[] = {QKeySequence(Qt::Key_F6), QKeySequence(Qt::SHIFT | Qt::Key_F6),
                                     QKeySequence(Qt::Key_F7), QKeySequence()};
        QVERIFY(items[first + 3]->isCheckable());
        QVERIFY(!items[first + 3]->isChecked());
        for (int i = 0; i < 4; ++i) {
            QCOMPARE(items[first + i]->objectName(), QString::fromLatin1(names[i]));
            QCOMPARE(items[first + i]->text(), u(captions[i]));
            QCOMPARE(items[first + i]->shortcut(), keys[i]);
            QVERIFY(!items[first + i]->icon().isNull());
        }

        auto enabled = [&] {
            return QList<bool>{action("MGameSolve")->isEnabled(), action("MGameSolveShow")->isEnabled(),
                               action("MGameReplay")->isEnabled()};
        };
        QCOMPARE(enabled(), (QList<bool>{false, false, false}));
        newGame();
        QCOMPARE(enabled(), (QList<bool>{true, true, true}));
        // A selected cell: no position to solve, but the course of the game can still be shown.
        press(0, 0);
        QCOMPARE(enabled(), (QList<bool>{false, false, true}));
        QCOMPARE(action("MGameHint")->isEnabled(), action("MGameSolve")->isEnabled());
        press(0, 0, Qt::RightButton);
        // No pair on the board: the hint finds nothing, the solution may still lie in Add.
        {
            ModalAnswerer yes(QMessageBox::YesRole);
            child<QPushButton>("ButtonNew")->click();
        }
        newGame(9, 9);  // 1 to 9 in one row: no pair
        action("MGameHint")->trigger();
        QCOMPARE(state().fHintFound, 0);
        QCOMPARE(enabled(), (QList<bool>{true, true, true}));
        {
            ModalAnswerer yes(QMessageBox::YesRole);
            child<QPushButton>("ButtonNew")->click();
        }
        QVERIFY(!state().fplaying);
        QCOMPARE(enabled(), (QList<bool>{false, false, false}));
    }

    void solutionMarksTheFirstPairThenTheSameLineWithoutSearching() {
        newGame();
        searchWithoutTimeLimit();
        action("MGameSolve")->trigger();
        QVERIFY(form().searching());
        QVERIFY(status().startsWith(u(pipkorn::text::StatSolving)));
        QVERIFY(waitCursorOnBoard());
        QVERIFY(!QApplication::overrideCursor());
        QTRY_VERIFY_WITH_TIMEOUT(!form().searching(), 30000);
        QVERIFY(!waitCursorOnBoard());
        QCOMPARE(status(), u("25 пар и 1 добавление; меньше пар нельзя"));
        QCOMPARE(hinted(), 2);
        QCOMPARE(state().CntHints, 1);
        QCOMPARE(child<QLabel>("LabelHints")->text(), QStringLiteral("1"));
        const pipkorn::Board before = form().game().board();

        action("MGameSolve")->trigger();
        QVERIFY(!form().searching());
        QCOMPARE(state().CntHints, 2);
        QCOMPARE(hinted(), 2);
        for (int r = 0; r < before.rowCount(); ++r)
            for (int c = 0; c < before.colCount(); ++c) QCOMPARE(form().game().board().text(c, r), before.text(c, r));
    }

    void searchIsCancelledAtOnce_data() {
        QTest::addColumn<Ender>("how");
        QTest::newRow("Add") << Ender::AddCommand;
        QTest::newRow("Hint") << Ender::HintCommand;
        QTest::newRow("board click") << Ender::BoardClick;
        QTest::newRow("Esc") << Ender::EscOnBoard;
    }
    void searchIsCancelledAtOnce() {
        QFETCH(Ender, how);
        // Twenty columns of the in-order numbers with empty rows taken out: a long search.
        newGame(20, 100, 1);
        grid()->setFocus();
        action("MGameSolve")->trigger();
        QVERIFY(form().searching());
        const int hints = state().CntHints;
        end(how);
        QVERIFY(!form().searching());
        QVERIFY(!waitCursorOnBoard());
        QVERIFY(!status().startsWith(u(pipkorn::text::StatSolving)));
        // Nothing of the cancelled search comes back later.
        QTest::qWait(50);
        QCOMPARE(state().CntHints, hints + (how == Ender::HintCommand ? 1 : 0));
        QVERIFY(!status().startsWith(QString::fromStdString(pipkorn::text::Format(pipkorn::text::StatSolveAddNext, {""}))));
        QVERIFY(!status().contains(u(" пар")));
    }

    void answerForAChangedPositionIsDropped() {
        newGame();
        action("MGameSolve")->trigger();
        QVERIFY(form().searching());
        // The game moves on under the search without a command that would cancel it: 9 and 1.
        pipkorn::GameAccess::checkCell(game(), 8, 0);
        pipkorn::GameAccess::checkCell(game(), 0, 1);
        QCOMPARE(state().CntMoves, 1);
        QTRY_VERIFY_WITH_TIMEOUT(!form().searching(), 30000);
        QCOMPARE(state().CntHints, 0);
        QCOMPARE(hinted(), 0);
        QCOMPARE(status(), u(pipkorn::text::StatSolveCancelled));
    }

    void shownSolutionWinsFromTheDefaultStartWithEveryMoveUndoable() {
        newGame();
        searchWithoutTimeLimit();
        state().fFlash = 0;
        action("MGameSolve")->trigger();
        QTRY_VERIFY_WITH_TIMEOUT(!form().searching(), 30000);
        QCOMPARE(status(), u("25 пар и 1 добавление; меньше пар нельзя"));

        // While it plays, the undo depth grows one move at a time and the controls are hidden.
        QList<int> depths;
        bool hiddenDuring = false;
        QTimer sampler;
        sampler.setInterval(0);
        connect(&sampler, &QTimer::timeout, this, [&] {
            if (!state().fAuto) return;
            if (depths.isEmpty() || depths.back() != state().UndoCounter) depths << state().UndoCounter;
            hiddenDuring = !child<QPushButton>("ButtonUndo")->isVisible() && !action("MGameHint")->isVisible();
        });
        sampler.start();
        action("MGameSolveShow")->trigger();
        runSteps();
        sampler.stop();

        QVERIFY(hiddenDuring);
        QVERIFY(!depths.isEmpty());
        for (int i = 1; i < depths.size(); ++i) QVERIFY(depths[i] > depths[i - 1]);
        QVERIFY(depths.back() <= 26);
        // Every one of the 26 moves went onto the undo stack before the last cleared the board.
        QCOMPARE(form().game().undoStore().colCount(), 26);
        QVERIFY(!state().fplaying);
        QCOMPARE(status(), u(pipkorn::text::StatAutoCleared));
        QCOMPARE(state().fAuto, 0);
        QVERIFY(!form().game().busy());
        QVERIFY(!QApplication::overrideCursor());
        for (const char* name : {"MGameUndo", "MGameNext", "MGameHint", "MGameAuto"}) QVERIFY(action(name)->isVisible());
    }

    void showSearchesFirstWhenNoLineIsKnown() {
        newGame();
        state().fFlash = 0;
        action("MGameSolveShow")->trigger();
        QVERIFY(form().searching());
        QTRY_VERIFY_WITH_TIMEOUT(!state().fplaying, 30000);
        QCOMPARE(status(), u(pipkorn::text::StatAutoCleared));
    }

    void replayEndedInTheMiddleLeavesThePresentExactly_data() {
        QTest::addColumn<Ender>("how");
        QTest::newRow("Esc") << Ender::EscOnBoard;
        QTest::newRow("board click") << Ender::BoardClick;
        QTest::newRow("command") << Ender::WinnersCommand;
    }
    void replayEndedInTheMiddleLeavesThePresentExactly() {
        QFETCH(Ender, how);
        newGame();
        press(8, 0);
        press(0, 1);  // 9 and 1 across the row's end
        action("MGameNext")->trigger();
        press(1, 1);
        press(2, 1);  // 1 and 1
        for (int i = 0; i < 75; ++i) form().Timer1Timer();
        const Present before = present();
        const QStringList shownBefore = shownRows();
        const QString statusBefore = status();
        QCOMPARE(before.UndoCounter, 3);
        QCOMPARE(before.time, QStringLiteral("00:01:15"));

        action("MGameReplay")->trigger();
        QVERIFY(form().game().replaying());
        QVERIFY(!child<QTimer>("Timer1")->isActive());
        QVERIFY(child<QTimer>("TimerStep")->isActive());
        QCOMPARE(status(), u("Повтор: шаг 0 из 3"));
        QCOMPARE(shownRows().first(), QStringLiteral("123456789"));
        form().TimerStepTimer();
        QCOMPARE(status(), u("Повтор: шаг 1 из 3"));
        QCOMPARE(shownRows().first(), QStringLiteral("123456780"));
        QCOMPARE(shownRows().size(), 4);
        form().Timer1Timer();  // a tick queued before the clock stopped moves nothing

        grid()->setFocus();
        end(how);
        QVERIFY(!form().game().replaying());
        runSteps();  // the top ten's opening, after F3; nothing of the replay is left to run
        QVERIFY(!child<QTimer>("TimerStep")->isActive());
        QVERIFY(child<QTimer>("Timer1")->isActive());
        QVERIFY(present() == before);
        QCOMPARE(shownRows(), shownBefore);
        if (how != Ender::WinnersCommand) QCOMPARE(status(), statusBefore);
    }

    void replayRunsToThePresentAndEnds() {
        newGame();
        action("MGameReplay")->trigger();
        QCOMPARE(status(), u("Повтор: шаг 0 из 0"));
        form().TimerStepTimer();
        QVERIFY(!form().game().replaying());
        QVERIFY(!child<QTimer>("TimerStep")->isActive());
        QCOMPARE(status(), u(pipkorn::text::StatChooseFirst));
    }

    // Save and Open through the window's dialogs carry the course: F7 then runs from the lay-out.
    void replayAfterOpenRunsFromTheLayOut() {
        newGame();
        const QStringList layout = shownRows();
        press(8, 0);
        press(0, 1);  // 9 and 1 across the row's end
        action("MGameNext")->trigger();
        const QStringList saved = shownRows();
        const QString file = dir_->filePath(QStringLiteral("course.pkn"));
        {
            FileDialogAnswerer dialogs({file});
            action("MFileSave")->trigger();
            QCOMPARE(dialogs.count(), 1);
        }
        press(1, 1);
        press(2, 1);  // 1 and 1, after the save
        {
            ModalAnswerer yes(QMessageBox::YesRole);
            FileDialogAnswerer dialogs({file});
            action("MFileOpen")->trigger();
            QCOMPARE(dialogs.count(), 1);
        }
        QCOMPARE(shownRows(), saved);
        QCOMPARE(state().UndoCounter, 0);

        action("MGameReplay")->trigger();
        QCOMPARE(status(), u("Повтор: шаг 0 из 2"));
        QCOMPARE(shownRows(), layout);
        form().TimerStepTimer();
        QCOMPARE(status(), u("Повтор: шаг 1 из 2"));
        QCOMPARE(shownRows().first(), QStringLiteral("123456780"));
        form().TimerStepTimer();
        QCOMPARE(status(), u("Повтор: шаг 2 из 2"));
        QCOMPARE(shownRows(), saved);
        form().TimerStepTimer();
        QVERIFY(!form().game().replaying());
        QCOMPARE(shownRows(), saved);
    }

    // A long search: twenty columns in order, empty rows taken out.
    static pipkorn::SolverPosition longSearch(std::size_t digits = 100) {
        pipkorn::SolverPosition from;
        from.cols = 20;
        from.fDelete = true;
        for (int n = 1; from.digits.size() < digits; ++n)
            for (char c : std::to_string(n))
                if (n % 10 != 0 && from.digits.size() < digits)
                    from.digits.push_back(static_cast<std::uint8_t>(c - '0'));
        return from;
    }

    void cancelRightAfterStartIsNeverLost() {
        const pipkorn::SolverPosition from = longSearch();
        QElapsedTimer clock;
        clock.start();
        int answers = 0;
        {
            SolveSearch search;
            connect(&search, &SolveSearch::finished, this, [&] { ++answers; });
            for (quint64 ticket = 1; ticket <= 300; ++ticket) {
                search.start(ticket, from, {120.0, 1, false, false});
                search.cancel();
                QVERIFY(!search.running());
            }
            QCoreApplication::processEvents();
        }  // the end joins every run: a cancel lost would hold it for the 120 s budget
        // Seconds under the sanitizers on a busy machine; no cancel lost comes near the limit.
        QVERIFY2(clock.elapsed() < 60000, qPrintable(QString::number(clock.elapsed())));
        QCOMPARE(answers, 0);
    }

    void cancelledRunLetsItsSolverGoWhenItEnds() {
        SolveSearch search;
        std::mutex lock;
        std::weak_ptr<pipkorn::Solver> solver;
        bool began = false;
        search.setSolveFunction([&](const std::shared_ptr<pipkorn::Solver>& s, const pipkorn::SolverPosition& from,
                                    const pipkorn::SolverBudget& budget) {
            {
                const std::lock_guard<std::mutex> hold(lock);
                solver = s;
                began = true;
            }
            return s->solve(from, budget);
        });
        auto state = [&](bool wantGone) {
            const std::lock_guard<std::mutex> hold(lock);
            return began && solver.expired() == wantGone;
        };
        search.start(1, longSearch(), {120.0, 1, false, false});
        QTRY_VERIFY_WITH_TIMEOUT(state(false), 60000);
        search.cancel();
        // Its tables go as the run ends, with no new search and the search object still there.
        QTRY_VERIFY_WITH_TIMEOUT(state(true), 60000);
    }

    void searchThatThrowsAnswersUnknownAndTheGameGoesOn() {
        newGame();
        formSearch()->setSolveFunction([](const std::shared_ptr<pipkorn::Solver>&, const pipkorn::SolverPosition&,
                                    const pipkorn::SolverBudget&) -> pipkorn::SolverResult { throw std::bad_alloc(); });
        const std::vector<std::string> cells = present().cells;
        action("MGameSolve")->trigger();
        QTRY_VERIFY_WITH_TIMEOUT(!form().searching(), 60000);
        QCOMPARE(status(), u(pipkorn::text::SolveUnknown().c_str()));
        QVERIFY(!waitCursorOnBoard());
        QVERIFY(state().fplaying);
        QVERIFY(present().cells == cells);
        // The window plays on.
        action("MGameHint")->trigger();
        QCOMPARE(state().CntHints, 1);
        QCOMPARE(hinted(), 2);
    }

    // ---- a search that goes on ----

    // The search thread alone: a run goes on with the kept solver only for the same position, and
    // only once the run it was cancelled from has let it go.
    void keptSolverGoesOnForItsPositionOnly() {
        Recorder recorder([](const pipkorn::SolverBudget& budget) { return budget.seconds > 100; });
        SolveSearch search;
        search.setSolveFunction(recorder.function());
        QSignalSpy finished(&search, &SolveSearch::finished);
        const pipkorn::SolverPosition from = longSearch();
        const pipkorn::SolverPosition other = longSearch(90);

        search.start(1, from, {5, 0, false, false});
        QTRY_COMPARE_WITH_TIMEOUT(finished.count(), 1, 60000);
        QVERIFY(search.keeps());
        search.start(2, from, {5, 0, false, true});
        QTRY_COMPARE_WITH_TIMEOUT(finished.count(), 2, 60000);
        // Another position, though asked to go on: a new solver, and the kept one goes.
        const std::weak_ptr<pipkorn::Solver> first = recorder.last();
        search.start(3, other, {5, 0, false, true});
        QTRY_COMPARE_WITH_TIMEOUT(finished.count(), 3, 60000);
        QVERIFY(first.expired());
        // Cancelled with keep in the middle of a real search, and gone on with at once.
        search.start(4, other, {120, 0, false, true});
        QTRY_COMPARE_WITH_TIMEOUT(recorder.runs(), std::size_t{4}, 60000);
        search.cancel(true);
        QVERIFY(!search.running());
        QVERIFY(search.keeps());
        search.start(5, other, {5, 1, false, true});
        QTRY_COMPARE_WITH_TIMEOUT(finished.count(), 4, 60000);
        QCOMPARE(finished.last().at(0).value<quint64>(), quint64{5});

        const std::vector<Seen> seen = recorder.seen();
        QCOMPARE(seen.size(), std::size_t{5});
        QCOMPARE(seen[1].solver, seen[0].solver);
        QVERIFY(seen[2].solver != seen[0].solver);
        QCOMPARE(seen[3].solver, seen[2].solver);
        QCOMPARE(seen[4].solver, seen[2].solver);
        QVERIFY(!recorder.overlapped());
        QCOMPARE(seen[0].budget.threads, 0);
        QCOMPARE(seen[4].budget.threads, 1);
        QCOMPARE(seen[4].budget.seconds, 5.0);

        // Dropped: its tables go.
        const std::weak_ptr<pipkorn::Solver> kept = recorder.last();
        search.drop();
        QVERIFY(!search.keeps());
        // The cancelled run lets go of it as its thread ends, if it has not yet.
        QTRY_VERIFY_WITH_TIMEOUT(kept.expired(), 60000);
    }

    // F6 again in the window after a search that found nothing: "Ищу дальше…", the same solver,
    // every core; the status at the end counts both runs.
    void f6AgainGoesOnWithTheSameSolver() {
        Recorder recorder([](const pipkorn::SolverBudget&) { return false; });
        formSearch()->setSolveFunction(recorder.function());
        newGame(20, 100, 1);
        action("MGameSolve")->trigger();
        QVERIFY(form().searching());
        QCOMPARE(status(), u(pipkorn::text::StatSolving));
        QTRY_VERIFY_WITH_TIMEOUT(!form().searching(), 60000);
        QCOMPARE(status(), u("За 5 секунд решения не нашлось"));

        action("MGameSolve")->trigger();
        QVERIFY(form().searching());
        QCOMPARE(status(), u("Ищу дальше…"));
        QTRY_VERIFY_WITH_TIMEOUT(!form().searching(), 60000);
        QCOMPARE(status(), u("За 10 секунд решения не нашлось"));

        const std::vector<Seen> seen = recorder.seen();
        QCOMPARE(seen.size(), std::size_t{2});
        QCOMPARE(seen[1].solver, seen[0].solver);
        for (const Seen& s : seen) {
            QCOMPARE(s.budget.threads, 0);
            QCOMPARE(s.budget.seconds, double{pipkorn::timing::SolveSeconds});
        }

        // A move lets it go: the next F6 starts afresh.
        const std::weak_ptr<pipkorn::Solver> kept = recorder.last();
        action("MGameNext")->trigger();
        QTRY_VERIFY_WITH_TIMEOUT(kept.expired(), 60000);
        action("MGameSolve")->trigger();
        QCOMPARE(status(), u(pipkorn::text::StatSolving));
        QTRY_VERIFY_WITH_TIMEOUT(!form().searching(), 60000);
        QVERIFY(recorder.seen().back().solver != seen[0].solver);
    }

    // The lamp's first second (here over at once) and then its background run: one core, the
    // lowest priority, the same solver; closing the window ends it and frees it.
    void lampGoesOnInTheBackgroundAndClosingTheWindowEndsIt() {
        // The first second over at once; the background run searches until it is stopped.
        Recorder recorder([](const pipkorn::SolverBudget& budget) {
            return budget.seconds != pipkorn::timing::WatchSeconds;
        });
        formSearch()->setSolveFunction(recorder.function());
        newGame(20, 100, 1);
        const int niceBefore = niceOfThisThread();
        QWidget* lamp = child<QWidget>("SolvableLamp");
        action("MGameWatch")->trigger();
        QTRY_COMPARE_WITH_TIMEOUT(recorder.runs(), std::size_t{2}, 60000);
        QCOMPARE(lamp->property("answer").toString(), QStringLiteral("searching"));
        QCOMPARE(lamp->toolTip(), u("Ищу дальше…"));

        const std::vector<Seen> seen = recorder.seen();
        QCOMPARE(seen[1].solver, seen[0].solver);
        QCOMPARE(seen[0].budget.threads, 1);
        QCOMPARE(seen[1].budget.threads, 1);
        QCOMPARE(seen[1].budget.seconds,
                 double{pipkorn::timing::WatchCapSeconds - pipkorn::timing::WatchSeconds});
        QCOMPARE(seen[0].nice, niceBefore);
#ifdef __linux__
        QCOMPARE(seen[1].nice, 19);
#endif
        // The window's own thread keeps its priority.
        QCOMPARE(niceOfThisThread(), niceBefore);

        // A click on the board is handled at once while it searches.
        press(0, 0);
        QCOMPARE(state().fSelect, 1);
        press(0, 0, Qt::RightButton);

        const std::weak_ptr<pipkorn::Solver> solver = recorder.last();
        {
            ModalAnswerer yes(QMessageBox::YesRole);
            form().close();
        }
        QVERIFY(!formSearch()->running());
        QVERIFY(!formSearch()->keeps());
        // The window's end joins what is left of the run. Its search ends only by the cancel, so
        // a cancel lost would never return here (and the test program's time-out would say so).
        form_.reset();
        QVERIFY(solver.expired());
    }

    void lampWatchesTheBoardAndIsKeptInTheSettingsFile() {
        const QString ini = dir_->filePath(QStringLiteral("pipkorn.INI"));
        const QByteArray untouched = readAll(ini);
        QWidget* lamp = child<QWidget>("SolvableLamp");
        QVERIFY(!lamp->isVisible());
        QVERIFY(!untouched.contains("fWatch"));

        action("MGameWatch")->trigger();
        QVERIFY(lamp->isVisible());
        QCOMPARE(lamp->property("answer").toString(), QStringLiteral("unknown"));
        QCOMPARE(lamp->toolTip(), u(pipkorn::text::LampNoGame));
        // The key comes after the six settings, and nothing else of the file changed.
        const QByteArray written = readAll(ini);
        QVERIFY(written.contains("fWatch=1\r\n"));
        QVERIFY(written.indexOf("fWatch") > written.indexOf("NumCols"));

        newGame();
        QTRY_COMPARE_WITH_TIMEOUT(lamp->property("answer").toString(), QStringLiteral("cleared"), 30000);
        // How short a line the second's search proves depends on the machine; that it found one does not.
        QVERIFY(lamp->toolTip().startsWith(u("Поле можно очистить: ")));
        QVERIFY(!form().searching());
        QCOMPARE(state().CntHints, 0);

        // A move starts the next search; the lamp dims until it answers.
        press(8, 0);
        press(0, 1);
        QCOMPARE(state().CntMoves, 1);
        QCOMPARE(lamp->property("answer").toString(), QStringLiteral("searching"));
        QTRY_COMPARE_WITH_TIMEOUT(lamp->property("answer").toString(), QStringLiteral("cleared"), 30000);

        // Read back by the next start.
        form_.reset();
        openForm(dir_->filePath(QStringLiteral("pipkorn.INI")));
        QVERIFY(action("MGameWatch")->isChecked());
        QVERIFY(child<QWidget>("SolvableLamp")->isVisible());
        action("MGameWatch")->trigger();
        QVERIFY(!child<QWidget>("SolvableLamp")->isVisible());
        QVERIFY(readAll(ini).contains("fWatch=0\r\n"));
    }

    void keyboardPlaysAWholePair() {
        newGame();
        grid()->setFocus();
        QCOMPARE(grid()->currentIndex(), grid()->model()->index(0, 0));
        // Keys that are no part of keyboard play change nothing.
        const std::vector<std::string> untouched = present().cells;
        for (Qt::Key key : {Qt::Key_A, Qt::Key_1, Qt::Key_Delete, Qt::Key_Backspace, Qt::Key_Tab})
            QTest::keyClick(grid(), key);
        QCOMPARE(present().cells, untouched);
        grid()->setFocus();

        QTest::keyClick(grid(), Qt::Key_Space);
        QCOMPARE(state().fSelect, 1);
        QTest::keyClick(grid(), Qt::Key_Escape);
        QCOMPARE(state().fSelect, 0);
        QTest::keyClick(grid(), Qt::Key_Space);
        QTest::keyClick(grid(), Qt::Key_Down);
        QCOMPARE(grid()->currentIndex(), grid()->model()->index(1, 0));
        QTest::keyClick(grid(), Qt::Key_Return);
        QCOMPARE(state().CntMoves, 1);
        QCOMPARE(form().game().board().text(0, 0), std::string("0"));
        QCOMPARE(form().game().board().text(0, 1), std::string("0"));
    }

    void viewFollowsTheCurrentCell() {
        newGame(20, 100);
        grid()->setFocus();
        for (int i = 0; i < 19; ++i) QTest::keyClick(grid(), Qt::Key_Right);
        QCOMPARE(grid()->currentIndex().column(), 19);
        QVERIFY(grid()->horizontalScrollBar()->value() > 0);
        QVERIFY(grid()->viewport()->rect().contains(grid()->visualRect(grid()->currentIndex())));
    }
};

PIPKORN_TEST_CLASS(SolveReplayTest)
#include "solve_replay_test.moc"
