// The window's keys: Esc on the board, and the keys the README promises.
#include <QAction>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

#include "core/timings.h"
#include "support/form_fixture.h"
#include "support/search_recorder.h"
#include "support/test_classes.h"
#include "ui/main_window.h"
#include "ui/solve_search.h"

using namespace pipkorn::ui;

class KeysTest : public QObject, private FormFixture {
    Q_OBJECT

private:
    std::unique_ptr<QTemporaryDir> dir_;

    SolveSearch* search() { return child<SolveSearch>("SolveSearch"); }
    QString lampAnswer() { return child<QWidget>("SolvableLamp")->property("answer").toString(); }

private slots:
    void initTestCase() { setUpTestApplication(); }

    void init() {
        dir_ = std::make_unique<QTemporaryDir>();
        openForm(dir_->filePath(QStringLiteral("pipkorn.INI")));
    }

    void cleanup() { form_.reset(); }

    // Esc on the board stops what runs, the lamp's background search too (kept for F6), and
    // drops the selection; with nothing running it drops the selection all the same.
    void escOnTheBoardStopsTheLampsSearch() {
        // The lamp's first second answers "unknown" at once; its background run searches until
        // it is stopped.
        Recorder recorder([](const pipkorn::SolverBudget& budget) {
            return budget.seconds != pipkorn::timing::WatchSeconds;
        });
        search()->setSolveFunction(recorder.function());
        newGame();
        grid()->setFocus();
        QTest::keyClick(grid(), Qt::Key_Space);
        QCOMPARE(state().fSelect, 1);
        child<QAction>("MGameWatch")->trigger();
        QTRY_COMPARE_WITH_TIMEOUT(recorder.runs(), std::size_t{2}, 60000);
        QVERIFY(search()->running());
        QCOMPARE(lampAnswer(), QStringLiteral("searching"));

        QTest::keyClick(grid(), Qt::Key_Escape);
        QVERIFY(!search()->running());
        QVERIFY(search()->keeps());
        QCOMPARE(lampAnswer(), QStringLiteral("unknown"));
        QCOMPARE(state().fSelect, 0);

        // Nothing runs now: Esc drops the selection.
        QTest::keyClick(grid(), Qt::Key_Space);
        QCOMPARE(state().fSelect, 1);
        QTest::keyClick(grid(), Qt::Key_Escape);
        QCOMPARE(state().fSelect, 0);
        QCOMPARE(recorder.runs(), std::size_t{2});
    }
};

PIPKORN_TEST_CLASS(KeysTest)
#include "keys_test.moc"
