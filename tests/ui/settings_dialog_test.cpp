// The settings dialog: its controls, Save with the values as typed, reset, cancel, refusals.
#include <QAction>
#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <memory>

#include "support/form_fixture.h"
#include "support/modal_answerer.h"
#include "support/test_classes.h"
#include "ui/main_window.h"
#include "ui/settings_dialog.h"
#include "ui/top_ten_panel.h"
#include "ui/widgets/led_switch.h"
#include "ui/widgets/spin_edit.h"

using namespace pipkorn::ui;

class SettingsDialogTest : public QObject, private FormFixture {
    Q_OBJECT

private:
    std::unique_ptr<QTemporaryDir> dir_;
    TFormSettings* dialog_ = nullptr;

    QString ini() const { return dir_->filePath(QStringLiteral("pipkorn.INI")); }
    void start(const QByteArray& iniBytes = {}) {
        if (!iniBytes.isNull()) QVERIFY(writeAll(ini(), iniBytes));
        dialog_ = new TFormSettings(&createForm(ini()));
        form_->setSettingsForm(dialog_);
        showForm();
    }
    // Shown as the command shows it, but without a nested loop, so the test can go on.
    void open() {
        dialog_->show();
        QVERIFY(dialog_->isVisible());
        dialog_->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(dialog_));
    }
    void type(pipkorn::ui::SpinEdit* edit, const QString& text) {
        edit->setFocus();
        edit->selectAll();
        edit->clear();
        QTest::keyClicks(edit, text);
    }

