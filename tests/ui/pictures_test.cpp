// The board tiles checked pixel by pixel against their layout; the icons and the texture by shape.
#include <QSet>
#include <QTest>

#include "support/test_classes.h"
#include "ui/pictures.h"
#include "ui/theme.h"

using namespace pipkorn::ui;

using namespace pipkorn;

namespace {

// Reads the drawn pictures back pixel by pixel. Board tiles are held to an exact layout, while
// menu icons, tool bar pictures and the background texture are held to sizes, opacity, colour
// ranges and distinctness. The constants and helpers at the top describe what a digit tile should
// look like, and inkOf reduces a tile to a set of coordinates so that figures in different colours
// can be compared. The tests share no changing state, so their order does not matter.
struct RowColours {
    QRgb field;
    QRgb ink;
};
// Indexed by the tens of the tile number: tile 17 takes row 1, black ink on green. The leading FF
// is full alpha, which pixel() reports for an opaque image, so the values compare directly.
constexpr RowColours kRows[3] = {{0xFFFFFF80, 0xFF000000}, {0xFF00FF00, 0xFF000000}, {0xFFFF0000, 0xFFFFFF00}};

// The frame is one pixel wide at the left and top but two at the right and bottom (22 and 23),
// which leaves a field of 21 by 21 pixels at coordinates 1 to 21.
bool onFrame(int x, int y) { return x == 0 || y == 0 || x >= 22 || y >= 22; }

// Ink of a digit tile as a set of field coordinates.
QSet<QPair<int, int>> inkOf(const QImage& tile, QRgb ink) {
    QSet<QPair<int, int>> set;
    // Stays inside the frame, so a frame pixel can never count as ink, whatever colour the theme
    // gives it.
    for (int y = 1; y <= 21; ++y)
        for (int x = 1; x <= 21; ++x)
            if (tile.pixel(x, y) == ink) set.insert({x, y});
    return set;
}

}  // namespace

class PicturesTest : public QObject {
    Q_OBJECT

private slots:
    void digitTilesFollowTheLayout() {
        for (int index = 0; index < 30; ++index) {
            const QImage tile = boardTile(index);
            const RowColours colours = kRows[index / 10];
            // Checked before the loops, which read up to pixel 23 in both directions; a failed
            // comparison leaves the test here.
            QCOMPARE(tile.size(), QSize(24, 24));
            int ink = 0;
            for (int y = 0; y < 24; ++y) {
                for (int x = 0; x < 24; ++x) {
                    const QRgb pixel = tile.pixel(x, y);
                    // The frame is tested first, so what remains must be exactly the ink or the
                    // field colour of the row. A blended edge pixel would match neither and fail.
                    if (onFrame(x, y)) {
                        QVERIFY2(pixel == pipkorn::ui::theme::classic().tileFrame, qPrintable(QString("tile %1 frame at %2,%3").arg(index).arg(x).arg(y)));
                    } else if (pixel == colours.ink) {
                        ++ink;
                        QVERIFY2(y >= 2 && y <= 19, qPrintable(QString("tile %1 ink at y %2").arg(index).arg(y)));
                    } else {
                        QVERIFY2(pixel == colours.field, qPrintable(QString("tile %1 stray colour at %2,%3").arg(index).arg(x).arg(y)));
                    }
                }
            }
            // A tile filled with nothing but its field colour would pass each check above, so the
            // figure needs a minimum of ink.
            QVERIFY2(ink > 20, qPrintable(QString("tile %1 has almost no figure").arg(index)));
        }
    }

