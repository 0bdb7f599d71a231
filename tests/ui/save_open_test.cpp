// Saving and opening games through the main window's commands and file dialogs.
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <memory>

#include "common/game_access.h"
#include "core/version.h"
#include "storage/cp1251.h"
#include "support/file_dialog_answerer.h"
#include "support/form_fixture.h"
#include "support/modal_answerer.h"
#include "support/test_classes.h"
#include "ui/main_window.h"
#include "ui/top_ten_panel.h"

using namespace pipkorn::ui;

namespace {

// Everything of a game that a saved file carries, and what it must leave alone.
struct GameImage {
    std::vector<std::string> cells;
    int cols = 0, rows = 0;
    int CntScore = 0, CntAll = 0, CntDig = 0, CntMoves = 0, CntHints = 0;
    int h = 0, m = 0, s = 0, LastX = 0, LastY = 0, fplaying = 0, UndoCounter = 0;
    bool operator==(const GameImage&) const = default;
};

GameImage image(const pipkorn::Game& g) {
    const pipkorn::GameState& s = g.state();
    GameImage i{{}, g.board().colCount(), g.board().rowCount(), s.CntScore, s.CntAll, s.CntDig, s.CntMoves,
                s.CntHints, s.CntTimeH, s.CntTimeM, s.CntTimeS, s.LastX, s.LastY, s.fplaying, s.UndoCounter};
    for (int r = 0; r < i.rows; ++r)
        for (int c = 0; c < i.cols; ++c) i.cells.push_back(g.board().text(c, r));
    return i;
}

QString canonical(const QString& folder) { return QFileInfo(folder).canonicalFilePath(); }

// An environment variable set for a scope, then put back as it was.
class EnvironmentSet {
public:
    EnvironmentSet(const char* name, const QString& value)
        : name_(name), had_(qEnvironmentVariableIsSet(name)), old_(qgetenv(name)) {
        qputenv(name, QFile::encodeName(value));
    }
    ~EnvironmentSet() {
        if (had_)
            qputenv(name_, old_);
        else
            qunsetenv(name_);
    }
    EnvironmentSet(const EnvironmentSet&) = delete;
    EnvironmentSet& operator=(const EnvironmentSet&) = delete;

private:
    const char* name_;
    bool had_;
    QByteArray old_;
};

}  // namespace

class SaveOpenTest : public QObject, private FormFixture {
    Q_OBJECT

private:
    std::unique_ptr<QTemporaryDir> dir_;

    QString path(const char* name) const { return dir_->filePath(QString::fromUtf8(name)); }
    // A game in order, one pair (the two 1s of the first column) removed, some time gone by.
    void playSomething() {
        newGame();
        press(0, 0);
        press(0, 1);
        QCOMPARE(game().state().CntMoves, 1);
        pipkorn::GameAccess::state(game()).CntTimeM = 7;
        pipkorn::GameAccess::state(game()).CntTimeS = 42;
        pipkorn::GameAccess::state(game()).CntHints = 3;
        // The clock would tick while the dialogs are open and make the comparisons a race.
        child<QTimer>("Timer1")->stop();
    }
    void save(const QString& file, QList<QMessageBox::ButtonRole> boxes = {QMessageBox::AcceptRole}) {
        // After No to the overwrite question the dialog is still open: cancel it then.
        FileDialogAnswerer dialogs({file, QString()});
        ModalAnswerer answers(boxes);
        child<QAction>("MFileSave")->trigger();
    }

private slots:
    void initTestCase() { setUpTestApplication(); }

    void init() {
        dir_ = std::make_unique<QTemporaryDir>();
        openForm(path("pipkorn.INI"));
    }

    void cleanup() { form_.reset(); }

