// Winning into the top ten: the winner's form, the table, the panel and its animation, and
// the table written when the window closes.
#include <QAction>
#include <QApplication>
#include <QDate>
#include <QFile>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <memory>

#include "core/board.h"
#include "storage/top_ten.h"
#include "support/form_fixture.h"
#include "support/modal_answerer.h"
#include "support/modal_watch.h"
#include "support/test_classes.h"
#include "ui/main_window.h"
#include "ui/top_ten_panel.h"
#include "ui/widgets/art_label.h"
#include "ui/winner_form.h"

using namespace pipkorn::ui;

namespace {

// Types text as key presses carrying it, as a keyboard with that layout would.
void typeText(QWidget* w, const QString& text) {
    for (char32_t c : text.toUcs4()) {
        const QString one = QString::fromUcs4(&c, 1);
        QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, one);
        QApplication::sendEvent(w, &press);
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, one);
        QApplication::sendEvent(w, &release);
    }
}

// Types into the winner's form when it shows and closes it with a key; notes what it saw.
class WinnerAnswerer {
public:
    WinnerAnswerer(QString name, Qt::Key key) : name_(std::move(name)), key_(key) {}
    int shown = 0;
    bool playing = false;
    bool focused = false;
    QString startText = u("?");

private:
    void answer(TFormWin* form) {
        ++shown;
        playing = form->animation()->isPlaying();
        focused = form->focusWidget() == form->nameField();
        startText = form->nameField()->text();
        typeText(form->nameField(), name_);
        QTest::keyClick(form->nameField(), key_);
    }

    QString name_;
    Qt::Key key_;
    ModalWatch<TFormWin> watch_{[this](TFormWin* form) { answer(form); }};
};

}  // namespace

class WinnerTest : public QObject, private FormFixture {
    Q_OBJECT

private:
    std::unique_ptr<QTemporaryDir> dir_;
    TFormWin* win_ = nullptr;
    QByteArray configHome_;

    QString ini() const { return dir_->filePath(QStringLiteral("pipkorn.INI")); }
    // configHome: the user's configuration folder for this test (the fallback's place).
    void start(const QByteArray& iniBytes = {}, const QString& configHome = {}) {
        if (!iniBytes.isNull()) QVERIFY(writeAll(ini(), iniBytes));
        if (!configHome.isEmpty()) qputenv("XDG_CONFIG_HOME", QFile::encodeName(configHome));
        win_ = new TFormWin(&createForm(ini()));
        form_->setWinnerForm(win_);
        showForm();
    }
    // A game left with two fives side by side, won by the next pair at the given final score.
    void winWithScore(int finalScore) {
        newGame();
        leaveLastPair(game());
        state().CntScore = finalScore - 1;
        press(0, 0);
        press(1, 0);
        QCOMPARE(state().fplaying, 0);
        runSteps();  // the top ten opens
    }
    QByteArray fullTable(int score) {
        QByteArray bytes("[TopTen]\r\n");
        for (int n = 1; n <= 10; ++n)
            bytes += "Winner" + QByteArray::number(n) + "=P" + QByteArray::number(n) + "\r\nWinner" + QByteArray::number(n) +
                     "score=" + QByteArray::number(score) + "\r\n";
        return bytes;
    }

private slots:
    void initTestCase() { setUpTestApplication(); }
    void init() {
        dir_ = std::make_unique<QTemporaryDir>();
        configHome_ = qgetenv("XDG_CONFIG_HOME");
    }
    void cleanup() {
        form_.reset();
        win_ = nullptr;
        qputenv("XDG_CONFIG_HOME", configHome_);
    }

