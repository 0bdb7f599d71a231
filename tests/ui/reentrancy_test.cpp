// Commands that arrive while automatic play or the hint's blink waits on the window's events.
#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <functional>
#include <memory>

#include "common/game_invariants.h"
#include "storage/saved_game.h"
#include "support/file_dialog_answerer.h"
#include "support/form_fixture.h"
#include "support/modal_answerer.h"
#include "support/test_classes.h"
#include "ui/main_window.h"
#include "ui/settings_dialog.h"
#include "ui/top_ten_panel.h"
#include "ui/widgets/led_switch.h"

using namespace pipkorn::ui;

namespace {

// What the player does in the middle of a blink, and how the hinted pair fares.
enum class Outcome { PairRemoved, PairKept };

}  // namespace

Q_DECLARE_METATYPE(Outcome)

class ReentrancyTest : public QObject, private FormFixture {
    Q_OBJECT

private:
    std::unique_ptr<QTemporaryDir> dir_;  // per test: the settings file is written by some

    // The first live digit on the board, (-1, -1) when there is none.
    QPoint liveCell() {
        const pipkorn::Board& b = form().game().board();
        for (int r = 0; r < b.rowCount(); ++r)
            for (int c = 0; c < b.colCount(); ++c)
                if (pipkorn::isLiveText(b.text(c, r))) return {c, r};
        return {-1, -1};
    }
    // Clicks only a control the player could reach: visible and enabled.
    static bool pressIfReachable(QAbstractButton* b) {
        if (!b->isVisible() || !b->isEnabled()) return false;
        b->click();
        return true;
    }

    // The game's invariants and the window's agreement with it, once the waits are over.
    void checkConsistent() {
        const pipkorn::Game& g = form().game();
        const pipkorn::GameState& s = g.state();
        const pipkorn::Board& b = g.board();
        QVERIFY(!g.busy());
        QCOMPARE(s.fAuto, 0);
        QVERIFY(!QApplication::overrideCursor());
        const std::string problem = pipkorn::test::invariantProblem(g);
        QVERIFY2(problem.empty(), problem.c_str());
        // Nothing is left selected behind the player's back (with the invariants: no "a" or "b" cell).
        QCOMPARE(s.fSelect, 0);
        QCOMPARE(label("LabelDig"), QString::number(s.CntDig));
        QCOMPARE(label("LabelAll"), QString::number(s.CntAll));
        // The view shows the board as it is.
        QCOMPARE(grid()->model()->rowCount(), b.rowCount());
        QCOMPARE(grid()->model()->columnCount(), b.colCount());
        for (int r = 0; r < b.rowCount(); ++r)
            for (int c = 0; c < b.colCount(); ++c)
                QCOMPARE(grid()->model()->index(r, c).data().toString(), QString::fromStdString(b.text(c, r)));
        for (const char* name : {"ToolButtonUndo", "ToolButtonNext", "ToolButtonHint", "ToolButtonAuto"})
            QVERIFY2(child<QToolButton>(name)->isVisibleTo(&form()), name);
        for (const char* name : {"MGameUndo", "MGameNext", "MGameHint", "MGameAuto"})
            QVERIFY2(child<QAction>(name)->isVisible(), name);
    }

    // Runs automatic play with `during` called before its first step.
    void autoWith(const std::function<void()>& during) {
        state().fFlash = 0;
        QTimer::singleShot(0, &form(), during);
        child<QAction>("MGameAuto")->trigger();
        runSteps();
    }

    // Shows the top ten; `meanwhile` runs once, inside the animation of the next hide.
    void showPanelThen(const std::function<void()>& meanwhile) {
        child<QAction>("MGameWinners")->trigger();
        QVERIFY(state().fScores);
        // The opening's steps up to the last line (automatic play goes on once it is open).
        auto* timer = child<QTimer>("TimerStep");
        while (!form().findChild<QObject*>(QStringLiteral("ScoreLabel10")) && timer->isActive()) {
            timer->stop();
            form().TimerStepTimer();
        }
        // The hide takes the lines away from the last one up.
        connect(child<QObject>("ScoreLabel10"), &QObject::destroyed, &form(),
                [this, meanwhile] { QTimer::singleShot(0, &form(), meanwhile); });
        if (!game().busy()) {
            runSteps();
            QVERIFY(!game().scoresMoving());
        }
    }
    void saveStartFile(const QString& file) {
        FileDialogAnswerer dialogs({file});
        child<QToolButton>("ToolButtonSave")->click();
        QCOMPARE(dialogs.count(), 1);
    }

private slots:
    void initTestCase() { setUpTestApplication(); }

    void init() {
        dir_ = std::make_unique<QTemporaryDir>();
        openForm(dir_->filePath(QStringLiteral("pipkorn.INI")));
        state().params.fDeleteH = 0;
        newGame();
    }