    void dialogsOfferSavedGames() {
        playSomething();
        form().MGameWinnersClick();
        FileDialogAnswerer dialogs({QString(), QString()});
        child<QAction>("MFileSave")->trigger();
        QVERIFY(state().fScores);  // a cancelled save leaves the panel as it was
        ModalAnswerer yes(QMessageBox::YesRole);
        child<QAction>("MFileOpen")->trigger();
        QCOMPARE(dialogs.count(), 2);
        const SeenFileDialog& s = dialogs.seen().at(0);
        const SeenFileDialog& o = dialogs.seen().at(1);
        QCOMPARE(s.name, u("SaveDialog1"));
        QCOMPARE(s.title, u("Сохранение игры"));
        QCOMPARE(s.mode, QFileDialog::AcceptSave);
        QCOMPARE(o.name, u("OpenDialog1"));
        QCOMPARE(o.title, u("Восстановление игры"));
        QCOMPARE(o.mode, QFileDialog::AcceptOpen);
        for (const SeenFileDialog& d : {s, o}) {
            QVERIFY(!d.native);
            QCOMPARE(d.defaultSuffix, u("pkn"));
            QCOMPARE(d.filters.size(), 2);
            QVERIFY(d.filters.at(0).startsWith(u("Сохранёнки (.PKN)")));
            QVERIFY(!d.selectedFilter.isEmpty() && d.filters.at(0).startsWith(d.selectedFilter));
            QVERIFY(d.filters.at(1).startsWith(u("Все файлы")));
            // The saved-games pattern, matched without regard to case as the dialog lists files,
            // takes either case of the extension, and nothing else.
            const QString pattern = d.filters.at(0).section(QLatin1Char('('), -1).chopped(1);
            const QRegularExpression re(QRegularExpression::wildcardToRegularExpression(pattern),
                                        QRegularExpression::CaseInsensitiveOption);
            for (const char* name : {"a.PKN", "a.pkn", "a.Pkn"}) QVERIFY2(re.match(QString::fromLatin1(name)).hasMatch(), name);
            QVERIFY(!re.match(u("a.txt")).hasMatch());
        }
        // Both dialogs were cancelled: the game goes on as it was.
        QCOMPARE(game().state().fplaying, 1);
        QCOMPARE(game().state().CntMoves, 1);
    }

    void saveThenOpenRestoresTheGame() {
        playSomething();
        const GameImage saved = image(game());
        // Typed without extension: the dialog adds "pkn".
        save(path("game"));
        const QByteArray bytes = readAll(path("game.pkn"));
        QVERIFY(bytes.startsWith("0104\r\n"));
        QVERIFY(bytes.endsWith("\r\n"));
        QVERIFY(!bytes.contains("\r\r") && !QByteArray(bytes).replace("\r\n", "").contains('\n'));
        // The head, then every cell: at least 12 + columns x rows lines.
        QVERIFY(bytes.count("\r\n") >= 12 + saved.cols * saved.rows);
        QCOMPARE(image(game()), saved);  // saving changed nothing

        // Play on, then go back to the saved game.
        press(1, 0);
        press(8, 0);
        pipkorn::GameAccess::state(game()).CntHints = 5;
        QVERIFY(image(game()) != saved);
        FileDialogAnswerer dialogs({path("game.pkn")});
        ModalAnswerer answers(QMessageBox::YesRole);
        child<QAction>("MFileOpen")->trigger();
        QCOMPARE(answers.count(), 1);
        QCOMPARE(answers.seen().at(0).caption, u("Внимание!"));
        QCOMPARE(answers.seen().at(0).text, u("Игра не закончена!\nБудете восстанавливать сохранённую игру?"));

        GameImage back = image(game());
        QCOMPARE(back.CntHints, 5);  // not part of the file
        back.CntHints = saved.CntHints;
        QCOMPARE(back.UndoCounter, 0);  // the history starts afresh
        back.UndoCounter = saved.UndoCounter;
        QCOMPARE(back, saved);
        QCOMPARE(game().state().UndoCounter, 0);
        QVERIFY(!child<QAction>("MGameUndo")->isEnabled());
        QVERIFY(child<QTableView>("Grid1")->isVisible());
        QCOMPARE(label("LabelMoves"), u("1"));
        QCOMPARE(label("LabelStat"), u("Выбирайте 1-ю клетку"));
    }

