// The window's keys: the keys the README promises are the command table's, and Esc on the board.
#include <QAction>
#include <QFile>
#include <QMap>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

#include "core/timings.h"
#include "support/form_fixture.h"
#include "support/search_recorder.h"
#include "support/test_classes.h"
#include "ui/commands.h"
#include "ui/main_window.h"
#include "ui/solve_search.h"

using namespace pipkorn::ui;

class KeysTest : public QObject, private FormFixture {
    Q_OBJECT

private:
    std::unique_ptr<QTemporaryDir> dir_;

    SolveSearch* search() { return child<SolveSearch>("SolveSearch"); }
    QString lampAnswer() { return child<QWidget>("SolvableLamp")->property("answer").toString(); }

    // The README's table of keys: each key with the menu item it runs, as "| F2 | "Новая" | ... |"
    // (Esc, which runs no menu item, left out).
    static QMap<QString, QString> readmeKeys() {
        QFile file(QStringLiteral(PIPKORN_README));
        if (!file.open(QIODevice::ReadOnly)) qFatal("cannot read %s", PIPKORN_README);
        const QStringList lines = QString::fromUtf8(file.readAll()).split(u'\n');
        QMap<QString, QString> keys;
        auto row = lines.begin();
        while (row != lines.end() && !row->startsWith(QStringLiteral("| Key | Command |"))) ++row;
        if (row == lines.end()) return keys;
        for (row += 2; row != lines.end() && row->startsWith(u'|'); ++row) {
            const QStringList cells = row->split(u'|');
            const QString key = cells.value(1).trimmed();
            QString command = cells.value(2).trimmed();
            if (command.isEmpty()) continue;
            if (command.startsWith(u'"') && command.endsWith(u'"')) command = command.mid(1, command.size() - 2);
            keys.insert(command, key);
        }
        return keys;
    }

private slots:
    void initTestCase() { setUpTestApplication(); }

    void init() {
        dir_ = std::make_unique<QTemporaryDir>();
        openForm(dir_->filePath(QStringLiteral("pipkorn.INI")));
    }

    void cleanup() { form_.reset(); }

    // Every menu item with a key is in the README's table under that key, and the table names
    // no other; the window's actions have the keys of the command table.
    void readmeKeysAreTheCommandsKeys() {
        QMap<QString, QString> commands;
        for (const CommandRow& row : TForm1::commandTable()) {
            if (!row.menu) continue;
            QCOMPARE(child<QAction>(row.name)->shortcut(), row.keys);
            if (!row.keys.isEmpty())
                commands.insert(QString::fromUtf8(row.caption), keyText(row.keys, KeyText::Joined));
        }
        QVERIFY(commands.size() >= 15);
        QCOMPARE(readmeKeys(), commands);
    }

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
