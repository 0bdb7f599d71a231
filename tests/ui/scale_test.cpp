// The window on a screen that scales: ctest runs this class at 1x and again under
// QT_SCALE_FACTOR 1.5 and 2. The board's digits must come out with strokes of one width in every
// cell, on whole device pixels, and the pictures drawn in code at the screen's own pixels.
#include <QAction>
#include <QApplication>
#include <QIcon>
#include <QImage>
#include <QLabel>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <cmath>

#include "core/board.h"
#include "support/form_fixture.h"
#include "support/test_classes.h"
#include "ui/help_window.h"
#include "ui/main_window.h"
#include "ui/pictures.h"
#include "ui/theme.h"
#include "ui/winner_form.h"

using namespace pipkorn::ui;

namespace {

int devicePixels(qreal logical, qreal scale) { return int(std::lround(logical * scale)); }

// Pixels of one colour on a row of the image, between two columns.
int runOf(const QImage& image, int y, int fromX, int toX, QRgb colour) {
    int n = 0;
    for (int x = fromX; x < toX; ++x) n += image.pixel(x, y) == colour;
    return n;
}

}  // namespace

class ScaleTest : public QObject, private FormFixture {
    Q_OBJECT

private:
    QTemporaryDir dir_;

    qreal scale() const { return form_->devicePixelRatioF(); }

    QImage grabWindow() {
        QApplication::processEvents();
        return form().grab().toImage().convertToFormat(QImage::Format_RGB32);
    }

    // A cell's place in the grab, in device pixels: from where it begins to where the next begins.
    QRect deviceCell(int col, int row) {
        const QRect cell = grid()->visualRect(grid()->model()->index(row, col));
        const QPoint at = grid()->viewport()->mapTo(form_.get(), cell.topLeft());
        const qreal s = scale();
        const QPoint from(devicePixels(at.x(), s), devicePixels(at.y(), s));
        const QPoint to(devicePixels(at.x() + cell.width(), s), devicePixels(at.y() + cell.height(), s));
        return QRect(from, to - QPoint(1, 1));
    }

private slots:
    void initTestCase() { setUpTestApplication(); }
    void init() { openForm(dir_.filePath(QStringLiteral("pipkorn.INI"))); }
    void cleanup() { form_.reset(); }

    // Every "1" of the default lay-out, in each skin: on each row through the stem, the stem is
    // exactly as many device pixels wide as two art pixels at the scale (and one more in the
    // contrast skin), in the ink's own colour, with nothing half-tone beside it; and the tile's
    // top frame line is as wide in every cell.
    void digitStrokesAreEvenInEveryCell() {
        newGame();
        child<QTimer>("Timer1")->stop();
        const qreal s = scale();
        qInfo("device pixel ratio %.2f", s);
        for (const char* skinAction : {"MViewSkinClassic", "MViewSkinDark", "MViewSkinContrast"}) {
            child<QAction>(skinAction)->trigger();
            const theme::Skin& skin = theme::skin();
            // Two art pixels; the contrast skin's digit is drawn a second time one pixel right.
            const int pen = std::max(1, devicePixels(2, s)) + (skin.largeDigits ? std::max(1, devicePixels(1, s)) : 0);
            const int frame = std::max(1, devicePixels(skin.tileFrameWidth, s));
            const int digitTop = skin.largeDigits ? skin.tileFrameWidth + 1 : kDigitTop;
            const QImage shot = grabWindow();
            QCOMPARE(qreal(shot.width()), std::round(form().width() * s));
            const pipkorn::Board& board = game().board();
            int ones = 0, rows = 0;
            for (int r = 0; r < board.rowCount(); ++r)
                for (int c = 0; c < board.colCount(); ++c) {
                    if (board.text(c, r) != "1" || (r == 0 && c == 0)) continue;  // (0, 0) has the focus frame
                    ++ones;
                    const QRect cell = deviceCell(c, r);
                    // The stem alone: art rows 7 to 14 of the figure, clear of the flag's end.
                    const int from = cell.top() + int(std::ceil((digitTop + 7) * s));
                    const int to = cell.top() + int(std::floor((digitTop + 15) * s));
                    for (int y = from; y < to; ++y, ++rows) {
                        // Inside the frame, whose black is the classic skin's ink too.
                        const int ink = runOf(shot, y, cell.left() + frame, cell.right() + 1, skin.plain.ink);
                        const int field = runOf(shot, y, cell.left() + frame, cell.right() + 1, skin.plain.field);
                        const QString where = QStringLiteral("%1, cell (%2, %3), device row %4: stem %5, field %6 of %7")
                                                  .arg(QLatin1String(skinAction)).arg(c).arg(r).arg(y - cell.top())
                                                  .arg(ink).arg(field).arg(cell.width() - frame);
                        QVERIFY2(ink == pen, qPrintable(where));
                        QVERIFY2(ink + field == cell.width() - frame, qPrintable(where));
                    }
                    const int x = cell.left() + cell.width() / 4;
                    int line = 0;
                    while (line < cell.height() && shot.pixel(x, cell.top() + line) == skin.tileFrame) ++line;
                    QVERIFY2(line == frame, qPrintable(QStringLiteral("%1, cell (%2, %3): top frame %4 px")
                                                           .arg(QLatin1String(skinAction)).arg(c).arg(r).arg(line)));
                }
            QVERIFY(ones >= 10);
            QVERIFY(rows >= ones * 8);
        }
        child<QAction>("MViewSkinClassic")->trigger();
    }