    void saveWithoutGameOrWithSelection() {
        {
            FileDialogAnswerer dialogs({path("never")});
            ModalAnswerer ok(QMessageBox::AcceptRole);
            child<QAction>("MFileSave")->trigger();
            QCOMPARE(ok.count(), 1);
            QCOMPARE(ok.seen().at(0).caption, u(":)"));
            QCOMPARE(ok.seen().at(0).text, u("Игра не начата - сохранять нечего!"));
            QCOMPARE(ok.seen().at(0).icon, QMessageBox::Information);
            QCOMPARE(dialogs.count(), 0);
        }
        newGame();
        press(0, 0);  // one cell selected
        FileDialogAnswerer dialogs({path("never")});
        ModalAnswerer ok(QMessageBox::AcceptRole);
        child<QAction>("MFileSave")->trigger();
        QTest::qWait(50);
        QCOMPARE(dialogs.count(), 0);
        QCOMPARE(ok.count(), 0);
        QVERIFY(!QFile::exists(path("never.pkn")));
    }

    void overwriteAsksFirst() {
        playSomething();
        QVERIFY(writeAll(path("old.pkn"), "keep me\r\n"));
        save(path("old.pkn"), {QMessageBox::NoRole});
        QCOMPARE(readAll(path("old.pkn")), QByteArray("keep me\r\n"));
        save(path("old.pkn"), {QMessageBox::YesRole});
        QVERIFY(readAll(path("old.pkn")).startsWith("0104\r\n"));
    }

    void saveFailureKeepsGameAndFile() {
        playSomething();
        QVERIFY(writeAll(path("locked.pkn"), "old\r\n"));
        QFile::setPermissions(path("locked.pkn"), QFile::ReadOwner);
        const GameImage before = image(game());
        // Overwrite: Yes; then the general error box.
        FileDialogAnswerer dialogs({path("locked.pkn")});
        ModalAnswerer answers({QMessageBox::YesRole, QMessageBox::AcceptRole});
        child<QAction>("MFileSave")->trigger();
        QCOMPARE(answers.count(), 2);
        const SeenBox& error = answers.seen().at(1);
        QCOMPARE(error.caption, u("Pipkorn v." PIPKORN_VERSION));
        QVERIFY2(error.text.startsWith(u("Unable to write to ")), qPrintable(error.text));
        QCOMPARE(error.icon, QMessageBox::Critical);
        QCOMPARE(image(game()), before);
        QCOMPARE(readAll(path("locked.pkn")), QByteArray("old\r\n"));
    }

    void dialogsOpenWithAnEmptyName() {
        playSomething();
        save(path("first.pkn"));
        FileDialogAnswerer dialogs({QString(), QString()});
        child<QAction>("MFileSave")->trigger();
        {
            ModalAnswerer yes(QMessageBox::YesRole);
            child<QAction>("MFileOpen")->trigger();
        }
        QCOMPARE(dialogs.count(), 2);
        QCOMPARE(dialogs.seen().at(0).nameShown, QString());
        QCOMPARE(dialogs.seen().at(1).nameShown, QString());
    }

