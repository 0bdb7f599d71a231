// Plays the main window through its controls, found by name: commands, moves, boxes, layout.
#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QScreen>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <memory>

#include "common/game_access.h"
#include "core/version.h"
#include "support/form_fixture.h"
#include "support/modal_answerer.h"
#include "support/test_classes.h"
#include "ui/main_window.h"
#include "ui/top_ten_panel.h"
#include "ui/widgets/art_label.h"
#include "ui/widgets/color_button.h"

using namespace pipkorn::ui;

// Each test gets a form of its own from init() and works it through FormFixture's helpers: a
// control is found by its object name, pressed or triggered, and the labels, the board's model or
// the game state are read afterwards. The directory lives as long as the test object, so a file
// that one test's form leaves there is still present for the next.
class MainWindowTest : public QObject, private FormFixture {
    Q_OBJECT

private:
    QTemporaryDir dir_;

    // Column first, as press() takes it, while the model wants the row first: cell(0, 1) reads
    // index(1, 0), the first cell of the second row.
    QString cell(int col, int row) { return grid()->model()->index(row, col).data().toString(); }
    // Joins the cells' texts from left to right. A marked cell can be longer than one character,
    // as "1h" after a hint, so the string has one character a column just on a board without such
    // marks.
    QString row(int r) {
        QString s;
        for (int c = 0; c < grid()->model()->columnCount(); ++c) s += cell(c, r);
        return s;
    }
    // The clock driven by hand: the real timer is slowed to an hour a tick, so that only the
    // ticks the test sends count, however slow the machine.
    void slowRealClock() { child<QTimer>("Timer1")->setInterval(3600 * 1000); }
    // Emits the timer's own signal, so the form's handler runs as for a real tick, before the call
    // returns. A QVERIFY that fails in here leaves this helper, not the test that called it; the
    // test is marked failed but goes on.
    void tick(int n) {
        for (int k = 0; k < n; ++k) QVERIFY(QMetaObject::invokeMethod(child<QTimer>("Timer1"), "timeout"));
    }

private slots:
    void initTestCase() { setUpTestApplication(); }

    void init() { openForm(dir_.filePath(QStringLiteral("pipkorn.INI"))); }

    void cleanup() {
        // A game still running would ask before closing; the window just goes.
        form_.reset();
    }

    // Every window carries the menu entry's picture, in each size the theme has up to 128 px.
    void windowIconIsTheMenuEntrysPicture() {
        const QIcon icon = form().windowIcon();
        for (int size : {16, 24, 32, 48, 64, 128}) QVERIFY2(icon.availableSizes().contains(QSize(size, size)), qPrintable(QString::number(size)));
        const QImage shown = icon.pixmap(QSize(48, 48)).toImage();
        // Checked before the pixels: QIcon may hand back a smaller picture than asked for, and the
        // coordinates below hold at 48 by 48.
        QCOMPARE(shown.size(), QSize(48, 48));
        // The picture itself: a tile's yellow field inside the rounded, transparent-cornered frame.
        QCOMPARE(shown.pixelColor(40, 30), QColor(0xFF, 0xFF, 0x80));
        QCOMPARE(shown.pixelColor(9, 40), QColor(0xFF, 0xFF, 0x80));
        QCOMPARE(shown.pixelColor(0, 0).alpha(), 0);
    }

