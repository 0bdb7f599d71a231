// Debug mode: the command-line switch, the inspector's rows and refresh, the debug window's place.
#include <QApplication>
#include <QHeaderView>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QSplitter>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <memory>

#include "core/version.h"
#include "support/form_fixture.h"
#include "support/test_classes.h"
#include "ui/debug_inspector.h"
#include "ui/main_window.h"

using namespace pipkorn::ui;

namespace {

const char* const Keys[] = {"gameName", "gameVer",  "gamePKNVer", "gameDate",  "maxklet",   "numcols",  "numklet",
                            "CELL1st",  "CELL2nd",  "CELLnot",    "fRandom",   "fDelete",   "fDeleteH", "fSelect",
                            "fplaying", "ffirst",   "fsecond",    "firstcol",  "firstrow",  "secondrow", "secondcol",
                            "LastX",    "LastY",    "CntMoves",   "CntDig",    "CntTimeS",  "CntAll",   "UndoCounter"};

}  // namespace

class DebugInspectorTest : public QObject, private FormFixture {
    Q_OBJECT

private:
    QTemporaryDir dir_;
    std::unique_ptr<TFormTest> debug_;

    TFormTest& debug() { return *debug_; }
    QString value(const char* key) {
        for (int r = 0; r < debug().inspectorRows(); ++r)
            if (debug().inspectorText(r, 0) == QString::fromLatin1(key)) return debug().inspectorText(r, 1);
        return QStringLiteral("<missing>");
    }
    // Starts a new game through its button and clicks the top-left cell, as a player would.
    void selectFirstCell() {
        newGame();
        press(0, 0);
    }

private slots:
    void initTestCase() { setUpTestApplication(); }

    void init() {
        createForm(dir_.filePath(QStringLiteral("pipkorn.INI")));
        debug_ = std::make_unique<TFormTest>(form_->game());
    }
    void cleanup() {
        debug_.reset();
        form_.reset();
    }