    void cleanup() {
        form_.reset();
        dir_.reset();
    }

    void stopAutoWithYes() {
        ModalAnswerer answer(QMessageBox::YesRole);
        QString captionDuring;
        bool undoHiddenDuring = false;
        autoWith([&] {
            captionDuring = child<QPushButton>("ButtonNew")->text();
            undoHiddenDuring = !child<QPushButton>("ButtonUndo")->isVisible();
            child<QPushButton>("ButtonNew")->click();
        });
        QCOMPARE(captionDuring, u("Стоп!"));
        QVERIFY(undoHiddenDuring);
        QCOMPARE(answer.count(), 1);
        QCOMPARE(answer.seen()[0].text, u("Идёт игра!\nВы уверены, что хотите прекратить игру?"));
        QCOMPARE(state().fplaying, 0);
        QVERIFY(!grid()->isVisible());
        QVERIFY(!child<QTimer>("Timer1")->isActive());
        // The stopped game keeps the captions of a stopped game: no "give up" on a game that
        // is over.
        QCOMPARE(label("LabelStat"), u("Начнем?"));
        QCOMPARE(child<QPushButton>("ButtonNew")->text(), u("Начнем!"));
        QCOMPARE(state().params.fDeleteH, 0);
        checkConsistent();
        // The button now starts a new game, without a question.
        newGame();
        QCOMPARE(answer.count(), 1);
        QCOMPARE(state().fplaying, 1);
        QVERIFY(grid()->isVisible());
    }

    // No keeps the computer playing; the Undo and Add buttons come back and work in mid-play.
    void stopAutoWithNoThenUndoAndAdd() {
        ModalAnswerer answer(QList<QMessageBox::ButtonRole>{QMessageBox::NoRole, QMessageBox::AcceptRole});
        bool undoPressed = false, addPressed = false;
        // Waits for a later pass while Undo has nothing to take back yet, then presses Undo and
        // Add in the same pass (the computer may end its play once a position comes back).
        std::function<void(int)> undoStep = [&](int tries) {
            undoPressed = pressIfReachable(child<QPushButton>("ButtonUndo"));
            if (undoPressed)
                addPressed = pressIfReachable(child<QPushButton>("ButtonNext"));
            else if (tries > 0)
                QTimer::singleShot(0, &form(), [&, tries] { undoStep(tries - 1); });
        };
        autoWith([&] {
            child<QPushButton>("ButtonNew")->click();
            QTimer::singleShot(0, &form(), [&] { undoStep(20); });
        });
        QVERIFY(answer.count() >= 1);
        QCOMPARE(answer.seen()[0].caption, u("Внимание!"));
        QVERIFY(undoPressed);
        QVERIFY(addPressed);
        QVERIFY(child<QPushButton>("ButtonUndo")->isVisibleTo(&form()));
        QVERIFY(child<QPushButton>("ButtonNext")->isVisibleTo(&form()));
        QVERIFY(state().CntMoves > 0);  // the computer went on after the answer
        checkConsistent();
        if (state().fplaying) {
            // The game goes on in the player's hands: each Undo takes back one step.
            const int depth = state().UndoCounter;
            QVERIFY(depth > 0);
            child<QPushButton>("ButtonUndo")->click();
            QCOMPARE(int(state().UndoCounter), depth - 1);
            checkConsistent();
        }
    }

    void closeWindowDuringAuto() {
        ModalAnswerer answer(QMessageBox::YesRole);
        bool closed = false;
        autoWith([&] { closed = form().close(); });
        QVERIFY(closed);
        QCOMPARE(answer.count(), 1);
        QCOMPARE(answer.seen()[0].text, u("Идёт игра!\n\nВы действительно надумали свалить?"));
        QVERIFY(!form().isVisible());
        QCOMPARE(state().fplaying, 0);
        checkConsistent();
    }

    void closeRefusedDuringAuto() {
        ModalAnswerer answer(QMessageBox::NoRole);
        bool closed = true;
        autoWith([&] { closed = form().close(); });
        QVERIFY(!closed);
        QVERIFY(form().isVisible());
        // Play went on to its own end: the default game stops at the limit of the sequence.
        QCOMPARE(label("LabelStat"), u("Всё, автомат дальше не играет!"));
        QCOMPARE(state().fplaying, 1);
        QCOMPARE(state().fAuto, 0);
        QVERIFY(state().CntAll + state().CntDig > pipkorn::maxklet);
        checkConsistent();
    }