    void startState() {
        QCOMPARE(form().objectName(), u("Form1"));
        for (const char* name :
             {"Wallpaper1", "ClrBevel1", "ClrBevel2", "LabelStat", "ButtonCloseWin", "PanelGame", "PanelStat", "Label1",
              "LabelSc", "Label2", "Label3", "Label4", "Label5", "Label6", "Label7", "Label8", "Label9", "Label10",
              "Label11", "Label12", "MFile", "MGame", "MHelp"})
            QVERIFY2(form().findChild<QObject*>(QString::fromLatin1(name)), name);
        QCOMPARE(form().windowTitle(), u("Pipkorn v." PIPKORN_VERSION));
        // Spelled with ё until a game has been played; giveUpNoThenYes() expects "Начнем?" with е
        // once one has ended. The two are different strings, so changing one does not change the
        // other.
        QCOMPARE(label("LabelStat"), u("Начнём?"));
        QCOMPARE(child<QPushButton>("ButtonNew")->text(), u("Начнём!"));
        QVERIFY(!grid()->isVisible());
        QVERIFY(!child<QTableView>("UndoArray")->isVisible());
        QVERIFY(!child<QTableView>("UndoArray")->isEnabled());
        auto* timer = child<QTimer>("Timer1");
        QCOMPARE(timer->interval(), 1000);
        QVERIFY(!timer->isActive());

        // Without a game only the commands that need none are offered: menu items, tool buttons
        // and big buttons alike.
        const QStringList needAGame = {u("MGameUndo"),      u("MGameNext"),      u("MGameHint"),      u("MGameAuto"),
                                       u("ButtonUndo"),     u("ButtonNext"),     u("ToolButtonUndo"), u("ToolButtonNext"),
                                       u("ToolButtonHint"), u("ToolButtonAuto")};
        const QStringList needNone = {u("MGameNew"),       u("MFileOpen"),      u("MFileSave"),       u("MFileExit"),
                                      u("MGameWinners"),   u("MGameSettings"),  u("MHelpPrav"),       u("MHelpStory"),
                                      u("MHelpAbout"),     u("ToolButtonNew"),  u("ToolButtonOpen"),  u("ToolButtonSave"),
                                      u("ToolButtonScore"), u("ToolButtonSet"), u("ToolButtonHelp"),  u("ToolButtonAbout"),
                                      u("ButtonNew")};
        for (const QString& name : needAGame + needNone) {
            QObject* control = form().findChild<QObject*>(name);
            QVERIFY2(control, qPrintable(name));
            // One comparison covers both lists: a name from needNone must be enabled, a name from
            // needAGame disabled. The property is read by name because actions and buttons have no
            // common class that offers isEnabled().
            QVERIFY2(control->property("enabled").toBool() == needNone.contains(name), qPrintable(name));
        }

        // The settings part of the panel shows the built-in settings.
        QCOMPARE(label("LabelKlet"), u("27"));
        QCOMPARE(label("LabelCols"), u("9"));
        for (const char* name : {"LabelRandom", "LabelDel", "LabelDelH"}) QCOMPARE(label(name), u("Нет"));
        // The time is a bare "0" as well before the first game; the "00:00:03" form appears when
        // the clock has ticked.
        for (const char* name : {"LabelScores", "LabelAll", "LabelDig", "LabelMoves", "LabelHints", "LabelTime"})
            QCOMPARE(label(name), u("0"));
    }

    // Places, fonts and colours of the status caption, the big buttons and the panel's labels.
    void elementsLook() {
        const QRect screen = form().screen()->availableGeometry();
        // Centres are rounded to whole pixels, so a difference of two, x and y added together,
        // still counts as centred.
        QVERIFY((form().frameGeometry().center() - screen.center()).manhattanLength() <= 2);

        auto* stat = child<pipkorn::ui::ArtLabel>("LabelStat");
        QCOMPARE(stat->pos(), QPoint(16, 32));
        QCOMPARE(stat->font().pixelSize(), 19);
        QVERIFY(stat->font().bold());
        QCOMPARE(stat->textColor(), QColor(Qt::white));
        QCOMPARE(stat->shadowDepth(), 3);

        struct Button {
            const char* name;
            QRect place;
            QRgb face;
            QRgb text;
            int px;
            bool bold;
        };
        const Button buttons[] = {
            {"ButtonNew", {285, 64, 161, 33}, 0x800000, 0xFFFFFF, 13, true},
            {"ButtonUndo", {285, 103, 161, 33}, 0x808000, 0xFFFFFF, 13, true},
            {"ButtonNext", {285, 143, 161, 33}, 0x008000, 0xFFFFFF, 13, true},
            {"ButtonCloseWin", {0, 40, 105, 25}, 0xFFA980, 0x000000, 11, false},
        };
        for (const Button& b : buttons) {
            auto* w = child<pipkorn::ui::ColorButton>(b.name);
            // An x of 0 stands for "not checked": ButtonCloseWin's place depends on the window's
            // width and on whether the top ten is shown, which layoutAtMinimumAndWider() covers.
            // Its size and y are fixed and are checked here.
            if (b.place.x() > 0) QCOMPARE(w->geometry(), b.place);
            QCOMPARE(w->size(), b.place.size());
            QCOMPARE(w->y(), b.place.y());
            // The table's colours have no alpha, while rgb() of an opaque colour has 0xFF on top:
            // 0x800000 is compared as 0xFF800000.
            QCOMPARE(w->faceColor().rgb(), 0xFF000000 | b.face);
            QCOMPARE(w->textColor().rgb(), 0xFF000000 | b.text);
            QCOMPARE(w->font().pixelSize(), b.px);
            QCOMPARE(w->font().bold(), b.bold);
        }

        // A caption is held by its left edge and a value by its right one, so each row gives the
        // edge that must stay put and -1 for the other.
        struct Text {
            const char* name;
            QRgb color;
            bool bold;
            int x;      // left edge, or -1
            int right;  // right edge (exclusive), or -1
            int y;
        };
        const QRgb yellow = 0xFFFF00, lime = 0x00FF00, aqua = 0x00FFFF, white = 0xFFFFFF;
        const Text texts[] = {
            {"Label1", lime, true, 81, -1, 2},       {"Label6", lime, true, -1, 150, 114},
            {"LabelSc", yellow, true, 8, -1, 16},    {"LabelScores", white, true, -1, 156, 16},
            {"Label2", yellow, false, 8, -1, 32},    {"LabelAll", aqua, true, -1, 156, 32},
            {"Label12", yellow, false, 8, -1, 96},   {"LabelTime", aqua, true, -1, 156, 96},
            {"Label11", yellow, false, 8, -1, 192},  {"LabelDelH", aqua, true, -1, 156, 192},
        };
        for (const Text& t : texts) {
            QLabel* l = child<QLabel>(t.name);
            QCOMPARE(l->parentWidget()->objectName(), u("PanelStat"));
            QCOMPARE(l->palette().color(QPalette::WindowText).rgb(), 0xFF000000 | t.color);
            QCOMPARE(l->font().bold(), t.bold);
            QCOMPARE(l->font().pixelSize(), 11);
            QCOMPARE(l->y(), t.y);
            if (t.x >= 0) QCOMPARE(l->x(), t.x);
            if (t.right >= 0) {
                // The sum is one past the last pixel, which is how the table counts: LabelScores
                // must end at 156 whatever its width.
                QCOMPARE(l->x() + l->width(), t.right);
                // Alignment shows just where the label is wider than its text; a label that fits
                // its text ends at the right edge either way.
                if (l->width() > l->sizeHint().width()) QVERIFY(l->alignment() & Qt::AlignRight);
            }
        }
    }

