// The skins as the player sees them: the main window grabbed on a fixed position and compared
// with a reference picture kept beside the tests.
#include <QAction>
#include <QApplication>
#include <QImage>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include "core/board.h"
#include "support/form_fixture.h"
#include "ui/main_window.h"

#ifndef PIPKORN_UI_TEST_DATA
#error "PIPKORN_UI_TEST_DATA names the folder of the reference pictures"
#endif

using namespace pipkorn::ui;

namespace {

// How far two grabs may differ and still be the same look: a channel may be off by a little
// (anti-aliasing), and only a few pixels may be off by more.
struct Difference {
    int pixels = 0;    // pixels off by more than the channel tolerance
    int largest = 0;   // the largest channel difference seen
};

Difference compare(const QImage& a, const QImage& b, int channelTolerance) {
    Difference d;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
            const int off = std::max({std::abs(qRed(p) - qRed(q)), std::abs(qGreen(p) - qGreen(q)), std::abs(qBlue(p) - qBlue(q))});
            d.largest = std::max(d.largest, off);
            if (off > channelTolerance) ++d.pixels;
        }
    return d;
}

}  // namespace

class SkinTest : public QObject, private FormFixture {
    Q_OBJECT

private:
    QTemporaryDir dir_;

    // The default lay-out with a few pairs crossed out, one cell selected and one hint mark: every
    // kind of cell the board draws.
    void layOutFixedPosition() {
        newGame();
        child<QTimer>("Timer1")->stop();
        pipkorn::Board& board = game().board();
        board.setText(0, 0, "0");
        board.setText(1, 0, "0");
        board.setText(8, 0, "0");
        board.setText(8, 1, "0");
        board.setText(4, 2, "5h");
        form().repaintWindow();
        press(2, 1);
    }

    QImage grab() {
        QApplication::processEvents();
        return form().grab().toImage().convertToFormat(QImage::Format_RGB32);
    }

    void check(const char* skin) {
        const QImage shot = grab();
        // Set PIPKORN_SKIN_SHOTS to a folder to keep the grabs there, as new references.
        const QByteArray out = qgetenv("PIPKORN_SKIN_SHOTS");
        if (!out.isEmpty()) QVERIFY(shot.save(QString::fromLocal8Bit(out) + QStringLiteral("/%1.png").arg(QLatin1String(skin))));
        const QString path = QStringLiteral(PIPKORN_UI_TEST_DATA "/skins/%1.png").arg(QLatin1String(skin));
        QImage reference(path);
        QVERIFY2(!reference.isNull(), qPrintable(path));
        reference = reference.convertToFormat(QImage::Format_RGB32);
        QCOMPARE(shot.size(), reference.size());
        const Difference d = compare(shot, reference, 24);
        QVERIFY2(d.pixels <= shot.width() * shot.height() / 1000,
                 qPrintable(QStringLiteral("%1: %2 pixels differ, by up to %3").arg(QLatin1String(skin)).arg(d.pixels).arg(d.largest)));
    }

private slots:
    void initTestCase() { setUpTestApplication(); }
    void init() { openForm(dir_.filePath(QStringLiteral("pipkorn.INI"))); }
    void cleanup() { form_.reset(); }

    // The look the program had before it had skins, pixel for pixel within the tolerance.
    void classicLooksAsBefore() {
        layOutFixedPosition();
        check("classic");
    }
};

QTEST_MAIN(SkinTest)
#include "skin_test.moc"