    void commandLine_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<bool>("debugMode");
        QTest::newRow("lower case") << QStringList{"pipkorn", "test"} << true;
        QTest::newRow("capitalised") << QStringList{"pipkorn", "Test"} << true;
        QTest::newRow("upper case") << QStringList{"pipkorn", "TEST"} << true;
        QTest::newRow("more after it") << QStringList{"pipkorn", "test", "x"} << true;
        QTest::newRow("longer word") << QStringList{"pipkorn", "TESTX"} << false;
        QTest::newRow("shorter word") << QStringList{"pipkorn", "TES"} << false;
        QTest::newRow("second argument") << QStringList{"pipkorn", "x", "TEST"} << false;
        QTest::newRow("empty argument") << QStringList{"pipkorn", ""} << false;
        QTest::newRow("no argument") << QStringList{"pipkorn"} << false;
        QTest::newRow("program named test") << QStringList{"test"} << false;
    }
    void commandLine() {
        QFETCH(QStringList, arguments);
        QFETCH(bool, debugMode);
        QCOMPARE(pipkorn::ui::debugModeRequested(arguments), debugMode);
    }

    void windowAtCreation() {
        QCOMPARE(debug().windowTitle(), u("Типа, отладка"));
        QVERIFY(debug().windowFlags() & Qt::WindowStaysOnTopHint);
        QCOMPARE(debug().size(), QSize(201, 323));
        QCOMPARE(debug().timer1()->interval(), 200);
        QVERIFY(!debug().timer1()->isActive());
        QCOMPARE(debug().inspectorRows(), 1);
        QTableView* stat1 = debug().stat1();
        QCOMPARE(stat1->objectName(), QStringLiteral("stat1"));
        QCOMPARE(stat1->model()->columnCount(), 2);
        QCOMPARE(stat1->columnWidth(0), 100);
        QCOMPARE(stat1->columnWidth(1), 100);
        QCOMPARE(stat1->verticalHeader()->defaultSectionSize(), 16);
        QVERIFY(stat1->horizontalHeader()->isHidden());
        QVERIFY(stat1->verticalHeader()->isHidden());
        QVERIFY(stat1->showGrid());
        QCOMPARE(stat1->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
        auto* memo = debug().findChild<QPlainTextEdit*>(QStringLiteral("Memo1"));
        QVERIFY(memo);
        QVERIFY(memo->toPlainText().isEmpty());
        QVERIFY(!memo->isReadOnly());
        auto* splitter = debug().findChild<QSplitter*>(QStringLiteral("Splitter1"));
        QVERIFY(splitter);
        QCOMPARE(splitter->handleWidth(), 4);
        QCOMPARE(splitter->handle(1)->cursor().shape(), Qt::SizeVerCursor);
    }

    // Without "TEST" the inspector writes nothing, and nothing of the debug mode shows.
    void offWithoutTest() {
        selectFirstCell();
        debug().Timer1Timer();
        debug().UpdateSSS();
        QCOMPARE(debug().inspectorRows(), 1);
        QCOMPARE(debug().inspectorText(0, 0), QString());
        QVERIFY(!debug().isVisible());
        QVERIFY(child<QTableView>("UndoArray")->isHidden());
    }

    // After a first-cell selection the table shows the moment's state: 29 rows, the top one empty.
    void rowsAfterFirstCell() {
        form_->setTestMode(true);
        selectFirstCell();
        debug().UpdateSSS();
        QCOMPARE(debug().inspectorRows(), 29);
        QCOMPARE(debug().inspectorText(0, 0), QString());
        QCOMPARE(debug().inspectorText(0, 1), QString());
        for (int r = 1; r <= 28; ++r) QCOMPARE(debug().inspectorText(r, 0), QString::fromLatin1(Keys[r - 1]));
        QCOMPARE(debug().inspectorText(12, 0), QStringLiteral("fDelete"));
        QCOMPARE(debug().inspectorText(13, 0), QStringLiteral("fDeleteH"));

        // The default game: 1..9, 11..19 in nine columns, the first digit "1" selected.
        const struct {
            const char* key;
            const char* value;
        } expected[] = {
            {"gameName", "Pipkorn"}, {"gameVer", PIPKORN_VERSION}, {"gamePKNVer", "0104"}, {"gameDate", "30/10/2001"},
            {"maxklet", "1000"},     {"numcols", "9"},      {"numklet", "27"},      {"CELL1st", "a"},
            {"CELL2nd", "b"},        {"CELLnot", "+"},      {"fRandom", "0"},       {"fDelete", "0"},
            {"fDeleteH", "0"},       {"fSelect", "1"},      {"fplaying", "1"},      {"ffirst", "1"},
            {"fsecond", ""},         {"firstcol", "0"},     {"firstrow", "0"},      {"secondrow", "0"},
            {"secondcol", "0"},      {"LastX", "8"},        {"LastY", "2"},         {"CntMoves", "0"},
            {"CntDig", "27"},        {"CntTimeS", "0"},     {"CntAll", "27"},       {"UndoCounter", "0"},
        };
        for (const auto& e : expected) QCOMPARE(value(e.key), QString::fromLatin1(e.value));

        // A second refresh after a move keeps the size and rewrites the values.
        press(0, 1);
        debug().UpdateSSS();
        QCOMPARE(debug().inspectorRows(), 29);
        QCOMPARE(value("CntMoves"), QStringLiteral("1"));
        QCOMPARE(value("CntDig"), QStringLiteral("25"));
        QCOMPARE(value("UndoCounter"), QStringLiteral("1"));
        QCOMPARE(value("fSelect"), QStringLiteral("0"));
    }

    // Rows grow only as far as the highest row written, and a row is rewritten in place.
    void setInspectorRow() {
        debug().SetInspectorRow(3, QStringLiteral("k"), QStringLiteral("v"));
        QCOMPARE(debug().inspectorRows(), 4);
        debug().SetInspectorRow(2, QStringLiteral("a"), QStringLiteral("b"));
        debug().SetInspectorRow(3, QStringLiteral("k2"), QStringLiteral("v2"));
        QCOMPARE(debug().inspectorRows(), 4);
        QCOMPARE(debug().inspectorText(2, 0), QStringLiteral("a"));
        QCOMPARE(debug().inspectorText(3, 0), QStringLiteral("k2"));
        QCOMPARE(debug().inspectorText(3, 1), QStringLiteral("v2"));
    }

    // Shown, the window refreshes by itself within moments (the limit allows a loaded machine); closed, it stops while the game goes on.
    void refreshUntilClosed() {
        form_->setTestMode(true);
        debug().show();
        QVERIFY(QTest::qWaitForWindowExposed(debug_.get()));
        QVERIFY(debug().timer1()->isActive());
        selectFirstCell();
        QTRY_COMPARE_WITH_TIMEOUT(value("fSelect"), QStringLiteral("1"), 20000);
        QCOMPARE(value("ffirst"), QStringLiteral("1"));

        debug().close();
        QVERIFY(!debug().isVisible());
        QVERIFY(!debug().timer1()->isActive());
        // The right button cancels the selection; the closed inspector no longer follows.
        press(0, 0, Qt::RightButton);
        QTest::qWait(300);
        QCOMPARE(value("fSelect"), QStringLiteral("1"));
        QCOMPARE(form_->game().state().fSelect, 0);
    }

    // Dragging the splitter trades height between the table and the notepad, contents untouched.
    void splitterDrag() {
        form_->setTestMode(true);
        debug().show();
        QVERIFY(QTest::qWaitForWindowExposed(debug_.get()));
        debug().UpdateSSS();
        auto* memo = debug().findChild<QPlainTextEdit*>(QStringLiteral("Memo1"));
        memo->setPlainText(QStringLiteral("notes"));
        auto* splitter = debug().findChild<QSplitter*>(QStringLiteral("Splitter1"));
        QWidget* handle = splitter->handle(1);
        const int tableBefore = debug().stat1()->height();
        const int memoBefore = memo->height();
        const QPoint grip = handle->rect().center();
        QTest::mousePress(handle, Qt::LeftButton, {}, grip);
        QTest::mouseMove(handle, grip + QPoint(0, -60));
        QTest::mouseRelease(handle, Qt::LeftButton, {}, grip + QPoint(0, -60));
        QCOMPARE(debug().stat1()->height(), tableBefore - 60);
        QCOMPARE(memo->height(), memoBefore + 60);
        QCOMPARE(memo->toPlainText(), QStringLiteral("notes"));
        QCOMPARE(debug().inspectorRows(), 29);
        QCOMPARE(value("gameName"), QStringLiteral("Pipkorn"));
    }

    // In debug mode every resize puts the main window back at the top left, full height, as wide as
    // the room left of the debug window, with UndoArray over the right-hand column.
    void mainWindowLayout() {
        form_->setDebugWindow(debug_.get());
        debug().show();
        QVERIFY(QTest::qWaitForWindowExposed(debug_.get()));
        form_->setTestMode(true);
        showForm();
        const QScreen* screen = QGuiApplication::primaryScreen();
        const QRect target(0, 0, screen->virtualGeometry().width() - debug().frameGeometry().width(),
                           screen->geometry().height());
        QTRY_COMPARE(form_->frameGeometry(), target);
        form_->setGeometry(30, 30, 500, 470);
        QTRY_COMPARE(form_->frameGeometry(), target);

        auto* undo = child<QTableView>("UndoArray");
        const QWidget* panelStat = child<QWidget>("PanelStat");
        const QWidget* wallpaper = child<QWidget>("Wallpaper1");
        QVERIFY(undo->isVisible() && undo->isEnabled());
        const int outerHeight = wallpaper->height() + pipkorn::ui::kFrameHeight;
        QCOMPARE(undo->geometry(), QRect(panelStat->x(), 196, panelStat->width(), outerHeight - 196 - 60));
    }

    // Activation puts the window at the right edge of the screen at full height, wherever it was.
    void activationPlacesAtRightEdge() {
        const QRect screen = QGuiApplication::primaryScreen()->geometry();
        debug().show();
        QVERIFY(QTest::qWaitForWindowExposed(debug_.get()));
        // The table starts four fifths of the desktop's height tall.
        QCOMPARE(debug().stat1()->height(), QGuiApplication::primaryScreen()->virtualGeometry().height() / 5 * 4);
        // Moved away while another window is active, then activated again.
        form_->show();
        form_->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(form_.get()));
        debug().move(10, 40);
        QCOMPARE(debug().frameGeometry().top(), 40);
        debug().activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(debug_.get()));
        QTRY_COMPARE(debug().frameGeometry().top(), screen.top());
        QCOMPARE(debug().frameGeometry().right(), screen.right());
        QCOMPARE(debug().frameGeometry().height(), screen.height());
        QCOMPARE(debug().width(), 201);
    }
};

PIPKORN_TEST_CLASS(DebugInspectorTest)
#include "debug_inspector_test.moc"