    void menuAndToolBar() {
        struct Item {
            const char* name;
            const char* caption;
            QKeySequence keys;
        };
        // An empty key sequence is an expectation too: "Задача дня" must have no shortcut.
        const Item items[] = {
            {"MFileOpen", "Открыть", QKeySequence(Qt::CTRL | Qt::Key_O)},
            {"MFileSave", "Сохранить", QKeySequence(Qt::CTRL | Qt::Key_S)},
            {"MFileExit", "Выход", QKeySequence(Qt::ALT | Qt::Key_F4)},
            {"MGameNew", "Новая", QKeySequence(Qt::Key_F2)},
            {"MGameDaily", "Задача дня", QKeySequence()},
            {"MGameNext", "Добавить", QKeySequence(Qt::Key_F4)},
            {"MGameUndo", "Отменить ход", QKeySequence(Qt::CTRL | Qt::Key_Z)},
            {"MGameHint", "Подсказка", QKeySequence(Qt::Key_F5)},
            {"MGameAuto", "Автоматическая игра", QKeySequence(Qt::CTRL | Qt::Key_F5)},
            {"MGameWinners", "Победители...", QKeySequence(Qt::Key_F3)},
            {"MGameSettings", "Параметры...", QKeySequence(Qt::Key_F9)},
            {"MHelpPrav", "Правила игры...", QKeySequence(Qt::Key_F1)},
            {"MHelpStory", "История версий...", QKeySequence(Qt::ALT | Qt::Key_F1)},
            {"MHelpAbout", "О программе...", QKeySequence(Qt::CTRL | Qt::Key_F1)},
        };
        for (const Item& item : items) {
            auto* a = child<QAction>(item.name);
            QCOMPARE(a->text(), u(item.caption));
            QCOMPARE(a->shortcut(), item.keys);
            QVERIFY2(!a->icon().isNull(), item.name);
        }
        // Alt and the first letter open each menu.
        QCOMPARE(child<QMenu>("MFile")->title(), u("&Файл"));
        QCOMPARE(child<QMenu>("MGame")->title(), u("&Игра"));
        QCOMPARE(child<QMenu>("MHelp")->title(), u("&Справка"));

        struct Tool {
            const char* name;
            int x;
            const char* hint;
        };
        // Buttons of a group stand 32 px apart though they are 33 wide, so neighbours share a
        // pixel column (8 + 33 = 41 against 40). Between groups the step is 40, which leaves 7 px
        // free (72 + 33 = 105 against 112).
        const Tool tools[] = {
            {"ToolButtonNew", 8, "Новая игра\nF2"},
            {"ToolButtonOpen", 40, "Открыть сохраненную игру\nCtrl + O"},
            {"ToolButtonSave", 72, "Сохранить текущую игру\nCtrl + S"},
            {"ToolButtonNext", 112, "Добавить\nF4"},
            {"ToolButtonUndo", 144, "Отменить ход\nCtrl + Z"},
            {"ToolButtonHint", 176, "Подсказка\nF5"},
            {"ToolButtonAuto", 208, "Автоматическая игра\nCtrl+F5"},
            // Its own command (it opens the top ten or closes it), which has no key.
            {"ToolButtonScore", 248, "Победители..."},
            {"ToolButtonSet", 280, "Параметры...\nF9"},
            {"ToolButtonHelp", 320, "Правила игры\nF1"},
            {"ToolButtonAbout", 352, "О программе"},
        };
        for (const Tool& t : tools) {
            auto* b = child<QToolButton>(t.name);
            QCOMPARE(b->geometry(), QRect(t.x, 4, 33, 25));
            // The hints are compared letter by letter, as their keys are not written in one way:
            // "Ctrl + Z" has spaces and "Ctrl+F5" has none, and the hint of ToolButtonAbout names
            // no key though its menu item has one.
            QCOMPARE(b->toolTip(), u(t.hint));
            QVERIFY(b->autoRaise());
        }
    }