    void digitFiguresAreEighteenHighWithTwoPixelStrokes() {
        int widest = 0;
        for (int digit = 0; digit < 10; ++digit) {
            const auto ink = inkOf(boardTile(digit), 0xFF000000);
            // Start values outside the field, so the first ink pixel replaces all four. With no
            // ink at all, top stays 99 and the comparison with 2 fails.
            int top = 99, bottom = -1, left = 99, right = -1;
            for (const auto& [x, y] : ink) {
                top = std::min(top, y), bottom = std::max(bottom, y);
                left = std::min(left, x), right = std::max(right, x);
                // No hairlines: steep strokes are two pixels wide, and a pixel inside a level run
                // of three or more has ink above or below it.
                const bool across = ink.contains({x - 1, y}) || ink.contains({x + 1, y});
                const bool upDown = ink.contains({x, y - 1}) || ink.contains({x, y + 1});
                // In a run at x 5, 6 and 7, only pixel 6 has ink on both sides and so needs ink
                // above or below as well. Pixels 5 and 7 pass with one neighbour beside them, as
                // do both pixels of a two-wide stroke.
                const bool levelRun = ink.contains({x - 1, y}) && ink.contains({x + 1, y});
                QVERIFY2(across && (!levelRun || upDown),
                         qPrintable(QString("digit %1 thin at %2,%3").arg(digit).arg(x).arg(y)));
            }
            // Rows 2 to 19 inclusive make the eighteen rows of height.
            QCOMPARE(top, 2);
            QCOMPARE(bottom, 19);
            widest = std::max(widest, right - left + 1);
            QVERIFY(right - left + 1 <= 14);
        }
        // Narrow digits are allowed, so the lower limit applies only to the widest of the ten; the
        // upper limit of 14 applies to each.
        QVERIFY(widest >= 12);
    }

    // Ink is looked up in each row's own colour and compared as coordinates, so only the shape
    // counts: tiles 4, 14 and 24 must give the same set.
    void theThreeDigitRowsShareTheirShapes() {
        QSet<QString> distinct;
        for (int digit = 0; digit < 10; ++digit) {
            const auto plain = inkOf(boardTile(digit), kRows[0].ink);
            QCOMPARE(inkOf(boardTile(10 + digit), kRows[1].ink), plain);
            QCOMPARE(inkOf(boardTile(20 + digit), kRows[2].ink), plain);
            // The shape is written out in a fixed scan order, since a QSet has no dependable order
            // of its own. Equal shapes give equal keys, so two digits drawn alike would leave
            // fewer than ten entries.
            QString key;
            for (int y = 2; y <= 19; ++y)
                for (int x = 1; x <= 21; ++x) key += plain.contains({x, y}) ? '#' : '.';
            distinct.insert(key);
        }
        QCOMPARE(distinct.size(), 10);
    }

    void crossedOutTileIsTheDash() {
        const QImage tile = boardTile(kTileCrossed);
        for (int y = 0; y < 24; ++y) {
            for (int x = 0; x < 24; ++x) {
                // The dash is 17 pixels wide and 3 high, centred in the field: two free columns on
                // either side, nine free rows above and below.
                QRgb expected = 0xFFFFFF80;
                if (onFrame(x, y)) expected = pipkorn::ui::theme::classic().tileFrame;
                else if (x >= 3 && x <= 19 && y >= 10 && y <= 12) expected = 0xFF808040;
                QVERIFY2(tile.pixel(x, y) == expected, qPrintable(QString("dash tile at %1,%2").arg(x).arg(y)));
            }
        }
    }

    void beyondTheEndTileIsAllGreen() {
        const QImage tile = boardTile(kTileBeyond);
        QCOMPARE(tile.size(), QSize(24, 24));
        // Frame positions are included: this tile has no border of its own.
        for (int y = 0; y < 24; ++y)
            for (int x = 0; x < 24; ++x) QCOMPARE(tile.pixel(x, y), QRgb(0xFF008000));
    }

    void tilesAreOpaqueSharedAndBounded() {
        for (int index = 0; index < kTileCount; ++index) {
            QVERIFY(!boardTile(index).hasAlphaChannel());
            // Equal cache keys mean that both calls returned the same image data, not two
            // separately drawn copies.
            QCOMPARE(boardTile(index).cacheKey(), boardTile(index).cacheKey());
        }
        // One below the first index and one past the last must both give a null image.
        QVERIFY(boardTile(-1).isNull());
        QVERIFY(boardTile(kTileCount).isNull());
    }