    void saveDuringAuto() {
        const QString file = dir_->filePath(QStringLiteral("auto.pkn"));
        {
            FileDialogAnswerer dialogs({file});
            autoWith([&] { child<QToolButton>("ToolButtonSave")->click(); });
            QCOMPARE(dialogs.count(), 1);
        }
        checkConsistent();
        const pipkorn::SavedGameRead read = pipkorn::ReadSavedGame(file.toStdString());
        QVERIFY(read.ok());
        QCOMPARE(read.lines.front(), std::string("0104"));
        // What was saved in mid-play is a sound game of its own.
        ModalAnswerer yes(QMessageBox::YesRole);
        FileDialogAnswerer dialogs({file});
        child<QToolButton>("ToolButtonOpen")->click();
        QCOMPARE(dialogs.count(), 1);
        QCOMPARE(state().fplaying, 1);
        checkConsistent();
    }

    // Opening a game ends automatic play at once and leaves the opened game to the player.
    void openDuringAuto() {
        const QString file = dir_->filePath(QStringLiteral("start.pkn"));
        {
            FileDialogAnswerer dialogs({file});
            child<QToolButton>("ToolButtonSave")->click();
            QCOMPARE(dialogs.count(), 1);
        }
        ModalAnswerer yes(QMessageBox::YesRole);
        FileDialogAnswerer dialogs({file});
        autoWith([&] { child<QToolButton>("ToolButtonOpen")->click(); });
        QCOMPARE(yes.count(), 1);
        QCOMPARE(dialogs.count(), 1);
        QCOMPARE(state().fplaying, 1);
        QCOMPARE(state().CntMoves, 0);
        QCOMPARE(state().CntAll, 27);
        QCOMPARE(form().game().board().text(0, 1), std::string("1"));
        QVERIFY(grid()->isVisible());
        QCOMPARE(child<QPushButton>("ButtonNew")->text(), u("Сдаюсь!"));
        QVERIFY(child<QPushButton>("ButtonNext")->isVisibleTo(&form()));
        checkConsistent();
    }

    // Saved settings stop the game; automatic play ends and keeps the fDeleteH just saved.
    void settingsDuringAuto() {
        auto* dialog = new TFormSettings(&form());
        form().setSettingsForm(dialog);
        ModalAnswerer yes(QMessageBox::YesRole);
        bool shown = false;
        autoWith([&] {
            QTimer::singleShot(50, &form(), [&] {
                shown = dialog->isVisible();
                dialog->LedDelH->setLit(true);
                dialog->ButtonSave->click();
            });
            child<QToolButton>("ToolButtonSet")->click();
        });
        QVERIFY(shown);
        QCOMPARE(yes.count(), 1);
        QVERIFY(!dialog->isVisible());
        QCOMPARE(state().fplaying, 0);
        QCOMPARE(state().params.fDeleteH, 1);
        QCOMPARE(label("LabelDelH"), u("Да"));
        checkConsistent();
    }

    // The player clicks the board on every pass: automatic play must neither trip over a
    // selection of the player's nor hang on one.
    void boardClicksDuringAuto() {
        QTimer clicker;
        int clicks = 0;
        connect(&clicker, &QTimer::timeout, &form(), [&] {
            if (!grid()->isVisible()) return;
            const QPoint cell = liveCell();
            if (cell.x() < 0) return;
            press(cell.x(), cell.y(), clicks % 3 == 2 ? Qt::RightButton : Qt::LeftButton);
            ++clicks;
        });
        clicker.start(0);
        autoWith([] {});
        clicker.stop();
        QVERIFY(clicks > 0);
        QCOMPARE(state().fSelect, 0);
        checkConsistent();
        if (state().fplaying) {
            // The board takes the player's clicks again.
            const QPoint cell = liveCell();
            press(cell.x(), cell.y());
            QCOMPARE(state().fSelect, 1);
            press(cell.x(), cell.y(), Qt::RightButton);
            QCOMPARE(state().fSelect, 0);
        }
    }

