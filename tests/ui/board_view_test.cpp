// The board view: texts to tiles, minimal updates, drawing, click mapping and the focus frame.
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>

#include "common/game_access.h"
#include "core/null_shell.h"
#include "support/test_classes.h"
#include "ui/board_view.h"
#include "ui/pictures.h"

using namespace pipkorn::ui;

using namespace pipkorn;

namespace {

constexpr int kCell = BoardView::kCellSize;
const QColor kGreen(0x008000);
const QColor kPaleYellow(0xFFFF80);

// Lays texts out row by row on a board of `cols` columns, the rest "+".
void layOut(Game& game, int cols, int rows, const std::vector<std::string>& texts) {
    Board& board = pipkorn::GameAccess::board(game);
    board.setColCount(cols);
    board.setRowCount(rows);
    for (int i = 0; i < cols * rows; ++i)
        board.setText(i % cols, i / cols, i < int(texts.size()) ? texts[std::size_t(i)] : std::string(CELLnot));
}

int tileAt(const BoardModel& model, int col, int row) {
    return model.data(model.index(row, col), BoardModel::TileRole).toInt();
}

struct Fixture {
    NullShell shell{Answer::Yes};
    Game game{shell};
    BoardModel model{game};
    BoardView view;

    Fixture(int cols, int rows, const std::vector<std::string>& texts, QSize size = {9 * kCell, 6 * kCell}) {
        layOut(game, cols, rows, texts);
        model.sync();
        view.setModel(&model);
        view.resize(size);
    }
    QImage picture() { return view.grab().toImage(); }
};

}  // namespace