private slots:
    void initTestCase() { setUpTestApplication(); }
    void init() { dir_ = std::make_unique<QTemporaryDir>(); }
    void cleanup() {
        // A check that failed while the dialog ran modally leaves it open: close it, so that the
        // next test does not run inside its loop.
        if (dialog_ && dialog_->isVisible()) dialog_->reject();
        form_.reset();
        dialog_ = nullptr;
    }

    void firstStartWritesDefaults() {
        start();
        QCOMPARE(readAll(ini()), QByteArray("[GameSettings]\r\nfFlash=0\r\nfRandom=0\r\nfDelete=0\r\nfDeleteH=0\r\n"
                                            "NumKlet=27\r\nNumCols=9\r\n"));
        QCOMPARE(label("LabelKlet"), u("27"));
        QCOMPARE(label("LabelCols"), u("9"));
        for (const char* name : {"LabelRandom", "LabelDel", "LabelDelH"}) QCOMPARE(label(name), u("Нет"));
    }

    void commandShowsSettingsInForce() {
        start("[GameSettings]\r\nfRandom=2\r\nfFlash=1\r\nNumKlet=500\r\nNumCols=0\r\n");
        QCOMPARE(label("LabelRandom"), u("Да"));
        QCOMPARE(label("LabelKlet"), u("100"));
        QCOMPARE(label("LabelCols"), u("1"));
        bool seen = false;
        QTimer::singleShot(50, this, [&] {
            // Closed whatever the checks find: a failed check returns from here at once.
            const auto close = qScopeGuard([&] { dialog_->ButtonCancel->click(); });
            seen = dialog_->isVisible();
            QVERIFY(dialog_->LedRandom->isLit());
            QVERIFY(dialog_->LedFlash->isLit());
            QVERIFY(!dialog_->LedDel->isLit());
            QVERIFY(!dialog_->LedDelH->isLit());
            QCOMPARE(dialog_->EditNumKlet->text(), u("100"));
            QCOMPARE(dialog_->EditNumCol->text(), u("1"));
        });
        child<QToolButton>("ToolButtonSet")->click();
        QVERIFY(seen);
        QVERIFY(!dialog_->isVisible());
        QCOMPARE(dialog_->windowTitle(), u("Настройки программы"));
    }

    void controlsSitWhereTheyBelong() {
        start();
        open();
        QCOMPARE(dialog_->EditNumKlet->geometry(), QRect(176, 20, 51, 20));
        QCOMPARE(dialog_->EditNumCol->geometry(), QRect(176, 42, 51, 20));
        QCOMPARE(dialog_->LedRandom->geometry(), QRect(16, 72, 20, 20));
        QCOMPARE(dialog_->LedFlash->geometry(), QRect(16, 144, 20, 20));
        QCOMPARE(dialog_->ButtonDefault->geometry(), QRect(8, 184, 85, 25));
        QCOMPARE(dialog_->ButtonCancel->geometry(), QRect(94, 184, 85, 25));
        QCOMPARE(dialog_->ButtonSave->geometry(), QRect(180, 184, 85, 25));
        for (QPushButton* b : {static_cast<QPushButton*>(dialog_->ButtonDefault), static_cast<QPushButton*>(dialog_->ButtonCancel),
                               static_cast<QPushButton*>(dialog_->ButtonSave)})
            QCOMPARE(b->focusPolicy(), Qt::TabFocus);  // Tab reaches them; a click leaves the focus in its field
        QCOMPARE(dialog_->EditNumKlet->parentWidget()->size(), QSize(273, 216));

        // Enter in a number field presses no button; Esc closes without saving.
        const QByteArray before = readAll(ini());
        type(dialog_->EditNumKlet, u("55"));
        QTest::keyClick(dialog_->EditNumKlet, Qt::Key_Return);
        QVERIFY(dialog_->isVisible());
        QCOMPARE(dialog_->EditNumKlet->text(), u("55"));
        QTest::keyClick(dialog_->EditNumKlet, Qt::Key_Escape);
        QVERIFY(!dialog_->isVisible());
        QCOMPARE(readAll(ini()), before);
        QCOMPARE(int(state().numklet), 27);
    }

    void saveStoresValuesAsTyped_data() {
        QTest::addColumn<QString>("klet");
        QTest::addColumn<QString>("cols");
        QTest::addColumn<QByteArray>("fileKlet");
        QTest::addColumn<QByteArray>("fileCols");
        QTest::addColumn<int>("numklet");
        QTest::addColumn<int>("numcols");
        QTest::newRow("in range") << u("40") << u("12") << QByteArray("40") << QByteArray("12") << 40 << 12;
        QTest::newRow("too many cells") << u("500") << u("9") << QByteArray("500") << QByteArray("9") << 100 << 9;
        QTest::newRow("negative") << u("-5") << u("9") << QByteArray("65531") << QByteArray("9") << 100 << 9;
        QTest::newRow("zero") << u("0") << u("0") << QByteArray("0") << QByteArray("0") << 1 << 1;
        QTest::newRow("too many columns") << u("27") << u("25") << QByteArray("27") << QByteArray("25") << 27 << 20;
        QTest::newRow("plus sign") << u("+30") << u("65545") << QByteArray("30") << QByteArray("9") << 30 << 9;
    }

    void saveStoresValuesAsTyped() {
        QFETCH(QString, klet);
        QFETCH(QString, cols);
        QFETCH(QByteArray, fileKlet);
        QFETCH(QByteArray, fileCols);
        QFETCH(int, numklet);
        QFETCH(int, numcols);
        start();
        open();
        type(dialog_->EditNumKlet, klet);
        dialog_->EditNumCol->setText(cols);  // typed, focus never left the field
        dialog_->LedRandom->toggle();
        ModalAnswerer none(QMessageBox::AcceptRole);
        dialog_->ButtonSave->click();
        QCOMPARE(none.count(), 0);
        QVERIFY(!dialog_->isVisible());
        const QByteArray bytes = readAll(ini());
        QVERIFY2(bytes.contains("\r\nNumKlet=" + fileKlet + "\r\n"), bytes.constData());
        QVERIFY2(bytes.contains("\r\nNumCols=" + fileCols + "\r\n"), bytes.constData());
        QVERIFY(bytes.contains("\r\nfRandom=1\r\n"));
        QCOMPARE(int(state().numklet), numklet);
        QCOMPARE(int(state().numcols), numcols);
        QCOMPARE(label("LabelKlet"), QString::number(numklet));
        QCOMPARE(label("LabelCols"), QString::number(numcols));
        QCOMPARE(label("LabelRandom"), u("Да"));
    }

    void emptyOrLoneSignIsRefused_data() {
        QTest::addColumn<QString>("klet");
        QTest::addColumn<QString>("cols");
        QTest::addColumn<QString>("field");
        QTest::newRow("empty cells") << QString() << u("9") << u("Число клеток при старте");
        QTest::newRow("minus cells") << u("-") << u("9") << u("Число клеток при старте");
        QTest::newRow("plus columns") << u("27") << u("+") << u("Число столбцов");
        QTest::newRow("too long") << u("27") << u("99999999999") << u("Число столбцов");
    }

    void emptyOrLoneSignIsRefused() {
        QFETCH(QString, klet);
        QFETCH(QString, cols);
        QFETCH(QString, field);
        start();
        newGame();
        const QByteArray before = readAll(ini());
        open();
        dialog_->EditNumKlet->setText(klet);
        dialog_->EditNumCol->setText(cols);
        dialog_->LedDel->toggle();
        ModalAnswerer ok(QMessageBox::AcceptRole);
        dialog_->ButtonSave->click();
        // One box about the field, and not the question about the running game.
        QCOMPARE(ok.count(), 1);
        QCOMPARE(ok.seen().at(0).caption, u("Ошибка!"));
        QVERIFY2(ok.seen().at(0).text.contains(field), qPrintable(ok.seen().at(0).text));
        QVERIFY(dialog_->isVisible());
        QCOMPARE(state().fplaying, 1);
        QCOMPARE(state().fDelete, 0);
        QCOMPARE(readAll(ini()), before);
        QCOMPARE(dialog_->ButtonSave->text(), u("сохранить"));
    }

    void runningGameIsAskedAbout() {
        start();
        newGame();
        const QByteArray before = readAll(ini());
        open();
        type(dialog_->EditNumKlet, u("50"));
        {
            ModalAnswerer no(QMessageBox::NoRole);
            dialog_->ButtonSave->click();
            QCOMPARE(no.count(), 1);
            QCOMPARE(no.seen().at(0).caption, u("Внимание!"));
            QCOMPARE(no.seen().at(0).text, u("Текущая игра будет прервана!\n\nПродолжать?"));
            QCOMPARE(no.seen().at(0).icon, QMessageBox::Question);
        }
        QVERIFY(dialog_->isVisible());
        QCOMPARE(state().fplaying, 1);
        QCOMPARE(int(state().numklet), 27);
        QCOMPARE(readAll(ini()), before);
        QCOMPARE(dialog_->ButtonSave->text(), u("сохранить"));

        ModalAnswerer yes(QMessageBox::YesRole);
        dialog_->ButtonSave->click();
        QVERIFY(!dialog_->isVisible());
        QCOMPARE(state().fplaying, 0);
        QCOMPARE(label("LabelStat"), u("Начнем?"));
        QCOMPARE(int(state().numklet), 50);
    }

    // Saved while the top-ten panel covers the board: the panel stays with its caption, the
    // settings take effect, and closing the panel brings back the stopped game's caption.
    void savedWhileTopTenShown() {
        start();
        newGame();
        child<QToolButton>("ToolButtonScore")->click();
        runSteps();
        QVERIFY(state().fScores);
        open();
        type(dialog_->EditNumKlet, u("40"));
        {
            ModalAnswerer yes(QMessageBox::YesRole);
            dialog_->ButtonSave->click();
            QCOMPARE(yes.count(), 1);
        }
        QVERIFY(!dialog_->isVisible());
        QCOMPARE(state().fplaying, 0);
        QCOMPARE(int(state().numklet), 40);
        QCOMPARE(label("LabelKlet"), u("40"));
        QVERIFY(readAll(ini()).contains("NumKlet=40\r\n"));
        QVERIFY(state().fScores);
        QCOMPARE(form_->topTen().labels().size(), 10);
        QCOMPARE(label("LabelStat"), u("Десятка лучших:"));
        child<QPushButton>("ButtonCloseWin")->click();
        runSteps();
        QVERIFY(!state().fScores);
        QCOMPARE(label("LabelStat"), u("Начнем?"));
        // The next game is laid out with the saved count.
        newGame();
        QCOMPARE(state().CntAll, 40);
    }

    void resetThenCancelOrSave() {
        start("[GameSettings]\r\nfRandom=1\r\nfDelete=0\r\nfDeleteH=1\r\nfFlash=1\r\nNumKlet=60\r\nNumCols=12\r\n");
        const QByteArray before = readAll(ini());
        open();
        dialog_->LedDelH->toggle();  // changed by hand, then put back by reset
        dialog_->ButtonDefault->click();
        QVERIFY(!dialog_->LedRandom->isLit());
        QVERIFY(dialog_->LedDel->isLit());
        QVERIFY(dialog_->LedDelH->isLit());
        QVERIFY(dialog_->LedFlash->isLit());
        QCOMPARE(dialog_->EditNumKlet->text(), u("27"));
        QCOMPARE(dialog_->EditNumCol->text(), u("9"));
        dialog_->ButtonCancel->click();
        QVERIFY(!dialog_->isVisible());
        QCOMPARE(readAll(ini()), before);
        QCOMPARE(int(state().numklet), 60);

        // Shown again it holds the settings in force, not what was left in it.
        open();
        QCOMPARE(dialog_->EditNumKlet->text(), u("60"));
        QVERIFY(dialog_->LedRandom->isLit());
        dialog_->ButtonDefault->click();
        dialog_->ButtonSave->click();
        const QByteArray after = readAll(ini());
        for (const char* line : {"fFlash=1", "fRandom=0", "fDelete=1", "fDeleteH=1", "NumKlet=27", "NumCols=9"})
            QVERIFY2(after.contains(QByteArray(line) + "\r\n"), line);
        QCOMPARE(label("LabelDel"), u("Да"));
    }

    void savedDuringAutomaticPlay_data() {
        QTest::addColumn<bool>("lampOn");
        QTest::newRow("lamp left dark") << false;
        QTest::newRow("lamp lit") << true;
    }

    // Automatic play holds fDeleteH on while it runs and puts the old value back when it ends:
    // the dialog must show, and the end must keep, the player's own choice.
    void savedDuringAutomaticPlay() {
        QFETCH(bool, lampOn);
        start();
        newGame();
        bool shownLit = true;
        bool autoWasOn = false;
        QTimer::singleShot(0, this, [&] {
            autoWasOn = state().fAuto == 1 && state().params.fDeleteH == 1;
            dialog_->show();
            shownLit = dialog_->LedDelH->isLit();
            dialog_->LedDelH->setLit(lampOn);
            ModalAnswerer yes(QMessageBox::YesRole);
            dialog_->ButtonSave->click();
        });
        child<QAction>("MGameAuto")->trigger();
        runSteps();
        QVERIFY(autoWasOn);
        QVERIFY(!shownLit);
        QCOMPARE(state().fAuto, 0);
        QCOMPARE(state().fplaying, 0);
        QCOMPARE(state().params.fDeleteH, lampOn ? 1 : 0);
        QCOMPARE(label("LabelDelH"), lampOn ? u("Да") : u("Нет"));
        QVERIFY(readAll(ini()).contains(lampOn ? "fDeleteH=1\r\n" : "fDeleteH=0\r\n"));
    }

    void lampsLabelsArrowsAndHover() {
        start();
        open();
        // A click on a lamp or on its caption toggles it.
        QTest::mouseClick(dialog_->LedDel, Qt::LeftButton);
        QVERIFY(dialog_->LedDel->isLit());
        auto* caption = dialog_->findChild<QLabel*>(QStringLiteral("LabelLedDel"));
        QVERIFY(caption);
        QCOMPARE(caption->text(), u("Удалять пустые строки"));
        QTest::mouseClick(caption, Qt::LeftButton);
        QVERIFY(!dialog_->LedDel->isLit());

        // Arrows step within the range; a typed value outside it is corrected when focus leaves.
        dialog_->EditNumCol->setValue(20);
        dialog_->EditNumCol->upButton()->click();
        QCOMPARE(dialog_->EditNumCol->text(), u("20"));
        dialog_->EditNumCol->downButton()->click();
        QCOMPARE(dialog_->EditNumCol->text(), u("19"));
        type(dialog_->EditNumKlet, u("500"));
        QCOMPARE(dialog_->EditNumKlet->text(), u("500"));
        QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
        QApplication::sendEvent(dialog_->EditNumKlet, &out);
        QCOMPARE(dialog_->EditNumKlet->text(), u("100"));
        QTest::keyClicks(dialog_->EditNumKlet, u("x"));  // letters cannot be typed
        QCOMPARE(dialog_->EditNumKlet->text(), u("100"));

        // Under the mouse a button shows its caption upper case in maroon.
        QEnterEvent enter(QPointF(5, 5), QPointF(5, 5), QPointF(5, 5));
        QApplication::sendEvent(dialog_->ButtonCancel, &enter);
        QCOMPARE(dialog_->ButtonCancel->text(), u("ОТМЕНА"));
        QVERIFY(dialog_->ButtonCancel->isHot());
        QEvent leave(QEvent::Leave);
        QApplication::sendEvent(dialog_->ButtonCancel, &leave);
        QCOMPARE(dialog_->ButtonCancel->text(), u("отмена"));
        // Closing in any way brings the normal look back.
        QApplication::sendEvent(dialog_->ButtonSave, &enter);
        QCOMPARE(dialog_->ButtonSave->text(), u("СОХРАНИТЬ"));
        dialog_->reject();
        QCOMPARE(dialog_->ButtonSave->text(), u("сохранить"));
    }

    // The question box takes the focus from the window, not from one control to another: "Нет"
    // leaves the typed 500 as it was, and "Да" then saves it as typed. Moving on to the other
    // field is what corrects a value.
    void questionBoxLeavesATypedValueAlone() {
        start();
        newGame();
        open();
        // The main window's own activation may come late; the dialog is the active one here.
        dialog_->activateWindow();
        QTRY_VERIFY(dialog_->isActiveWindow());
        type(dialog_->EditNumKlet, u("500"));
        QVERIFY(dialog_->EditNumKlet->hasFocus());
        {
            ModalAnswerer no(QMessageBox::NoRole);
            dialog_->ButtonSave->click();
            QCOMPARE(no.count(), 1);
        }
        QVERIFY(dialog_->isVisible());
        QCOMPARE(dialog_->EditNumKlet->text(), u("500"));
        QCOMPARE(state().fplaying, 1);
        {
            ModalAnswerer yes(QMessageBox::YesRole);
            dialog_->ButtonSave->click();
            QCOMPARE(yes.count(), 1);
        }
        QVERIFY(!dialog_->isVisible());
        QVERIFY(readAll(ini()).contains("NumKlet=500\r\n"));
        QCOMPARE(int(state().numklet), 100);

        open();
        type(dialog_->EditNumCol, u("25"));
        dialog_->EditNumKlet->setFocus(Qt::TabFocusReason);
        QCOMPARE(dialog_->EditNumCol->text(), u("20"));
        dialog_->reject();
    }
};

PIPKORN_TEST_CLASS(SettingsDialogTest)
#include "settings_dialog_test.moc"