    // The dialogs open in the folder of the game file chosen last, kept in the settings file for
    // the next start; the first time, and when that folder is gone, in the documents folder or,
    // without one, at home.
    void dialogsOpenInTheFolderOfTheLastGameFile() {
        // Only the home folder moves: Qt keeps the configuration folder it found first for its
        // own settings, which the dialogs write when they go.
        const QTemporaryDir home;
        const EnvironmentSet homeEnv("HOME", home.path());
        const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
        if (documents != home.filePath(u("Documents")))
            QSKIP("the configuration folder names a documents folder of its own (user-dirs.dirs)");
        auto opensIn = [&](const char* action) {
            FileDialogAnswerer dialogs({QString()});
            ModalAnswerer yes(QMessageBox::YesRole);
            child<QAction>(action)->trigger();
            return dialogs.count() == 1 ? canonical(dialogs.seen().at(0).directory) : u("no dialog");
        };
        playSomething();
        QCOMPARE(opensIn("MFileSave"), canonical(home.path()));
        QVERIFY(QDir().mkpath(documents));
        QCOMPARE(opensIn("MFileOpen"), canonical(documents));

        const QString games = path("партии");
        QVERIFY(QDir().mkpath(games));
        save(games + u("/game.pkn"));
        QVERIFY(QFile::exists(games + u("/game.pkn")));
        const QByteArray ini = readAll(path("pipkorn.INI"));
        // The section's last key, in the file's Windows-1251.
        const QByteArray kept = QByteArray::fromStdString(pipkorn::Utf8ToCp1251(QFile::encodeName(games).toStdString()));
        QVERIFY2(ini.contains("NumCols=9\r\nGameFolder=" + kept + "\r\n"), ini.constData());
        QCOMPARE(opensIn("MFileOpen"), canonical(games));
        QCOMPARE(opensIn("MFileSave"), canonical(games));

        // Opened from another folder, that one is kept; a new window reads it from the file.
        const QString other = path("other");
        QVERIFY(QDir().mkpath(other));
        QVERIFY(QFile::copy(games + u("/game.pkn"), other + u("/copy.pkn")));
        {
            FileDialogAnswerer dialogs({other + u("/copy.pkn")});
            ModalAnswerer yes(QMessageBox::YesRole);
            child<QAction>("MFileOpen")->trigger();
        }
        form_.reset();
        openForm(path("pipkorn.INI"));
        playSomething();
        QCOMPARE(opensIn("MFileSave"), canonical(other));

        // The folder gone: the documents folder, then home.
        QVERIFY(QDir(other).removeRecursively());
        QCOMPARE(opensIn("MFileSave"), canonical(documents));
        QVERIFY(QDir(documents).removeRecursively());
        QCOMPARE(opensIn("MFileSave"), canonical(home.path()));
    }