    void winEntersTheTable_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("stored");
        QTest::newRow("enter") << u("Вася") << int(Qt::Key_Return) << u("Вася");
        QTest::newRow("esc keeps the name") << u("Петя") << int(Qt::Key_Escape) << u("Петя");
        QTest::newRow("empty") << QString() << int(Qt::Key_Return) << u("Скромный гений");
    }

    void winEntersTheTable() {
        QFETCH(QString, typed);
        QFETCH(int, key);
        QFETCH(QString, stored);
        start(fullTable(20));
        WinnerAnswerer answer(typed, Qt::Key(key));
        winWithScore(30);
        QCOMPARE(answer.shown, 1);
        QVERIFY(answer.playing);
        QVERIFY(answer.focused);
        QVERIFY(answer.startText.isEmpty());
        QVERIFY(!win_->isVisible());
        QVERIFY(!win_->animation()->isPlaying());

        const pipkorn::tWinners& first = state().Winners[0];
        QCOMPARE(QString::fromStdString(first.Name), stored);
        QCOMPARE(first.Score, std::string("30"));  // the won game's score, not the fresh board's 0
        QCOMPARE(QString::fromStdString(first.Date), QLocale::system().toString(QDate::currentDate(), QLocale::ShortFormat));
        QCOMPARE(state().Winners[1].Name, std::string("P1"));
        QCOMPARE(state().Winners[9].Name, std::string("P9"));  // the old tenth dropped out

        QVERIFY(state().fScores);
        QCOMPARE(status(), u("Десятка лучших:"));
        const auto labels = form_->topTen().labels();
        QCOMPARE(labels.size(), 10);
        QCOMPARE(labels.at(0)->text(), u("1.   ") + stored);
        QCOMPARE(labels.at(1)->text(), u("2.   P1"));
        child<QPushButton>("ButtonCloseWin")->click();
        runSteps();
        QVERIFY(!state().fScores);
        QCOMPARE(status(), u("Начнем?"));
    }

    // The date is written as the system writes dates, whatever locale the program's texts use.
    void winnersDateInTheSystemsShortFormat() {
        struct RestoreLocale {
            QLocale texts;
            ~RestoreLocale() { QLocale::setDefault(texts); }
        } restore;
        QLocale::setDefault(QLocale(QLocale::Japanese, QLocale::Japan));  // surely not the system's
        start(fullTable(20));
        WinnerAnswerer answer(u("Вася"), Qt::Key_Return);
        winWithScore(30);
        QCOMPARE(answer.shown, 1);
        const QDate today = QDate::currentDate();
        QVERIFY(QLocale::system().toString(today, QLocale::ShortFormat) !=
                QLocale(QLocale::Japanese, QLocale::Japan).toString(today, QLocale::ShortFormat));
        QCOMPARE(QString::fromStdString(state().Winners[0].Date), QLocale::system().toString(today, QLocale::ShortFormat));
    }

    void winWithoutPlaceAsksNoName() {
        start(fullTable(15));
        WinnerAnswerer answer(u("никто"), Qt::Key_Return);
        winWithScore(15);  // equal to the lowest: no place
        QTest::qWait(50);
        QCOMPARE(answer.shown, 0);
        for (int n = 0; n < 10; ++n) QCOMPARE(state().Winners[n].Name, "P" + std::to_string(n + 1));
        QVERIFY(state().fScores);
        QCOMPARE(form_->topTen().labels().at(9)->text(), u("10.   P10"));
    }

    void nameFieldKeepsToTwentyWindows1251Characters() {
        start();
        win_->show();
        // The banner, left out of start-up, is there once the form shows.
        const QLabel* banner = win_->findChild<QLabel*>(QStringLiteral("ImageBanner"));
        QVERIFY(banner);
        QCOMPARE(banner->pixmap().size(), QSize(393, 100));
        QLineEdit* edit = win_->nameField();
        QCOMPARE(edit->objectName(), u("Edit1"));
        QCOMPARE(edit->geometry(), QRect(248, 280, 177, 28));
        typeText(edit, u("Ёж中№«ok»€😀"));
        QCOMPARE(edit->text(), u("Ёж№«ok»€"));
        edit->clear();
        typeText(edit, u("абвгдеёжзийклмнопрстуфх"));
        QCOMPARE(edit->text().size(), 20);
        win_->reject();  // the close box
        QCOMPARE(win_->winnerName(), u("абвгдеёжзийклмнопрст"));
        QCOMPARE(win_->windowTitle(), u("Слава победителю!!!"));
        QCOMPARE(win_->size(), QSize(446, 325));
    }

    // A character the top ten's file cannot hold is refused, and a line over the field says why
    // (and tells a screen reader, as the field's description) until the next edit it takes; a
    // field full refuses with no words. Each row: what is typed, the field after it, the line.
    void refusedCharacterSaysWhy_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("kept");
        QTest::addColumn<bool>("said");
        QTest::newRow("Cyrillic") << u("Вася") << u("Вася") << false;
        QTest::newRow("Chinese") << u("名") << QString() << true;
        QTest::newRow("emoji") << u("😀") << QString() << true;
        QTest::newRow("after a name") << u("Ёж名") << u("Ёж") << true;
        QTest::newRow("then a good one") << u("名z") << u("z") << false;
        QTest::newRow("emoji then a sign") << u("😀№") << u("№") << false;
        QTest::newRow("field full") << u("абвгдеёжзийклмнопрстуф") << u("абвгдеёжзийклмнопрст") << false;
        QTest::newRow("full, then a foreign one") << u("абвгдеёжзийклмнопрст名") << u("абвгдеёжзийклмнопрст") << false;
    }
    void refusedCharacterSaysWhy() {
        QFETCH(QString, typed);
        QFETCH(QString, kept);
        QFETCH(bool, said);
        TFormWin win;
        win.show();
        QLabel* line = win.refusalLine();
        QVERIFY(!line->isVisible());
        typeText(win.nameField(), typed);
        QCOMPARE(win.nameField()->text(), kept);
        QCOMPARE(line->isVisible(), said);
        QCOMPARE(line->text(), u("Этот знак в таблицу победителей не записать: только буквы, цифры и знаки кодировки "
                                 "Windows-1251"));
        QCOMPARE(win.nameField()->accessibleDescription(), said ? line->text() : QString());
        if (!said) return;
        // Whole within the form and clear of the field it speaks of.
        QVERIFY(win.rect().contains(line->geometry()));
        QVERIFY(line->geometry().bottom() < win.nameField()->geometry().top());
        // Shown again, the form starts without it.
        win.hide();
        win.show();
        QVERIFY(!line->isVisible());
        QCOMPARE(win.nameField()->accessibleDescription(), QString());
    }

    void panelShowsAndHides() {
        start();
        QCOMPARE(status(), u("Начнём?"));
        auto* tool = child<QToolButton>("ToolButtonScore");
        auto* close = child<QPushButton>("ButtonCloseWin");
        QWidget* client = form_->centralWidget();
        QVERIFY(close->x() >= client->width());

        tool->click();
        runSteps();
        QVERIFY(state().fScores);
        QVERIFY(!game().scoresMoving());
        QCOMPARE(status(), u("Десятка лучших:"));
        for (const char* name : {"PanelGame", "ButtonNew", "ButtonNext", "ButtonUndo", "PanelStat"})
            QVERIFY2(!child<QWidget>(name)->isVisible(), name);
        QVERIFY(close->isVisible() && close->geometry().right() < client->width());
        const auto labels = form_->topTen().labels();
        QCOMPARE(labels.size(), 10);
        for (int n = 1; n <= 10; ++n) {
            pipkorn::ui::ArtLabel* l = labels.at(n - 1);
            QCOMPARE(l->text(), QString::number(n) + u(".   "));  // free places: the number alone
            QCOMPARE(l->pos(), QPoint(40, 50 + 30 * n));
            QCOMPARE(l->textColor(), TopTenPanel::placeColor(n));
            QVERIFY(l->isVisible());
        }
        QCOMPARE(TopTenPanel::placeColor(1), QColor(0xFF, 0xFF, 0x55));
        QCOMPARE(TopTenPanel::placeColor(3), QColor(0xCC, 0xDD, 0x22));
        QCOMPARE(TopTenPanel::placeColor(4), QColor(0xFF, 0xBB, 0x00));

        // F3 only opens: with the panel shown it does nothing.
        child<QAction>("MGameWinners")->trigger();
        QVERIFY(state().fScores);
        QCOMPARE(form_->topTen().labels().size(), 10);

        tool->click();  // the same button closes it
        runSteps();
        QVERIFY(!state().fScores);
        QCOMPARE(form_->topTen().labels().size(), 0);
        QCOMPARE(status(), u("Начнём?"));
        for (const char* name : {"PanelGame", "ButtonNew", "ButtonNext", "ButtonUndo", "PanelStat"})
            QVERIFY2(child<QWidget>(name)->isVisible(), name);
        QVERIFY(close->x() >= client->width());
    }

    void commandsDuringTheAnimation() {
        start();
        // A second click of the tool button while the panel opens is not taken.
        auto* close = child<QPushButton>("ButtonCloseWin");
        const int rest = form_->centralWidget()->width() + pipkorn::ui::kFrameWidth - close->width() - 20;
        int slidingX = 0;
        child<QToolButton>("ToolButtonScore")->click();
        runSteps(3, [&] {
            QVERIFY(game().scoresMoving());
            slidingX = close->x();
            child<QToolButton>("ToolButtonScore")->click();
        });
        QVERIFY(state().fScores);
        QCOMPARE(form_->topTen().labels().size(), 10);
        // Mid-way the button was still on its way in from the right; now it rests.
        QVERIFY2(slidingX > rest, qPrintable(QString::number(slidingX)));
        QCOMPARE(close->x(), rest);

        // A game command while the panel closes finds the board back at once.
        child<QPushButton>("ButtonCloseWin")->click();
        runSteps(3, [&] {
            QVERIFY(game().scoresMoving());
            child<QAction>("MGameNew")->trigger();
            QVERIFY(child<QTableView>("Grid1")->isVisible());
        });
        QCOMPARE(state().fplaying, 1);
        QCOMPARE(status(), u("Выбирайте 1-ю клетку"));
        QVERIFY(child<QWidget>("PanelGame")->isVisible());
        QCOMPARE(form_->topTen().labels().size(), 0);

        // And while it opens.
        const int all = state().CntAll;
        child<QAction>("MGameWinners")->trigger();
        runSteps(3, [&] {
            QVERIFY(game().scoresMoving());
            child<QAction>("MGameNext")->trigger();
        });
        QVERIFY(!state().fScores);
        QVERIFY(!game().scoresMoving());
        QCOMPARE(form_->topTen().labels().size(), 0);
        QCOMPARE(state().CntAll, 2 * all);
        QCOMPARE(status(), u("Выбирайте 1-ю клетку"));
        QVERIFY(child<QWidget>("PanelGame")->isVisible());
        QVERIFY(child<QPushButton>("ButtonCloseWin")->x() >= form_->centralWidget()->width());
    }

    void closingWritesTheTable() {
        start();
        state().Winners[0] = {"Ёжик", "12", "01.02.2026"};
        {
            ModalAnswerer none(QMessageBox::AcceptRole);
            QVERIFY(form_->close());
            QCOMPARE(none.count(), 0);
        }
        const QByteArray bytes = readAll(ini());
        QVERIFY(bytes.contains("\r\n[TopTen]\r\nWinner1=\xA8\xE6\xE8\xEA\r\nWinner1score=12\r\nWinner1date=01.02.2026\r\n"));
        QVERIFY(bytes.contains("\r\nWinner10=\r\nWinner10score=--\r\nWinner10date=\r\n"));
        QVERIFY(bytes.startsWith("[GameSettings]\r\n"));
        // Read back at the next start.
        form_.reset();
        start();
        QCOMPARE(state().Winners[0].Name, std::string("Ёжик"));
        QCOMPARE(state().Winners[0].Score, std::string("12"));
    }

    void readOnlySettingsMoveToTheUsersFolder() {
        QTemporaryDir user;
        const QString userIni = user.filePath(QStringLiteral("Pipkorn/pipkorn.INI"));
        start("[GameSettings]\r\nNumKlet=40\r\n", user.path());
        QFile::setPermissions(ini(), QFile::ReadOwner);
        state().Winners[0] = {"Вася", "7", "x"};
        QVERIFY(form_->close());
        QCOMPARE(readAll(ini()), QByteArray("[GameSettings]\r\nNumKlet=40\r\n"));
        const QByteArray moved = readAll(userIni);
        QVERIFY(moved.startsWith("[GameSettings]\r\nNumKlet=40\r\n"));
        QVERIFY(moved.contains("Winner1score=7\r\n"));
        QCOMPARE(form_->iniPath(), userIni);
    }

    void nowhereToWriteSaysSoOnce() {
        // Both places refuse: the file is read-only and the user's folder lies under a file.
        QFile blocker(dir_->filePath(QStringLiteral("blocker")));
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        const QString badIni = dir_->filePath(QStringLiteral("blocker/pipkorn.INI"));
        ModalAnswerer ok(QMessageBox::AcceptRole);
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(dir_->filePath(QStringLiteral("blocker/user"))));
        createForm(badIni).show();
        QTRY_COMPARE(ok.count(), 1);
        QCOMPARE(ok.seen().at(0).caption, u("Внимание!"));
        QCOMPARE(state().numklet, 27);
        QCOMPARE(child<QLabel>("LabelKlet")->text(), u("27"));
        child<QToolButton>("ToolButtonScore")->click();
        runSteps();
        QCOMPARE(form_->topTen().labels().at(0)->text(), u("1.   "));
        child<QToolButton>("ToolButtonScore")->click();
        runSteps();
        QVERIFY(form_->close());
        // The start-up box said the table would not be kept; closing says nothing more.
        QCOMPARE(ok.count(), 1);
        QVERIFY(ok.seen().at(0).text.contains(u("Unable to write to ")));
        QVERIFY(!form_->isVisible());
    }
};

PIPKORN_TEST_CLASS(WinnerTest)
#include "winner_test.moc"