    void menuIconsAreDistinctDrawings() {
        QSet<QByteArray> distinct;
        for (int index = 0; index < kMenuIconCount; ++index) {
            const QIcon icon = menuIcon(index);
            QVERIFY2(!icon.isNull(), qPrintable(QString("icon %1").arg(index)));
            // One common format makes the pixels comparable byte for byte, both with the drawing
            // and between icons.
            const QImage image = icon.pixmap(16, 16).toImage().convertToFormat(QImage::Format_ARGB32);
            QCOMPARE(image.size(), QSize(16, 16));
            // Drawn on demand, the icon still shows exactly the drawing.
            QCOMPARE(image, menuIconImage(index).convertToFormat(QImage::Format_ARGB32));
            int opaque = 0;
            for (int y = 0; y < 16; ++y)
                for (int x = 0; x < 16; ++x) opaque += qAlpha(image.pixel(x, y)) == 255;
            // Something is drawn, and the corners of the square stay see-through somewhere.
            QVERIFY2(opaque >= 20 && opaque < 256, qPrintable(QString("icon %1 opaque %2").arg(index).arg(opaque)));
            // The byte array copies the pixels, so the entry outlives the image. At four bytes a
            // pixel, 16 by 16 gives 1024 bytes without row padding.
            distinct.insert(QByteArray(reinterpret_cast<const char*>(image.constBits()), int(image.sizeInBytes())));
        }
        QCOMPARE(distinct.size(), kMenuIconCount);
        QVERIFY(menuIcon(kMenuIconCount).isNull());
    }

    void toolBarPicturesHaveTheirSizes() {
        const QList<QPair<int, int>> sizes = {{IconNew, 16}, {IconOpen, 16}, {IconSave, 14}, {IconAdd, 15},
                                              {IconUndo, 15}, {IconHint, 16}, {IconAuto, 16}, {IconWinners, 16},
                                              {IconSettings, 16}, {IconHelp, 16}, {IconAbout, 16}};
        for (const auto& [index, size] : sizes) {
            const QPixmap picture = toolBarPicture(index);
            QCOMPARE(picture.size(), QSize(size, size));
            // The reported size is checked apart from the picture, so the two cannot drift from
            // each other.
            QCOMPARE(toolBarPictureSize(index), size);
        }
    }

    void textureIsBeigeAndTilesWithoutSeams() {
        const QImage texture = backgroundTextureImage();
        QCOMPARE(texture.size(), QSize(kTextureSize, kTextureSize));
        QVERIFY(!texture.hasAlphaChannel());
        double inner = 0, seam = 0;
        for (int y = 0; y < kTextureSize; ++y) {
            for (int x = 0; x < kTextureSize; ++x) {
                const QColor c = texture.pixelColor(x, y);
                QVERIFY(c.red() >= 0xB6 && c.red() <= 0xDD);
                QVERIFY(c.green() >= 0x84 && c.green() <= 0xC2);
                QVERIFY(c.blue() >= 0x66 && c.blue() <= 0xAE);
            }
            // The step across the tile's edge is no bigger than an ordinary step inside it.
            for (int x = 0; x + 1 < kTextureSize; ++x)
                inner += std::abs(qRed(texture.pixel(x, y)) - qRed(texture.pixel(x + 1, y)));
            // Steps from the last column back to the first, as when two copies lie side by side.
            seam += std::abs(qRed(texture.pixel(kTextureSize - 1, y)) - qRed(texture.pixel(0, y)));
        }
        // Turns the sum over all inner steps into the sum for one average column step, on the same
        // scale as seam. With an average step of one level per row, inner equals kTextureSize and
        // seam may reach three times that.
        inner /= kTextureSize - 1;
        QVERIFY2(seam <= 2 * inner + kTextureSize, qPrintable(QString("seam %1 vs inner %2").arg(seam).arg(inner)));
        // The threshold 0xCC lies inside the red range allowed above, so a texture of one flat
        // colour fails.
        int light = 0, dark = 0;
        for (int y = 0; y < kTextureSize; ++y)
            for (int x = 0; x < kTextureSize; ++x) (qRed(texture.pixel(x, y)) > 0xCC ? light : dark)++;
        QVERIFY(light > 0 && dark > 0);
    }
};

PIPKORN_TEST_CLASS(PicturesTest)
#include "pictures_test.moc"