class BoardViewTest : public QObject {
    Q_OBJECT

private slots:
    void textsChooseTheirTiles_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("ffirst");
        QTest::addColumn<QString>("fsecond");
        QTest::addColumn<int>("tile");
        QTest::newRow("1") << "1" << "" << "" << 1;
        QTest::newRow("7") << "7" << "" << "" << 7;
        QTest::newRow("9") << "9" << "" << "" << 9;
        QTest::newRow("7h") << "7h" << "" << "" << 27;
        QTest::newRow("1h") << "1h" << "" << "" << 21;
        QTest::newRow("0 is the dash") << "0" << "" << "" << kTileCrossed;
        QTest::newRow("+") << "+" << "" << "" << kTileBeyond;
        QTest::newRow("a from ffirst") << "a" << "7" << "3" << 17;
        QTest::newRow("a ignores a hint mark") << "a" << "7h" << "" << 17;
        QTest::newRow("b from fsecond") << "b" << "8" << "3" << 13;
        QTest::newRow("b only from fsecond") << "b" << "" << "5" << 15;
        QTest::newRow("a with no saved digit") << "a" << "" << "" << -1;
        QTest::newRow("empty") << "" << "" << "" << -1;
        QTest::newRow("unknown") << "x" << "1" << "1" << -1;
    }
    void textsChooseTheirTiles() {
        QFETCH(QString, text);
        QFETCH(QString, ffirst);
        QFETCH(QString, fsecond);
        QFETCH(int, tile);
        QCOMPARE(tileForCell(text.toStdString(), ffirst.toStdString(), fsecond.toStdString()), tile);
    }

    void modelGivesTextsAndTiles() {
        Fixture f(3, 2, {"7", "7h", "0", "a", "b", "+"});
        pipkorn::GameAccess::state(f.game).ffirst = "7";
        pipkorn::GameAccess::state(f.game).fsecond = "4";
        f.model.sync();
        QCOMPARE(f.model.columnCount(), 3);
        QCOMPARE(f.model.rowCount(), 2);
        QCOMPARE(f.model.data(f.model.index(0, 1)).toString(), QString("7h"));
        const int expected[] = {7, 27, 30, 17, 14, 31};
        for (int i = 0; i < 6; ++i) QCOMPARE(tileAt(f.model, i % 3, i / 3), expected[i]);
    }

    void syncSignalsOnlyWhatChanged() {
        Fixture f(9, 4, {"1", "2", "3", "4", "5", "6", "7h", "8", "9", "1"});
        QSignalSpy changed(&f.model, &QAbstractItemModel::dataChanged);
        QSignalSpy reset(&f.model, &QAbstractItemModel::modelReset);
        QSignalSpy inserted(&f.model, &QAbstractItemModel::rowsInserted);
        QSignalSpy removed(&f.model, &QAbstractItemModel::rowsRemoved);

        f.model.sync();  // nothing happened
        QCOMPARE(changed.count() + reset.count() + inserted.count() + removed.count(), 0);

        // The hinted 7 becomes the first selection: just that cell, now picture 17.
        pipkorn::GameAccess::state(f.game).ffirst = "7";
        pipkorn::GameAccess::board(f.game).setText(6, 0, CELL1st);
        f.model.sync();
        QCOMPARE(changed.count(), 1);
        QCOMPARE(changed[0][0].value<QModelIndex>(), f.model.index(0, 6));
        QCOMPARE(tileAt(f.model, 6, 0), 17);

        // A new saved digit repaints the selected cell though its text stayed "a".
        changed.clear();
        pipkorn::GameAccess::state(f.game).ffirst = "2";
        f.model.sync();
        QCOMPARE(changed.count(), 1);
        QCOMPARE(tileAt(f.model, 6, 0), 12);

        // Rows added at the end are inserted, not a reset, and the current cell stays.
        f.view.setCurrentIndex(f.model.index(1, 0));
        changed.clear();
        pipkorn::GameAccess::board(f.game).setRowCount(6);
        pipkorn::GameAccess::board(f.game).setText(0, 5, "5");
        f.model.sync();
        QCOMPARE(reset.count(), 0);
        QCOMPARE(inserted.count(), 1);
        QCOMPARE(f.model.rowCount(), 6);
        QCOMPARE(f.model.data(f.model.index(5, 0)).toString(), QString("5"));
        QCOMPARE(f.view.currentIndex(), f.model.index(1, 0));

        // Rows taken away at the end are removed; texts that moved up are signalled.
        pipkorn::GameAccess::board(f.game).setText(2, 1, "9");
        pipkorn::GameAccess::board(f.game).setRowCount(3);
        f.model.sync();
        QCOMPARE(removed.count(), 1);
        QCOMPARE(f.model.rowCount(), 3);
        QCOMPARE(changed.count(), 1);
        QCOMPARE(f.model.data(f.model.index(1, 2)).toString(), QString("9"));

        // A new column count is a new board: one reset.
        layOut(f.game, 5, 2, {"1"});
        f.model.sync();
        QCOMPARE(reset.count(), 1);
        QCOMPARE(f.model.columnCount(), 5);
    }

    void largeChangesBecomeOneRangeUpdate() {
        std::vector<std::string> texts(1000, "1");
        Fixture f(9, 112, texts);
        QSignalSpy changed(&f.model, &QAbstractItemModel::dataChanged);
        for (int i = 0; i < 1000; ++i) pipkorn::GameAccess::board(f.game).setText(i % 9, i / 9, "0");
        f.model.sync();
        QCOMPARE(changed.count(), 1);
        QCOMPARE(changed[0][0].value<QModelIndex>(), f.model.index(0, 0));
        QCOMPARE(changed[0][1].value<QModelIndex>(), f.model.index(111, 8));
        QCOMPARE(tileAt(f.model, 8, 110), kTileCrossed);
    }

    void drawsTilesEdgeToEdgeOnGreen() {
        // 9 columns, a tail of 10 cells, the rest "+".
        Fixture f(9, 3, {"1", "0", "7h", "a", "5", "6", "7", "8", "9", "2"}, {12 * kCell, 5 * kCell});
        pipkorn::GameAccess::state(f.game).ffirst = "4";
        f.model.sync();
        const QImage image = f.picture();
        // Top-left cell "1": black line at top and left, then the pale yellow field.
        QCOMPARE(image.pixelColor(0, 0), QColor(Qt::black));
        QCOMPARE(image.pixelColor(5, 0), QColor(Qt::black));
        QCOMPARE(image.pixelColor(0, 5), QColor(Qt::black));
        QCOMPARE(image.pixelColor(1, 1), kPaleYellow);
        QCOMPARE(image.pixelColor(21, 21), kPaleYellow);
        // The next cell starts with its own black line; its dash is olive.
        QCOMPARE(image.pixelColor(kCell, 5), QColor(Qt::black));
        QCOMPARE(image.pixelColor(kCell + 3, 10), QColor(0x808040));
        QCOMPARE(image.pixelColor(kCell + 19, 12), QColor(0x808040));
        // The hinted cell's field is red; the selected one is lime.
        QCOMPARE(image.pixelColor(2 * kCell + 1, 1), QColor(Qt::red));
        QCOMPARE(image.pixelColor(3 * kCell + 1, 1), QColor(0x00FF00));
        // The last column shows no black line on its right; the green background follows.
        QCOMPARE(image.pixelColor(9 * kCell - 1, 5), kPaleYellow);
        QCOMPARE(image.pixelColor(9 * kCell, 5), kGreen);
        QCOMPARE(image.pixelColor(11 * kCell, 2 * kCell), kGreen);
        // "+" cells and the area below the last row are plain green.
        QCOMPARE(image.pixelColor(5, 1 * kCell), QColor(Qt::black));  // "2" opens row 1
        QCOMPARE(image.pixelColor(1 * kCell, 1 * kCell), kGreen);
        QCOMPARE(image.pixelColor(2 * kCell + 1, 2 * kCell + 1), kGreen);
        QCOMPARE(image.pixelColor(5, 3 * kCell + 5), kGreen);
        // Each cell shows the tile's top-left 22 x 22 exactly.
        const QImage tile = boardTile(7);
        for (int y = 0; y < kCell; ++y)
            for (int x = 0; x < kCell; ++x) QCOMPARE(image.pixel(6 * kCell + x, y), tile.pixel(x, y));
    }

    void pressesMapToCellsWithScrolling() {
        Fixture f(9, 50, std::vector<std::string>(400, "3"), {9 * kCell + 40, 6 * kCell});
        f.view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&f.view));
        QSignalSpy pressed(&f.view, &BoardView::cellPressed);
        QScrollBar* bar = f.view.verticalScrollBar();
        QVERIFY(bar->maximum() > 10);
        bar->setValue(10);  // rows scroll one by one: row 10 is now at the top

        QTest::mouseClick(f.view.viewport(), Qt::LeftButton, {}, QPoint(2 * kCell + 5, kCell + 5));
        QCOMPARE(pressed.count(), 1);
        QCOMPARE(pressed[0][0].value<MouseButton>(), MouseButton::Left);
        QCOMPARE(pressed[0][1].toInt(), 2);
        QCOMPARE(pressed[0][2].toInt(), 11);
        QCOMPARE(f.view.currentIndex(), f.model.index(11, 2));

        // A right press is reported too, and leaves the current cell where it was.
        QTest::mouseClick(f.view.viewport(), Qt::RightButton, {}, QPoint(4 * kCell + 1, 3 * kCell + 21));
        QCOMPARE(pressed.count(), 2);
        QCOMPARE(pressed[1][0].value<MouseButton>(), MouseButton::Right);
        QCOMPARE(pressed[1][1].toInt(), 4);
        QCOMPARE(pressed[1][2].toInt(), 13);
        QCOMPARE(f.view.currentIndex(), f.model.index(11, 2));

        // Beyond the last column there is no cell.
        QTest::mouseClick(f.view.viewport(), Qt::LeftButton, {}, QPoint(9 * kCell + 5, 5));
        QCOMPARE(pressed.count(), 3);
        QCOMPARE(pressed[2][1].toInt(), -1);
        QCOMPARE(pressed[2][2].toInt(), -1);
        QCOMPARE(f.view.currentIndex(), f.model.index(11, 2));

        // A double click, as the window system delivers it, is two presses, each reported once.
        QTest::mouseDClick(f.view.windowHandle(), Qt::LeftButton, {}, f.view.viewport()->mapTo(&f.view, QPoint(5, 5)));
        QCOMPARE(pressed.count(), 5);
        QCOMPARE(pressed[3][2].toInt(), 10);
        QCOMPARE(pressed[4][2].toInt(), 10);
    }

    void exactlyOneFocusFrameOnTheCurrentCell() {
        Fixture f(9, 5, {});  // all green, so only the frame differs
        f.view.show();
        f.view.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&f.view));
        f.view.setFocus();
        QVERIFY(f.view.hasFocus());

        auto framedCells = [&f] {
            const QImage image = f.picture();
            QSet<QPair<int, int>> cells;
            int pixels = 0;
            for (int y = 0; y < 5 * kCell; ++y) {
                for (int x = 0; x < 9 * kCell; ++x) {
                    if (image.pixelColor(x, y) == kGreen) continue;
                    ++pixels;
                    const int cx = x % kCell, cy = y % kCell;
                    // Off-colour pixels lie only on the edge of a cell.
                    if (cx != 0 && cy != 0 && cx != kCell - 1 && cy != kCell - 1) return QSet<QPair<int, int>>{{-1, -1}};
                    cells.insert({x / kCell, y / kCell});
                }
            }
            // Every other pixel of the 84-pixel edge: a dotted, not a solid, frame.
            if (!cells.isEmpty() && pixels != 42) return QSet<QPair<int, int>>{{-2, pixels}};
            return cells;
        };

        f.view.makeTopLeftCurrent();
        QCOMPARE(framedCells(), (QSet<QPair<int, int>>{{0, 0}}));
        QTest::mouseClick(f.view.viewport(), Qt::LeftButton, {}, QPoint(3 * kCell + 10, 2 * kCell + 10));
        QCOMPARE(framedCells(), (QSet<QPair<int, int>>{{3, 2}}));
        QTest::keyClick(&f.view, Qt::Key_Right);
        QCOMPARE(framedCells(), (QSet<QPair<int, int>>{{4, 2}}));
        f.view.clearFocus();
        QVERIFY(framedCells().isEmpty());
    }

    // Whatever the game does to the board, one cell stays current: where it was when that cell
    // still exists, else the nearest one.
    void oneCellStaysCurrentThroughBoardChanges() {
        Fixture f(9, 6, std::vector<std::string>(45, "3"));
        f.view.setCurrentIndex(f.model.index(4, 3));
        const auto current = [&f] { return QPoint(f.view.currentIndex().column(), f.view.currentIndex().row()); };
        struct Step {
            const char* what;
            int cols, rows;
            QPoint expected;
        };
        const Step steps[] = {
            {"another column count resets the model", 5, 7, {3, 4}},
            {"rows added at the end", 5, 12, {3, 4}},
            {"fewer columns than the current one", 2, 12, {1, 4}},
            {"fewer rows than the current one", 2, 3, {1, 2}},
            {"the column count of before", 9, 3, {1, 2}},
        };
        for (const Step& step : steps) {
            layOut(f.game, step.cols, step.rows, std::vector<std::string>(step.cols * (step.rows - 1), "3"));
            f.view.sync();
            QVERIFY2(f.view.currentIndex().isValid(), step.what);
            QCOMPARE(current(), step.expected);
        }
    }

    // The cursor keys move the current cell out of the shown part of a tall board: the view
    // follows it down and back up.
    void cursorKeysScrollTheCurrentCellIntoView() {
        Fixture f(9, 50, std::vector<std::string>(441, "3"), {9 * kCell + 20, 6 * kCell});
        f.view.show();
        f.view.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&f.view));
        f.view.setFocus();
        f.view.makeTopLeftCurrent();
        const auto inView = [&f] {
            return f.view.viewport()->rect().contains(f.view.visualRect(f.view.currentIndex()));
        };
        for (int k = 0; k < 30; ++k) {
            QTest::keyClick(&f.view, Qt::Key_Down);
            QVERIFY2(inView(), qPrintable(QString::number(f.view.currentIndex().row())));
        }
        QCOMPARE(f.view.currentIndex().row(), 30);
        QVERIFY(f.view.verticalScrollBar()->value() > 0);
        for (int k = 0; k < 30; ++k) QTest::keyClick(&f.view, Qt::Key_Up);
        QCOMPARE(f.view.currentIndex().row(), 0);
        QVERIFY(inView());
    }
};

PIPKORN_TEST_CLASS(BoardViewTest)
#include "board_view_test.moc"