    void refusedFilesLeaveTheGame_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("textStart");
        QTest::newRow("old version") << QByteArray("0103\r\n") << u("Ошибка!") << u("Некорректная версия сохранёнки!");
        QTest::newRow("letters") << QByteArray("abc\r\n1\r\n") << u("Pipkorn v." PIPKORN_VERSION) << u("'abc' is not a valid integer value.");
        QTest::newRow("empty") << QByteArray() << u("Pipkorn v." PIPKORN_VERSION) << u("'' is not a valid integer value.");
        QTest::newRow("cut short") << QByteArray("0104\r\n0\r\n27\r\n27\r\n0\r\n0\r\n0\r\n0\r\n8\r\n2\r\n9\r\n4\r\n1\r\n2\r\n")
                                   << u("Ошибка!") << u("Сохранёнка повреждена");
        QTest::newRow("missing") << QByteArray("-") << u("Ошибка!") << u("Файл не найден:\n");
    }

    void refusedFilesLeaveTheGame() {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, caption);
        QFETCH(QString, textStart);
        playSomething();
        const QString file = path("bad.pkn");
        if (bytes != "-") QVERIFY(writeAll(file, bytes));
        const GameImage before = image(game());
        FileDialogAnswerer dialogs({file});
        ModalAnswerer answers({QMessageBox::YesRole, QMessageBox::AcceptRole});
        child<QAction>("MFileOpen")->trigger();
        QCOMPARE(answers.count(), 2);
        const SeenBox& box = answers.seen().at(1);
        QCOMPARE(box.caption, caption);
        QVERIFY2(box.text.startsWith(textStart), qPrintable(box.text));
        QCOMPARE(box.icon, QMessageBox::Critical);
        QCOMPARE(image(game()), before);
        QVERIFY(child<QTableView>("Grid1")->isVisible());
    }

    void openAnsweredNoOrCancelled() {
        playSomething();
        pipkorn::GameAccess::state(game()).fScores = false;
        form().MGameWinnersClick();
        QVERIFY(state().fScores);
        const GameImage before = image(game());
        {
            FileDialogAnswerer dialogs({path("x.pkn")});
            ModalAnswerer no(QMessageBox::NoRole);
            child<QAction>("MFileOpen")->trigger();
            QCOMPARE(no.count(), 1);
            QCOMPARE(dialogs.count(), 0);
            QVERIFY(state().fScores);  // No leaves even the panel as it was
        }
        FileDialogAnswerer cancel({QString()});
        ModalAnswerer yes(QMessageBox::YesRole);
        child<QAction>("MFileOpen")->trigger();
        QCOMPARE(cancel.count(), 1);
        QVERIFY(!state().fScores);  // Yes closed the panel before the dialog
        QCOMPARE(image(game()), before);
    }

    void openWithoutGameAsksNothing() {
        playSomething();
        save(path("g.pkn"));
        {
            ModalAnswerer yes(QMessageBox::YesRole);
            child<QPushButton>("ButtonNew")->click();  // give up
        }
        QCOMPARE(game().state().fplaying, 0);
        FileDialogAnswerer dialogs({path("g.pkn")});
        ModalAnswerer none(QMessageBox::AcceptRole);
        child<QAction>("MFileOpen")->trigger();
        QCOMPARE(none.count(), 0);
        QCOMPARE(game().state().fplaying, 1);
        QCOMPARE(game().state().CntMoves, 1);
    }

    // An opened game's clock runs again, on from the time in the file.
    void clockRunsOnAfterOpen() {
        playSomething();  // 00:07:42
        save(path("clock.pkn"));
        {
            ModalAnswerer yes(QMessageBox::YesRole);
            child<QPushButton>("ButtonNew")->click();  // give up: the clock stops
        }
        auto* timer = child<QTimer>("Timer1");
        QVERIFY(!timer->isActive());
        FileDialogAnswerer dialogs({path("clock.pkn")});
        child<QAction>("MFileOpen")->trigger();
        QCOMPARE(game().state().fplaying, 1);
        QVERIFY(timer->isActive());
        QCOMPARE(timer->interval(), 1000);
        // One tick by hand; the real timer is slowed so that it cannot add one of its own.
        timer->setInterval(3600 * 1000);
        QVERIFY(QMetaObject::invokeMethod(timer, "timeout"));
        QCOMPARE(label("LabelTime"), u("00:07:43"));
    }

    void laterVersionsAndExtraLinesLoad() {
        playSomething();
        save(path("g.pkn"));
        QByteArray bytes = readAll(path("g.pkn"));
        bytes.replace(0, 4, "9999");
        bytes += "junk\r\nmore junk\r\n";
        QVERIFY(writeAll(path("h.pkn"), bytes));
        {
            ModalAnswerer yes(QMessageBox::YesRole);
            child<QPushButton>("ButtonNew")->click();
        }
        FileDialogAnswerer dialogs({path("h.pkn")});
        ModalAnswerer none(QMessageBox::AcceptRole);
        child<QAction>("MFileOpen")->trigger();
        QCOMPARE(none.count(), 0);
        QCOMPARE(game().state().CntMoves, 1);
        QCOMPARE(game().board().text(0, 0), std::string("0"));
    }

    void gameOfOtherColumnCountPlaysByItsOwn() {
        playSomething();  // nine columns
        save(path("nine.pkn"));
        {
            ModalAnswerer yes(QMessageBox::YesRole);
            child<QPushButton>("ButtonNew")->click();
        }
        game().ApplySettings({5, 27, 0, 0, 0, 0});
        form().showSettings(game().state());
        FileDialogAnswerer dialogs({path("nine.pkn")});
        child<QAction>("MFileOpen")->trigger();
        QCOMPARE(game().board().colCount(), 9);
        QCOMPARE(game().cols(), 9);
        // The new column count reset the board's model; a cell is current all the same.
        auto* grid = child<QTableView>("Grid1");
        QCOMPARE(grid->model()->columnCount(), 9);
        QCOMPARE(grid->currentIndex(), grid->model()->index(0, 0));
        QCOMPARE(game().state().numcols, 5);
        QCOMPARE(label("LabelCols"), u("5"));
        // 9 over 1 is a pair down the ninth column only when rows are nine cells long.
        QCOMPARE(game().board().text(8, 0), std::string("9"));
        QCOMPARE(game().board().text(8, 1), std::string("1"));
        press(8, 0);
        press(8, 1);
        QCOMPARE(game().state().CntMoves, 2);
        // Add and Undo keep it where the last click put it.
        for (const char* button : {"ButtonNext", "ButtonUndo"}) {
            child<QPushButton>(button)->click();
            QCOMPARE(grid->currentIndex(), grid->model()->index(1, 8));
        }
        // New games use the setting in force.
        {
            ModalAnswerer yes(QMessageBox::YesRole);
            child<QPushButton>("ButtonNew")->click();
        }
        child<QPushButton>("ButtonNew")->click();
        QCOMPARE(game().board().colCount(), 5);
    }

    // The save dialog lists saved games whatever the case of their extension.
    void saveDialogListsEitherCase() {
        for (const char* name : {"a.PKN", "b.pkn", "c.Pkn", "d.txt"}) QVERIFY(writeAll(path(name), "0104\r\n"));
        QFileDialog* d = form().saveDialog();
        d->setDirectory(dir_->path());
        d->show();
        auto* view = d->findChild<QListView*>(QStringLiteral("listView"));
        QVERIFY(view);
        const auto listed = [view] {
            QStringList names;
            const QModelIndex root = view->rootIndex();
            for (int r = 0; r < view->model()->rowCount(root); ++r)
                names << view->model()->index(r, 0, root).data().toString();
            names.sort();
            return names;
        };
        QTRY_COMPARE(listed(), (QStringList{u("a.PKN"), u("b.pkn"), u("c.Pkn")}));
        d->reject();
    }

    // Switching the file type to "Все файлы" and back puts the saved-games pattern's suffix in
    // place of the typed one: the file still gets the name that was typed.
    void savedNameSurvivesAChangeOfFilter() {
        playSomething();
        QString typedBack;
        QTimer driver;
        driver.setInterval(10);
        connect(&driver, &QTimer::timeout, this, [&] {
            auto* d = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            if (!d || !d->isVisible()) return;
            driver.stop();
            d->setDirectory(dir_->path());
            auto* edit = d->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
            auto* types = d->findChild<QComboBox*>(QStringLiteral("fileTypeCombo"));
            if (!edit || !types) {
                d->reject();
                return;
            }
            edit->setText(u("game.pkn"));
            QTest::keyClick(types, Qt::Key_Down);
            QTest::keyClick(types, Qt::Key_Up);
            typedBack = edit->text();
            QMetaObject::invokeMethod(d, "accept", Qt::DirectConnection);
        });
        driver.start();
        child<QAction>("MFileSave")->trigger();
        QCOMPARE(typedBack, u("game.pkn"));
        QVERIFY(QFile::exists(path("game.pkn")));
        QCOMPARE(QDir(dir_->path()).entryList({u("game*")}, QDir::Files), QStringList{u("game.pkn")});
    }
};

PIPKORN_TEST_CLASS(SaveOpenTest)
#include "save_open_test.moc"