    // The pictures come at the screen's pixels: at 1x the board tiles are the pixel art as it
    // always was; above it, drawn anew (not the 1x pixels enlarged), and so are the menu icons,
    // the tool-bar pictures, the wallpaper, the About window's portraits and the winner's picture.
    void picturesAreDrawnAtTheScreensPixels() {
        const qreal s = scale();
        const QSize icon = QIcon(menuIcon(IconHint)).pixmap(QSize(16, 16), s).size();
        QCOMPARE(icon, QSize(devicePixels(16, s), devicePixels(16, s)));
        const QSize tool = child<QToolButton>("ToolButtonHint")->icon().pixmap(QSize(16, 16), s).size();
        QCOMPARE(tool, icon);
        QCOMPARE(backgroundTextureImage(s).size(), QSize(devicePixels(kTextureSize, s), devicePixels(kTextureSize, s)));

        TFormAbout about(&form());
        about.show();
        QVERIFY(QTest::qWaitForWindowExposed(&about));
        const QPixmap portrait = about.findChild<QLabel*>(QStringLiteral("Image1"))->pixmap();
        QCOMPARE(portrait.devicePixelRatio(), s);
        QCOMPARE(portrait.width(), int(std::ceil(100 * s)));
        about.hide();
        TFormWin winner(&form());
        winner.show();
        QVERIFY(QTest::qWaitForWindowExposed(&winner));
        QCOMPARE(winner.findChild<QLabel*>(QStringLiteral("ImageBanner"))->pixmap().devicePixelRatio(), s);
        winner.done(0);

        for (int i = 0; i < kTileCount; ++i) {
            const QImage tile = boardTile(i, s);
            QCOMPARE(tile.width(), int(std::ceil(kTileSize * s)));
            if (s == 1.0) {
                QCOMPARE(tile, boardTile(i));
                continue;
            }
            if (i == kTileBeyond || i == kTileCrossed) continue;
            // Not the art enlarged pixel by pixel: at 2x that would be the same picture.
            const QImage enlarged = boardTile(i).scaled(tile.size(), Qt::IgnoreAspectRatio, Qt::FastTransformation);
            int differ = 0;
            for (int y = 0; y < tile.height(); ++y)
                for (int x = 0; x < tile.width(); ++x) differ += tile.pixel(x, y) != enlarged.pixel(x, y);
            QVERIFY2(differ > 10, qPrintable(QStringLiteral("tile %1: %2 pixels").arg(i).arg(differ)));
        }
    }
};

PIPKORN_TEST_CLASS(ScaleTest)
#include "scale_test.moc"