    void newGameShowsDefaultBoard() {
        newGame();
        QVERIFY(grid()->isVisible());
        QCOMPARE(grid()->model()->columnCount(), 9);
        QCOMPARE(grid()->model()->rowCount(), 4);
        // The start is the digits of the numbers 1 to 9 and 11 to 19 in a row, 9 + 18 = 27 of
        // them. In nine columns they fill three rows, and a fourth row of "+" follows.
        QCOMPARE(row(0), u("123456789"));
        QCOMPARE(row(1), u("111213141"));
        QCOMPARE(row(2), u("516171819"));
        QCOMPARE(row(3), u("+++++++++"));
        QCOMPARE(grid()->currentIndex(), grid()->model()->index(0, 0));
        QCOMPARE(label("LabelStat"), u("Выбирайте 1-ю клетку"));
        // The same button starts a game and gives it up, so calling newGame() a second time while
        // this caption shows brings up a question; giveUpNoThenYes() relies on that.
        QCOMPARE(child<QPushButton>("ButtonNew")->text(), u("Сдаюсь!"));
        QCOMPARE(label("LabelAll"), u("27"));
        QCOMPARE(label("LabelDig"), u("27"));
        QVERIFY(child<QTimer>("Timer1")->isActive());
        QVERIFY(child<QAction>("MGameHint")->isEnabled());
        QVERIFY(child<QPushButton>("ButtonNext")->isEnabled());
        // A running game is not enough for undo: it stays off until there is a move or an addition
        // to take back.
        QVERIFY(!child<QPushButton>("ButtonUndo")->isEnabled());
        QCOMPARE(grid()->horizontalHeader()->defaultSectionSize(), 22);
    }

