// The program as main() sets it up: only what the first frame draws before it; the window's
// picture and Qt's Russian texts right after it, or sooner for a box that comes first.
#include <QApplication>
#include <QIcon>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

#include "app/startup.h"
#include "support/form_fixture.h"
#include "support/modal_answerer.h"
#include "support/test_classes.h"

using namespace pipkorn::ui;

class FirstFrameTest : public QObject {
    Q_OBJECT

private:
    QTemporaryDir dir_;

    std::unique_ptr<pipkorn::app::Windows> windows() {
        const QString exe = dir_.filePath(QStringLiteral("pipkorn"));
        return std::make_unique<pipkorn::app::Windows>(QFile::encodeName(exe).toStdString(), QStringList{u("pipkorn")});
    }
    // The text Qt's message boxes put on their Yes button.
    static QString qtYes() { return QCoreApplication::translate("QPlatformTheme", "&Yes"); }

private slots:
    void initTestCase() {
        QVERIFY(dir_.isValid());
        setUpApplication(*qApp, SetUp::FirstFrame);
    }

    // Runs first: Qt's texts are loaded once per process.
    void aBoxBeforeTheFirstFrameSpeaksRussian() {
        auto w = windows();
        QCOMPARE(qtYes(), u("&Yes"));
        ModalAnswerer boxes(QMessageBox::NoRole);
        QCOMPARE(w->form1.ask("Внимание!", "Вопрос?", pipkorn::Icon::Question, pipkorn::Buttons::YesNo),
                 pipkorn::Answer::No);
        QCOMPARE(boxes.count(), 1);
        QCOMPARE(boxes.seen()[0].buttons, (QStringList{u("Да"), u("Нет")}));
        // The picture still waits for the frame.
        QVERIFY(QApplication::windowIcon().isNull());
    }

    void thePictureComesRightAfterTheFirstFrame() {
        auto w = windows();
        w->show();
        QVERIFY(QApplication::windowIcon().isNull());
        QVERIFY(QTest::qWaitForWindowExposed(&w->form1));
        QTRY_VERIFY(w->formAbout);
        for (const QIcon& icon : {QApplication::windowIcon(), w->form1.windowIcon(), w->formAbout->windowIcon()})
            for (int size : {16, 24, 32, 48, 64, 128})
                QVERIFY2(icon.availableSizes().contains(QSize(size, size)), qPrintable(QString::number(size)));
        QVERIFY(qtYes() != u("&Yes"));
    }
};

PIPKORN_TEST_CLASS(FirstFrameTest)
#include "first_frame_test.moc"