    // Commands during the hint's blink (removal of the hinted pair and blinking switched on).
    // The default lay-out hints the 1 at the top left and the 1 below it.
    void duringHintBlink_data() {
        QTest::addColumn<QString>("action");
        QTest::addColumn<Outcome>("outcome");
        QTest::newRow("board clicks") << "board" << Outcome::PairRemoved;
        QTest::newRow("hint tool button") << "ToolButtonHint" << Outcome::PairRemoved;
        QTest::newRow("hint menu item") << "MGameHint" << Outcome::PairRemoved;
        QTest::newRow("auto") << "ToolButtonAuto" << Outcome::PairRemoved;
        QTest::newRow("add") << "ButtonNext" << Outcome::PairKept;
        QTest::newRow("give up, yes") << "ButtonNew" << Outcome::PairKept;
        QTest::newRow("close, yes") << "close" << Outcome::PairKept;
    }
    void duringHintBlink() {
        QFETCH(QString, action);
        QFETCH(Outcome, outcome);
        state().params.fDeleteH = 1;
        state().fFlash = 1;
        ModalAnswerer answer(QMessageBox::YesRole);
        int done = 0;
        auto act = [&] {
            if (action == u("board")) {
                press(2, 0);
                press(2, 1);
                press(0, 0, Qt::RightButton);
            } else if (action == u("close")) {
                if (done == 0) QVERIFY(form().close());
            } else if (action == u("MGameHint")) {
                child<QAction>(action.toLatin1().constData())->trigger();
            } else if (done == 0) {
                // Once: a second New would start a game and a second Add add again.
                child<QAbstractButton>(action.toLatin1().constData())->click();
            }
            ++done;
        };
        // The blink waits 90 ms four times; act in the first, third and fourth wait.
        QTimer::singleShot(0, &form(), act);
        QTimer::singleShot(200, &form(), act);
        QTimer::singleShot(300, &form(), act);
        child<QToolButton>("ToolButtonHint")->click();
        QTRY_COMPARE(done, 3);  // whatever the blink let through
        QTRY_VERIFY(!form().game().busy());

        QCOMPARE(state().CntHints, 1);
        const pipkorn::Board& b = form().game().board();
        if (outcome == Outcome::PairRemoved) {
            QCOMPARE(state().CntMoves, 1);
            QCOMPARE(b.text(0, 0), std::string("0"));
            QCOMPARE(b.text(0, 1), std::string("0"));
        } else {
            // A stopped game may keep the marks of the interrupted blink on its hidden board.
            QCOMPARE(state().CntMoves, 0);
            QCOMPARE(b.text(0, 0).substr(0, 1), std::string("1"));
            QCOMPARE(b.text(0, 1).substr(0, 1), std::string("1"));
        }
        QCOMPARE(state().fSelect, 0);
        checkConsistent();
    }

    // The player's hint hides the shown panel first; giving up in the meantime ends the game the
    // hint was asked for, and the hint takes no pair from it.
    void hintHidingThePanelAfterGivingUp() {
        state().params.fDeleteH = 1;
        state().fFlash = 0;
        ModalAnswerer yes(QMessageBox::YesRole);
        showPanelThen([this] { child<QAction>("MGameNew")->trigger(); });
        child<QAction>("MGameHint")->trigger();
        runSteps();
        QVERIFY(!game().scoresMoving());
        QCOMPARE(yes.count(), 1);
        QCOMPARE(yes.seen()[0].caption, u("Внимание!"));
        QCOMPARE(state().fplaying, 0);
        QCOMPARE(state().CntMoves, 0);
        QCOMPARE(state().CntHints, 0);
        QCOMPARE(label("LabelMoves"), u("0"));
        QCOMPARE(label("LabelStat"), u("Начнем?"));
        QVERIFY(!state().fScores);
        checkConsistent();
    }

    // The same for automatic play: the panel is shown between two passes and a game opened while
    // the next hint hides it is left to the player as it was saved.
    void autoHintHidingThePanelAfterOpen() {
        const QString file = dir_->filePath(QStringLiteral("start.pkn"));
        saveStartFile(file);
        ModalAnswerer yes(QMessageBox::YesRole);
        FileDialogAnswerer dialogs({file});
        autoWith([this] { showPanelThen([this] { child<QToolButton>("ToolButtonOpen")->click(); }); });
        QVERIFY(!game().scoresMoving());
        QCOMPARE(yes.count(), 1);
        QCOMPARE(dialogs.count(), 1);
        QCOMPARE(state().fplaying, 1);
        QCOMPARE(state().CntMoves, 0);
        QCOMPARE(state().CntHints, 0);
        QCOMPARE(state().CntAll, 27);
        QCOMPARE(form().game().board().text(0, 0), std::string("1"));
        QCOMPARE(form().game().board().text(0, 1), std::string("1"));
        QCOMPARE(child<QPushButton>("ButtonNew")->text(), u("Сдаюсь!"));
        checkConsistent();
    }

    // And settings saved while the next hint hides the panel stop the game for good.
    void autoHintHidingThePanelAfterSettings() {
        auto* dialog = new TFormSettings(&form());
        form().setSettingsForm(dialog);
        ModalAnswerer yes(QMessageBox::YesRole);
        autoWith([this, dialog] {
            showPanelThen([this, dialog] {
                QTimer::singleShot(50, dialog, [dialog] { dialog->ButtonSave->click(); });
                child<QToolButton>("ToolButtonSet")->click();
            });
        });
        QVERIFY(!game().scoresMoving());
        QCOMPARE(yes.count(), 1);
        QVERIFY(!dialog->isVisible());
        QCOMPARE(state().fplaying, 0);
        QCOMPARE(state().CntMoves, 0);
        QCOMPARE(state().CntHints, 0);
        QCOMPARE(label("LabelMoves"), u("0"));
        QCOMPARE(label("LabelStat"), u("Начнем?"));
        checkConsistent();
    }
};

PIPKORN_TEST_CLASS(ReentrancyTest)
#include "reentrancy_test.moc"
