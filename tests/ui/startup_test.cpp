// The program as main() builds it: the six windows, wired to each other, and the command line.
#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QFile>
#include <QPointer>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <functional>
#include <memory>

#include "app/startup.h"
#include "core/version.h"
#include "support/form_fixture.h"
#include "support/modal_watch.h"
#include "support/test_classes.h"

using namespace pipkorn::ui;

namespace {

// Runs a command and closes the first modal window it opens; returns that window (null: none).
QWidget* modalOpenedBy(const std::function<void()>& command) {
    QPointer<QWidget> seen;
    ModalWatch<QWidget> watch([&](QWidget* w) {
        if (seen) return;
        seen = w;
        if (auto* d = qobject_cast<QDialog*>(w)) d->reject();
        else w->close();
    });
    command();
    return seen;
}

}  // namespace

class StartupTest : public QObject {
    Q_OBJECT

private:
    QTemporaryDir dir_;
    std::unique_ptr<pipkorn::app::Windows> windows_;

    // A program lying in the test's own folder: its settings file is written there.
    pipkorn::app::Windows& start(const QStringList& arguments) {
        const QString exe = dir_.filePath(QStringLiteral("pipkorn"));
        windows_ = std::make_unique<pipkorn::app::Windows>(QFile::encodeName(exe).toStdString(), arguments);
        windows_->show();
        return *windows_;
    }
    QAction* action(const char* name) { return child<QAction>(&windows_->form1, name); }

private slots:
    void initTestCase() {
        QVERIFY(dir_.isValid());
        setUpTestApplication();
    }

    void cleanup() {
        if (!windows_) return;
        // A game still running would ask before closing; the windows just go.
        pipkorn::GameAccess::stopPlaying(pipkorn::GameAccess::game(windows_->form1));
        windows_.reset();
    }

    // Every command that opens another window opens the one created at start-up.
    void commandsReachTheirWindows() {
        auto& w = start({u("pipkorn")});
        // The first frame draws the main window alone; the others follow right after it.
        QVERIFY(!w.formAbout);
        QVERIFY(QTest::qWaitForWindowExposed(&w.form1));
        QTRY_VERIFY(w.formAbout);
        QCOMPARE(w.form1.windowTitle(), u("Pipkorn v." PIPKORN_VERSION));
        QVERIFY(!w.formTest->isVisible());
        QVERIFY(!child<QTableView>(&w.form1, "UndoArray")->isVisible());
        // The first start wrote the built-in settings beside the program.
        QVERIFY(QFile::exists(dir_.filePath(QStringLiteral("pipkorn.INI"))));

        QCOMPARE(modalOpenedBy([&] { action("MGameSettings")->trigger(); }), w.formSettings.get());
        QCOMPARE(modalOpenedBy([&] { action("MHelpPrav")->trigger(); }), w.formAbout.get());
        QCOMPARE(w.formAbout->currentPage(), TFormAbout::Page::Pravila);
        QCOMPARE(modalOpenedBy([&] { action("MHelpAbout")->trigger(); }), w.formAbout.get());
        QCOMPARE(w.formAbout->readmeViewer(), w.form6.get());

        // A won game with the top ten still free asks the winner's name in the winner's form.
        action("MGameNew")->trigger();
        pipkorn::Game& game = pipkorn::GameAccess::game(w.form1);
        leaveLastPair(game);
        QCOMPARE(modalOpenedBy([&] {
                     pipkorn::GameAccess::checkCell(game, 0, 0);
                     pipkorn::GameAccess::checkCell(game, 1, 0);
                 }),
                 w.formWin.get());
        QCOMPARE(game.state().fplaying, 0);

        // Only the main window's closing ends the program.
        for (QWidget* other : std::initializer_list<QWidget*>{w.formAbout.get(), w.formWin.get(), w.formSettings.get(),
                                                               w.formTest.get(), w.form6.get()})
            QVERIFY2(!other->testAttribute(Qt::WA_QuitOnClose), qPrintable(other->objectName()));
        QVERIFY(w.form1.testAttribute(Qt::WA_QuitOnClose));
    }

    // A key or click that comes before the first frame finds the other windows built.
    void inputBeforeTheFirstFrameBuildsTheOthers() {
        auto& w = start({u("pipkorn")});
        QVERIFY(!w.formSettings);
        QTest::keyClick(&w.form1, Qt::Key_Shift);
        QVERIFY(w.formSettings);
        QVERIFY(QTest::qWaitForWindowExposed(&w.form1));
        QCOMPARE(modalOpenedBy([&] { action("MGameSettings")->trigger(); }), w.formSettings.get());
    }

    void debugModeFromTheCommandLine_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<bool>("debug");
        QTest::newRow("none") << QStringList{u("pipkorn")} << false;
        QTest::newRow("TEST") << QStringList{u("pipkorn"), u("TEST")} << true;
        QTest::newRow("lower case") << QStringList{u("pipkorn"), u("test")} << true;
        QTest::newRow("second argument") << QStringList{u("pipkorn"), u("x"), u("TEST")} << false;
    }
    void debugModeFromTheCommandLine() {
        QFETCH(QStringList, arguments);
        QFETCH(bool, debug);
        auto& w = start(arguments);
        QVERIFY(QTest::qWaitForWindowExposed(&w.form1));
        // The debug window shows with the main one, so all are built before the first frame.
        QCOMPARE(bool(w.formTest), debug);
        if (!debug) QTRY_VERIFY(w.formTest);
        QCOMPARE(w.formTest->isVisible(), debug);
        QCOMPARE(child<QTableView>(&w.form1, "UndoArray")->isVisible(), debug);
        QCOMPARE(w.form1.game().state().fTest, debug);
        if (!debug) return;
        // The inspector shows the main window's game.
        action("MGameNew")->trigger();
        w.formTest->UpdateSSS();
        QString playing;
        for (int r = 0; r < w.formTest->inspectorRows(); ++r)
            if (w.formTest->inspectorText(r, 0) == u("fplaying")) playing = w.formTest->inspectorText(r, 1);
        QCOMPARE(playing, u("1"));
    }
};

PIPKORN_TEST_CLASS(StartupTest)
#include "startup_test.moc"