    void keysRunCommands() {
        form().activateWindow();
        // Shortcuts and focusWidget() depend on the window being active, so the keys are not sent
        // before the window system has made it so.
        QVERIFY(QTest::qWaitForWindowActive(&form()));
        QTest::keyClick(&form(), Qt::Key_F2);
        QVERIFY(grid()->isVisible());
        // The board takes the keys now; the window's shortcuts still reach their commands,
        // and typing a digit does not move the current cell.
        QCOMPARE(QApplication::focusWidget(), grid());
        QTest::keyClick(grid(), Qt::Key_5);
        QCOMPARE(grid()->currentIndex(), grid()->model()->index(0, 0));
        QTest::keyClick(grid(), Qt::Key_Right);
        QCOMPARE(grid()->currentIndex(), grid()->model()->index(0, 1));
        QTest::keyClick(grid(), Qt::Key_F4);
        // F4 appends a copy of the digits still on the board, 27 + 27 = 54, and Ctrl+Z takes the
        // whole addition back in one step.
        QCOMPARE(label("LabelAll"), u("54"));
        QTest::keyClick(grid(), Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(label("LabelAll"), u("27"));
    }

    void pairRemovedByClicks() {
        newGame();
        press(0, 1);
        // The selected cell shows "a" in place of its digit, here a 1. The digit itself is kept by
        // the game, and refusedPairAndRightClick() sees one come back.
        QCOMPARE(cell(0, 1), u("a"));
        QCOMPARE(label("LabelStat"), u("Выбирайте 2-ю клетку"));
        QCOMPARE(grid()->currentIndex(), grid()->model()->index(1, 0));
        // Nothing can be added while a first cell is selected; the command returns below, when the
        // pair is complete.
        QVERIFY(!child<QToolButton>("ToolButtonNext")->isEnabled());
        press(1, 1);
        // Two equal digits make a pair and both turn to 0, so 111213141 becomes 001213141. The
        // cells remain on the board but are no longer counted as digits: 27 - 2 = 25.
        QCOMPARE(row(1), u("001213141"));
        QCOMPARE(label("LabelStat"), u("Выбирайте 1-ю клетку"));
        QCOMPARE(label("LabelMoves"), u("1"));
        QCOMPARE(label("LabelScores"), u("1"));
        QCOMPARE(label("LabelDig"), u("25"));
        QVERIFY(child<QPushButton>("ButtonUndo")->isEnabled());
        QVERIFY(child<QToolButton>("ToolButtonNext")->isEnabled());
    }

    void refusedPairAndRightClick() {
        newGame();
        press(0, 0);  // 1
        // The pairs taken in these tests are equal digits or digits that add up to ten; 1 and 2
        // are neither. The refusal also drops the first selection, so the next click chooses a 1st
        // cell again, and it costs no move.
        press(1, 0);  // 2: no pair
        QCOMPARE(row(0), u("123456789"));
        QCOMPARE(form().game().state().fSelect, 0);
        QCOMPARE(label("LabelMoves"), u("0"));
        QCOMPARE(label("LabelDig"), u("27"));
        QCOMPARE(label("LabelStat"), u("Выбирайте 1-ю клетку"));

        press(2, 0);
        QCOMPARE(cell(2, 0), u("a"));
        // The right click lands on another cell than the selected one and still drops the
        // selection, with the 3 back in its place.
        press(5, 2, Qt::RightButton);
        QCOMPARE(cell(2, 0), u("3"));
        QCOMPARE(form().game().state().fSelect, 0);

        // A click below the board's cells does nothing.
        QTest::mouseClick(grid()->viewport(), Qt::LeftButton, {}, QPoint(5, grid()->viewport()->height() - 3));
        QCOMPARE(form().game().state().fSelect, 0);
    }

    void addAndUndo() {
        newGame();
        child<QPushButton>("ButtonNext")->click();
        QCOMPARE(label("LabelAll"), u("54"));
        QCOMPARE(label("LabelDig"), u("54"));
        // The copy begins in the row that held "+", right after the last digit. 54 digits fill six
        // rows, so the row of "+" moves from index 3 to index 6.
        QCOMPARE(row(3), u("123456789"));
        QCOMPARE(row(5), u("516171819"));
        QCOMPARE(row(6), u("+++++++++"));
        QVERIFY(child<QToolButton>("ToolButtonUndo")->isEnabled());

        press(0, 1);
        press(1, 1);
        QCOMPARE(label("LabelMoves"), u("1"));

        // Undo goes back through the history from its newest step: first the pair, with the
        // addition still there and LabelDig at 54 again, then the addition. One step is taken with
        // the tool button and the other with the menu action, as both must run the same command.
        child<QToolButton>("ToolButtonUndo")->click();
        QCOMPARE(row(1), u("111213141"));
        QCOMPARE(label("LabelMoves"), u("0"));
        QCOMPARE(label("LabelDig"), u("54"));
        child<QAction>("MGameUndo")->trigger();
        // The board shrinks along with the sequence, from seven rows back to four.
        QCOMPARE(grid()->model()->rowCount(), 4);
        QCOMPARE(label("LabelAll"), u("27"));
        // With both steps undone the history is empty, and each control for undo must go off
        // again.
        QVERIFY(!child<QPushButton>("ButtonUndo")->isEnabled());
        QVERIFY(!child<QAction>("MGameUndo")->isEnabled());
    }

    void hint() {
        newGame();
        child<QToolButton>("ToolButtonHint")->click();
        // The first 1 pairs with the 1 below it.
        QCOMPARE(cell(0, 0), u("1h"));
        QCOMPARE(cell(0, 1), u("1h"));
        QCOMPARE(label("LabelHints"), u("1"));
        QCOMPARE(label("LabelStat"), u("Учтите, подсказки не всегда умные!"));
        // No waiting cursor may be left behind once the search for a pair has ended.
        QVERIFY(!QApplication::overrideCursor());
        // The second click of a selection clears the marks.
        press(2, 0);
        // These cells are 3 and 1, no pair, so the marks go even when the selection comes to
        // nothing.
        press(2, 1);
        QCOMPARE(cell(0, 0), u("1"));
    }

    void hintWithTooFewDigits() {
        newGame();
        leaveLastPair(game());
        // Made before the command is triggered: the box is modal, and trigger() does not return
        // until something has answered it.
        ModalAnswerer answer(QMessageBox::AcceptRole);
        child<QAction>("MGameHint")->trigger();
        QCOMPARE(answer.count(), 1);
        QCOMPARE(answer.seen()[0].caption, u(":))"));
        QCOMPARE(answer.seen()[0].text, u("Да ладно тебе прикалываться...!"));
        QCOMPARE(answer.seen()[0].icon, QMessageBox::NoIcon);
        QCOMPARE(answer.seen()[0].buttons, QStringList{u("OK")});
        // A hint that was refused is not counted.
        QCOMPARE(label("LabelHints"), u("0"));
    }

    void autoToItsEnd() {
        newGame();
        child<QAction>("MGameAuto")->trigger();
        runSteps();
        // A reference to the live state, taken after runSteps() has played the steps, so the
        // checks below see automatic play at its end.
        const pipkorn::GameState& s = form().game().state();
        QCOMPARE(s.fAuto, 0);
        QVERIFY(!form().game().busy());
        QVERIFY(!QApplication::overrideCursor());
        QVERIFY(s.CntMoves > 0);
        QCOMPARE(label("LabelHints"), QString::number(s.CntHints));
        for (const char* name : {"ToolButtonUndo", "ToolButtonNext", "ToolButtonHint", "ToolButtonAuto"})
            QVERIFY2(child<QToolButton>(name)->isVisible(), name);
        for (const char* name : {"MGameUndo", "MGameNext", "MGameHint", "MGameAuto"})
            QVERIFY2(child<QAction>(name)->isVisible(), name);
        // The default game is never cleared: automatic play stops at the limit of the sequence.
        QCOMPARE(s.fplaying, 1);
        QCOMPARE(label("LabelStat"), u("Всё, автомат дальше не играет!"));
        QCOMPARE(child<QPushButton>("ButtonNew")->text(), u("Сдаюсь!"));
        QVERIFY(child<QPushButton>("ButtonNext")->isVisible());
        QVERIFY(grid()->isVisible());
        QVERIFY(s.CntAll <= pipkorn::maxklet);
        // This is why play stopped: an addition appends as many digits as are left, so the next
        // one would bring the sequence to CntAll + CntDig cells, past maxklet. The line before
        // shows that the limit was not crossed on the way.
        QVERIFY(s.CntAll + s.CntDig > pipkorn::maxklet);
        QCOMPARE(label("LabelAll"), QString::number(s.CntAll));
    }

    void giveUpNoThenYes() {
        newGame();
        press(0, 1);
        press(1, 1);
        {
            // Each answerer lives in a block of its own, so its count covers one question and the
            // next answer starts from zero. In a running game newGame() presses the button that
            // now gives up.
            ModalAnswerer answer(QMessageBox::NoRole);
            newGame();
            QCOMPARE(answer.count(), 1);
            const SeenBox& box = answer.seen()[0];
            QCOMPARE(box.caption, u("Внимание!"));
            QCOMPARE(box.text, u("Идёт игра!\nВы уверены, что хотите прекратить игру?"));
            QCOMPARE(box.icon, QMessageBox::Question);
            QCOMPARE(box.buttons, (QStringList{u("Да"), u("Нет")}));
        }
        QVERIFY(grid()->isVisible());
        QVERIFY(child<QTimer>("Timer1")->isActive());
        // After No, the board must be as it was, with the pair removed before the question still
        // gone.
        QCOMPARE(row(1), u("001213141"));
        {
            ModalAnswerer answer(QMessageBox::YesRole);
            newGame();
            QCOMPARE(answer.count(), 1);
        }
        QVERIFY(!grid()->isVisible());
        QVERIFY(!child<QTimer>("Timer1")->isActive());
        QCOMPARE(label("LabelStat"), u("Начнем?"));
        QCOMPARE(child<QPushButton>("ButtonNew")->text(), u("Начнем!"));
        QCOMPARE(label("LabelMoves"), u("1"));  // the panel keeps the last game's counters
        QVERIFY(!child<QPushButton>("ButtonUndo")->isEnabled());
        QVERIFY(!child<QAction>("MGameNext")->isEnabled());
        // With no game, New starts one without a question.
        ModalAnswerer none(QMessageBox::NoRole);
        newGame();
        QCOMPARE(none.count(), 0);
        QVERIFY(grid()->isVisible());
    }

    void wonGame() {
        newGame();
        // The real clock is slowed before the ticks are sent; a real second passing in between
        // would turn the expected 00:00:03 into 00:00:04.
        slowRealClock();
        leaveLastPair(game());
        tick(3);
        QCOMPARE(label("LabelTime"), u("00:00:03"));
        // The last two digits are a pair, so the second press both makes the move and ends the
        // game.
        press(0, 0);
        press(1, 0);
        QCOMPARE(form().game().state().fplaying, 0);
        QVERIFY(!grid()->isVisible());
        QVERIFY(!child<QTimer>("Timer1")->isActive());
        QCOMPARE(child<QPushButton>("ButtonNew")->text(), u("Начнем!"));
        // The panel shows a fresh lay-out, the clock label the time of the won game.
        QCOMPARE(label("LabelAll"), u("27"));
        QCOMPARE(label("LabelMoves"), u("0"));
        QCOMPARE(label("LabelTime"), u("00:00:03"));
        // Label and state differ on purpose of the check: the state is already reset for a fresh
        // lay-out, while the label keeps the winner's time.
        QCOMPARE(form().game().state().CntTimeS, 0);
        QVERIFY(!child<QAction>("MGameHint")->isEnabled());
        QVERIFY(state().fScores);
    }

    // With fDeleteH the player's hint makes the move itself; it counts in the score of the won
    // game like any other (a hint needs five digits, so the last pair is the player's).
    void winAfterHintsThatRemovedPairs() {
        newGame();
        slowRealClock();
        pipkorn::Game& g = game();
        // Set straight in the state through GameAccess, without the settings dialog, and before
        // the hint that has to obey it.
        pipkorn::GameAccess::state(g).params.fDeleteH = 1;
        leaveLastPair(game());
        // 1 9 and 2 8 further on, in one row of the board.
        pipkorn::GameAccess::board(g).setText(3, 0, "1");
        pipkorn::GameAccess::board(g).setText(4, 0, "9");
        pipkorn::GameAccess::board(g).setText(6, 0, "2");
        pipkorn::GameAccess::board(g).setText(7, 0, "8");
        // Writing cells directly does not count them, so the count is set by hand: the last pair
        // plus these four digits is 6. It must be exact, since the hint takes it to 4 and the
        // player's two pairs to 0, which is the win.
        pipkorn::GameAccess::state(g).CntDig = 6;
        child<QAction>("MGameHint")->trigger();
        QCOMPARE(g.state().CntMoves, 1);
        QCOMPARE(g.state().CntDig, 4);
        QCOMPARE(label("LabelHints"), u("1"));
        QCOMPARE(cell(0, 0), u("0"));  // the first pair in reading order: 5 5
        press(3, 0);
        press(4, 0);
        // Sent before the last pair is taken, as the win stops the clock. The two seconds are what
        // LabelTime must still show afterwards.
        tick(2);
        press(6, 0);
        press(7, 0);
        QCOMPARE(g.state().fplaying, 0);
        QCOMPARE(label("LabelTime"), u("00:00:02"));
        QVERIFY(state().fScores);
        // Three pairs, three points: one removed by the hint and two by the player. The score is
        // read from the winners' table because the win has already set the panel's counters back
        // to 0.
        QCOMPARE(g.state().Winners[0].Score, std::string("3"));
        QCOMPARE(label("LabelMoves"), u("0"));
    }

    // The real timer drives the clock, a label write a tick; the limit allows a loaded machine.
    void clockTicks() {
        newGame();
        QTRY_VERIFY_WITH_TIMEOUT(form().game().state().CntTimeS >= 1, 30000);
        // The expected text is built from the seconds in the state, not fixed at 1, because a slow
        // machine may have ticked more than once: 1 gives 00:00:01 and 2 gives 00:00:02. With a
        // limit of 30 seconds the minutes are expected to stay at 00.
        QCOMPARE(label("LabelTime"), QStringLiteral("00:00:%1").arg(form().game().state().CntTimeS, 2, 10, QLatin1Char('0')));
    }

    void closeQuestion() {
        {
            ModalAnswerer none(QMessageBox::NoRole);
            QVERIFY(form().close());
            QCOMPARE(none.count(), 0);
        }
        // Closing has hidden the window, so it is shown again before the game that makes the next
        // close ask.
        form().show();
        newGame();
        {
            ModalAnswerer answer(QMessageBox::NoRole);
            // close() gives false when the window refuses the close event, which is how No shows
            // itself to the caller.
            QVERIFY(!form().close());
            QCOMPARE(answer.count(), 1);
            QCOMPARE(answer.seen()[0].caption, u("Внимание!"));
            QCOMPARE(answer.seen()[0].text, u("Идёт игра!\n\nВы действительно надумали свалить?"));
            QCOMPARE(answer.seen()[0].icon, QMessageBox::Question);
        }
        QVERIFY(form().isVisible());
        QCOMPARE(form().game().state().fplaying, 1);
        {
            ModalAnswerer answer(QMessageBox::YesRole);
            // The menu's exit goes through the same question as close(); after Yes the game is
            // over as well as the window hidden.
            child<QAction>("MFileExit")->trigger();
            QCOMPARE(answer.count(), 1);
        }
        QVERIFY(!form().isVisible());
        QCOMPARE(form().game().state().fplaying, 0);
    }

    void layoutAtMinimumAndWider() {
        using namespace pipkorn::ui;
        QWidget* client = child<QWidget>("Wallpaper1");
        // Far below the minimum, so the window stops at its smallest size. The constants measure
        // the outer window, hence the frame is taken off to get the client area.
        form().resize(100, 100);
        QTRY_COMPARE(client->size(), QSize(kMinWidth - kFrameWidth, kMinHeight - kFrameHeight));
        auto geo = [&](const char* name) { return child<QWidget>(name)->geometry(); };
        QCOMPARE(geo("ButtonNew"), QRect(285, 64, 161, 33));
        QCOMPARE(geo("ButtonUndo").x(), 285);
        QCOMPARE(geo("ButtonNext"), QRect(285, 143, 161, 33));
        QCOMPARE(geo("PanelGame"), QRect(14, 64, 255, 332));
        QCOMPARE(geo("PanelStat"), QRect(285, 187, 161, 209));
        QVERIFY(geo("PanelStat").top() > geo("ButtonNext").bottom());
        // While the top ten is hidden its close button is parked outside, beyond the right edge of
        // the client area.
        QVERIFY(geo("ButtonCloseWin").left() >= client->width());
        // Measured inside PanelGame: a border of 2 px on each side leaves 255 - 4 = 251 by 332 - 4
        // = 328.
        QCOMPARE(geo("Grid1"), QRect(2, 2, 251, 328));

        // With 100 more in width and 60 in height the board's panel takes up both (355 by 392).
        // The right column keeps its width and moves from 285 to 385; there the buttons keep their
        // y, while PanelStat goes down with the bottom edge, 187 + 60 = 247.
        const QSize bigger = form().size() + QSize(100, 60);
        form().resize(bigger);
        QTRY_COMPARE(form().size(), bigger);
        QCOMPARE(geo("ButtonNew"), QRect(385, 64, 161, 33));
        QCOMPARE(geo("ButtonUndo").x(), 385);
        QCOMPARE(geo("PanelGame"), QRect(14, 64, 355, 392));
        QCOMPARE(geo("PanelStat"), QRect(385, 247, 161, 209));
        QVERIFY(geo("ButtonCloseWin").left() >= client->width());

        // With the top ten shown, its button rests 20 px in from the right edge, and follows it.
        child<QToolButton>("ToolButtonScore")->click();
        runSteps();
        QTRY_VERIFY(!child<QPushButton>("ButtonCloseWin")->isHidden());
        form().resize(form().size() + QSize(40, 0));
        // 125 is the button's width of 105 plus the 20 px. They are counted from the outer width,
        // so kFrameWidth is added to the client's.
        QTRY_COMPARE(geo("ButtonCloseWin"), QRect(client->width() + kFrameWidth - 125, 40, 105, 25));
        child<QToolButton>("ToolButtonScore")->click();
        runSteps();
        form().resize(form().size() - QSize(40, 0));
        // With the top ten closed again the button must be back outside, at the new width too.
        QTRY_VERIFY(geo("ButtonCloseWin").left() >= client->width());
    }

    void debugModeShowsUndoArray() {
        // Switched on before any game exists: the list must appear at once, although startState()
        // finds it hidden and disabled by default.
        form().setTestMode(true);
        auto* undo = child<QTableView>("UndoArray");
        QVERIFY(undo->isVisible());
        QVERIFY(undo->isEnabled());
        QTRY_COMPARE(undo->geometry().topLeft(), QPoint(child<QWidget>("PanelStat")->x(), 196));
        QCOMPARE(undo->width(), 161);
        newGame();
        press(0, 1);
        press(1, 1);
        QCOMPARE(undo->model()->index(0, 0).data().toString(), u("0104"));
        QCOMPARE(undo->model()->index(2, 0).data().toString(), u("27"));  // CntAll before the move
    }

    void generalErrorBox() {
        ModalAnswerer answer(QMessageBox::AcceptRole);
        pipkorn::ui::showErrorBox(&form(), QStringLiteral("'x1' is not a valid integer value"));
        QCOMPARE(answer.count(), 1);
        const SeenBox& box = answer.seen()[0];
        QCOMPARE(box.caption, u("Pipkorn v." PIPKORN_VERSION));
        // The message was passed without a full stop; the box adds it by the rule that
        // errorBoxText() tests row by row.
        QCOMPARE(box.text, u("'x1' is not a valid integer value."));
        QCOMPARE(box.icon, QMessageBox::Critical);
        QCOMPARE(box.buttons, QStringList{u("OK")});
        QVERIFY(!QApplication::overrideCursor());
    }

    void errorBoxText_data() {
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("shown");
        // The end of the message decides: after a letter a full stop is added, while a closing
        // quote, a full stop or an exclamation mark is left as it is. The next row begins with a
        // quote but ends in a letter, so it gets one.
        QTest::newRow("letter") << "Unable to write to /tmp/x" << "Unable to write to /tmp/x.";
        QTest::newRow("quote") << "'abc' is not a valid integer value" << "'abc' is not a valid integer value.";
        QTest::newRow("ends in a quote") << "bad 'x'" << "bad 'x'";
        QTest::newRow("full stop") << "Done." << "Done.";
        QTest::newRow("bang") << "Stop!" << "Stop!";
        // Not every sign stands in for the full stop: after a slash it is still added.
        QTest::newRow("slash") << "a/" << "a/.";
        QTest::newRow("cyrillic") << u("Ошибка") << u("Ошибка.");
        // An empty message has no last character to look at and must stay empty, not become a lone
        // full stop.
        QTest::newRow("empty") << "" << "";
    }
    void errorBoxText() {
        QFETCH(QString, message);
        QFETCH(QString, shown);
        QCOMPARE(pipkorn::ui::errorBoxText(message), shown);
    }
};

PIPKORN_TEST_CLASS(MainWindowTest)
#include "main_window_test.moc"
