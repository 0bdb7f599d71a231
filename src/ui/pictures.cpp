// Our own pictures: the 32 board tiles and the wallpaper (the menu icons and tool-bar pictures are
// in menu_icons.cpp).
#include "ui/pictures.h"

#include <QGuiApplication>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <map>
#include <utility>
#include <vector>

#include "ui/theme.h"

namespace pipkorn::ui {

namespace {

// 12 x 18 figures with strokes two pixels wide; 9 is 6 turned half round.
constexpr const char* kDigits[10][kDigitHeight] = {
    {"...######...", "..########..", ".###....###.", ".##......##.", "##........##", "##........##",
     "##........##", "##........##", "##........##", "##........##", "##........##", "##........##",
     "##........##", "##........##", ".##......##.", ".###....###.", "..########..", "...######..."},
    {"......##....", ".....###....", "....####....", "...##.##....", "..##..##....", "......##....",
     "......##....", "......##....", "......##....", "......##....", "......##....", "......##....",
     "......##....", "......##....", "......##....", "......##....", "...########.", "...########."},
    {"..#######...", ".#########..", "###.....###.", "##.......##.", ".........##.", ".........##.",
     "........###.", ".......###..", "......###...", ".....###....", "....###.....", "...###......",
     "..###.......", ".###........", "###.........", "##..........", "###########.", "###########."},
    {"..#######...", ".#########..", "###.....###.", "##.......##.", ".........##.", ".........##.",
     "........###.", "....######..", "....#####...", "........###.", ".........##.", ".........##.",
     ".........##.", ".........##.", "##.......##.", "###.....###.", ".#########..", "..#######..."},
    {"........##..", ".......###..", "......####..", ".....##.##..", "....##..##..", "...##...##..",
     "..##....##..", ".##.....##..", "##......##..", "##......##..", "############", "############",
     "........##..", "........##..", "........##..", "........##..", "........##..", "........##.."},
    {".##########.", ".##########.", ".##.........", ".##.........", ".##.........", ".##.........",
     ".########...", ".#########..", "........###.", ".........##.", ".........##.", ".........##.",
     ".........##.", ".........##.", "##.......##.", "###.....###.", ".#########..", "..#######..."},
    {"...######...", "..########..", ".###....###.", ".##......##.", "##..........", "##..........",
     "##..........", "##.######...", "##########..", "###.....###.", "##.......##.", "##.......##.",
     "##.......##.", "##.......##.", "##.......##.", ".###....###.", "..########..", "...######..."},
    {"############", "############", "..........##", ".........##.", ".........##.", "........##..",
     "........##..", ".......##...", ".......##...", "......##....", "......##....", ".....##.....",
     ".....##.....", ".....##.....", "....##......", "....##......", "....##......", "....##......"},
    {"..########..", ".##########.", "###......###", "##........##", "##........##", "##........##",
     "###......###", ".##########.", "..########..", ".###....###.", "##........##", "##........##",
     "##........##", "##........##", "##........##", "###......###", ".##########.", "..########.."},
    {},
};

// A digit as the contrast skin draws it: a pixel wider by nearest pixels and a pixel bolder to the
// right, so its strokes are three pixels wide; the thick frame leaves no room to make it taller.
constexpr int kLargeDigitWidth = 13;
constexpr int kLargeDigitHeight = kDigitHeight;
constexpr int kLargeDigitLeft = 5;

bool largeDigitPixel(int digit, int x, int y) {
    auto at = [digit](int lx, int ly) {
        return lx >= 0 && lx < kLargeDigitWidth && digitPixel(digit, lx * kDigitWidth / kLargeDigitWidth, ly * kDigitHeight / kLargeDigitHeight);
    };
    return at(x, y) || at(x - 1, y);
}

// A tile `side` pixels square as every size begins it: the board's colour past the end, else
// the frame's, with the field and ink colours of the tile's row (or of the dash).
struct TileStart {
    QImage tile;
    bool done;  // nothing more to draw: the tile past the end
    bool dash;
    theme::TileColours colours;
};

TileStart startTile(const theme::Skin& skin, int index, int side) {
    QImage tile(side, side, QImage::Format_RGB32);
    if (index == kTileBeyond) {
        tile.fill(skin.board);
        return {tile, true, false, {}};
    }
    tile.fill(skin.tileFrame);
    const bool dash = index == kTileCrossed;
    const theme::TileColours rows[3] = {skin.plain, skin.selected, skin.hinted};
    return {tile, false, dash, dash ? skin.dash : rows[index / 10]};
}

QImage makeTile(const theme::Skin& skin, int index) {
    auto [tile, done, dash, colours] = startTile(skin, index, kTileSize);
    if (done) return tile;
    // The field between the frame lines: the top and left frame is the skin's width; the bottom
    // and right one is always two pixels, and the next cell's top and left frame joins it.
    const int first = skin.tileFrameWidth, last = kTileSize - 3;
    for (int y = first; y <= last; ++y)
        for (int x = first; x <= last; ++x) tile.setPixel(x, y, colours.field);
    if (dash) {
        for (int y = 10; y <= 12; ++y)
            for (int x = 3; x <= 19; ++x) tile.setPixel(x, y, colours.ink);
        return tile;
    }
    const int digit = index % 10;
    if (skin.largeDigits) {
        for (int y = 0; y < kLargeDigitHeight; ++y)
            for (int x = 0; x <= kLargeDigitWidth; ++x)
                if (largeDigitPixel(digit, x, y)) tile.setPixel(kLargeDigitLeft + x, first + 1 + y, colours.ink);
        return tile;
    }
    for (int y = 0; y < kDigitHeight; ++y)
        for (int x = 0; x < kDigitWidth; ++x)
            if (digitPixel(digit, x, y)) tile.setPixel(kDigitLeft + x, kDigitTop + y, colours.ink);
    return tile;
}

// ---- the tiles at a scale above 1 ----
//
// Above 1x the digits are not the pixel art enlarged (blocky at 2x, uneven strokes at 1.5x) but
// its strokes: each figure below traces the centre lines of the 1x art's two-pixel strokes, in
// the art's own 12 x 18 grid, and is drawn with one pen as wide as two art pixels at the scale,
// rounded to whole device pixels. Straight strokes are placed on the device grid (a centre on a
// pixel's middle for an odd width, on a pixel's edge for an even one), so each has the same width
// in every cell and no blurred edge; curves and slants are smoothed. The shapes stay those of the
// art: the same proportions, the flat-sided 0, the hooked 1, the open 4, the slanted 7.

// Device coordinates of the art's grid at one scale: x and y of a stroke's centre line (put on
// the device grid) and of a stroke's end (on a pixel edge).
class DigitGrid {
public:
    DigitGrid(qreal originX, qreal originY, qreal unitX, qreal unitY, int pen)
        : ox_(originX), oy_(originY), ux_(unitX), uy_(unitY), pen_(pen) {}

    qreal x(qreal v) const { return centre(ox_ + v * ux_); }
    qreal y(qreal v) const { return centre(oy_ + v * uy_); }
    qreal endX(qreal v) const { return std::round(ox_ + v * ux_); }
    qreal endY(qreal v) const { return std::round(oy_ + v * uy_); }
    QPointF at(qreal vx, qreal vy) const { return {x(vx), y(vy)}; }
    int pen() const { return pen_; }

private:
    qreal centre(qreal v) const { return pen_ % 2 ? std::floor(v) + 0.5 : std::round(v); }
    qreal ox_, oy_, ux_, uy_;
    int pen_;
};

// A quarter of an ellipse from the current point to `to`, leaving it vertically or horizontally.
void quarter(QPainterPath& path, QPointF to, bool leaveVertically) {
    constexpr qreal k = 0.5523;  // a circle's quarter by one cubic
    const QPointF from = path.currentPosition();
    const QPointF c1 = leaveVertically ? QPointF(from.x(), from.y() + k * (to.y() - from.y()))
                                       : QPointF(from.x() + k * (to.x() - from.x()), from.y());
    const QPointF c2 = leaveVertically ? QPointF(to.x() - k * (to.x() - from.x()), to.y())
                                       : QPointF(to.x(), to.y() - k * (to.y() - from.y()));
    path.cubicTo(c1, c2, to);
}

// A closed loop with straight sides and quarter-ellipse corners, on centre lines left..right,
// top..bottom, the corners `rx` by `ry` art pixels.
void loop(QPainterPath& path, const DigitGrid& g, qreal left, qreal top, qreal right, qreal bottom, qreal rx, qreal ry) {
    path.moveTo(g.at(left, top + ry));
    path.lineTo(g.at(left, bottom - ry));
    quarter(path, g.at(left + rx, bottom), true);
    path.lineTo(g.at(right - rx, bottom));
    quarter(path, g.at(right, bottom - ry), false);
    path.lineTo(g.at(right, top + ry));
    quarter(path, g.at(right - rx, top), true);
    path.lineTo(g.at(left + rx, top));
    quarter(path, g.at(left, top + ry), false);
    path.closeSubpath();
}

// The hook over 2 and 3 (art rows 0 to 4): from the left end over the top to the right side.
void topHook(QPainterPath& p, const DigitGrid& g) {
    p.moveTo(g.x(1), g.endY(4));
    quarter(p, g.at(4, 1), true);
    p.lineTo(g.at(7, 1));
    quarter(p, g.at(10, 4), false);
}

// The bowl under 3 and 5: from the current point, which runs right, down the right side and
// round the bottom to the hook's end at the left.
void lowerBowl(QPainterPath& p, const DigitGrid& g, qreal rightFrom) {
    quarter(p, g.at(10, rightFrom), false);
    p.lineTo(g.at(10, 13.5));
    quarter(p, g.at(6.5, 17), true);
    p.lineTo(g.at(4.5, 17));
    quarter(p, QPointF(g.x(1), g.endY(14)), false);
}

// The centre lines of one digit. Points are in the art's grid: a stroke on pixel columns c and
// c + 1 has its centre at c + 1.
QPainterPath digitStrokes(int digit, const DigitGrid& g) {
    QPainterPath p;
    switch (digit) {
    case 0: loop(p, g, 1, 1, 11, 17, 3.5, 3.5); break;
    case 1:
        p.moveTo(g.x(7), g.endY(0));
        p.lineTo(g.x(7), g.y(17));
        p.moveTo(g.at(2.5, 5));
        p.lineTo(g.at(7, 0.5));
        p.moveTo(g.endX(3), g.y(17));
        p.lineTo(g.endX(11), g.y(17));
        break;
    case 2:
        topHook(p, g);
        p.lineTo(g.at(10, 5.5));
        p.quadTo(g.at(10, 6.4), g.at(9, 7));
        p.lineTo(g.at(1.5, 14.5));
        p.lineTo(g.at(1, 16.5));
        p.moveTo(g.endX(0), g.y(17));
        p.lineTo(g.endX(11), g.y(17));
        break;
    case 3:
        topHook(p, g);
        p.lineTo(g.at(10, 5));
        quarter(p, g.at(7.5, 8), true);
        p.lineTo(g.endX(4), g.y(8));
        p.moveTo(g.at(7.5, 8));
        lowerBowl(p, g, 11);
        break;
    case 4:
        p.moveTo(g.x(9), g.endY(0));
        p.lineTo(g.x(9), g.endY(18));
        p.moveTo(g.at(9, 0.5));
        p.lineTo(g.at(1, 8.5));
        p.lineTo(g.at(1, 11));
        p.moveTo(g.endX(0), g.y(11));
        p.lineTo(g.endX(12), g.y(11));
        break;
    case 5:
        p.moveTo(g.endX(11), g.y(1));
        p.lineTo(g.endX(1), g.y(1));
        p.moveTo(g.x(2), g.endY(0));
        p.lineTo(g.x(2), g.y(7));
        p.lineTo(g.at(6.5, 7));
        lowerBowl(p, g, 10.5);
        break;
    case 6:
    case 9: {
        QPainterPath six;
        six.moveTo(g.x(10), g.endY(4));
        quarter(six, g.at(6.5, 1), true);
        six.lineTo(g.at(4.5, 1));
        quarter(six, g.at(1, 4.5), false);
        six.lineTo(g.at(1, 13.5));
        quarter(six, g.at(4.5, 17), true);
        six.lineTo(g.at(6.5, 17));
        quarter(six, g.at(10, 13.5), false);
        six.lineTo(g.at(10, 11.5));
        quarter(six, g.at(6.5, 8), true);
        six.lineTo(g.at(4.5, 8));
        quarter(six, g.at(1, 11.5), false);
        if (digit == 6) return six;
        // 9 is 6 turned half round about the figure's centre, as in the art.
        const QPointF centre = (QPointF(g.endX(0), g.endY(0)) + QPointF(g.endX(12), g.endY(18))) / 2;
        QTransform turn;
        turn.translate(centre.x(), centre.y());
        turn.rotate(180);
        turn.translate(-centre.x(), -centre.y());
        return turn.map(six);
    }
    case 7:
        p.moveTo(g.endX(0), g.y(1));
        p.lineTo(g.endX(12), g.y(1));
        p.moveTo(g.at(11.2, 1.5));
        p.lineTo(g.at(5, 14));
        p.lineTo(g.x(5), g.endY(18));
        break;
    case 8:
        loop(p, g, 1, 1, 11, 8, 2.5, 2.5);
        loop(p, g, 1, 8, 11, 17, 3, 3);
        break;
    default: break;
    }
    return p;
}

// A digit's stroke at a scale, two art pixels, and the contrast skin's step to the right for its
// second drawing, one art pixel: each whole device pixels.
int scaledStrokeWidth(qreal scale) { return std::max(1, int(std::lround(2 * scale))); }
int scaledBoldShift(qreal scale) { return std::max(1, int(std::lround(scale))); }

QImage makeScaledTile(const theme::Skin& skin, int index, qreal scale) {
    auto [tile, done, dash, colours] = startTile(skin, index, int(std::ceil(kTileSize * scale)));
    if (done) return tile;
    // The frame as at 1x, each line whole device pixels wide: the top and left line the skin's
    // width, the bottom and right one two pixels from where the cell's 22 end.
    const int frame = std::max(1, int(std::lround(skin.tileFrameWidth * scale)));
    const int fieldEnd = int(std::ceil((kTileSize - 2) * scale));
    QPainter p(&tile);
    p.fillRect(QRect(frame, frame, fieldEnd - frame, fieldEnd - frame), QColor::fromRgb(colours.field));
    if (dash) {
        const int top = int(std::lround(10 * scale));
        p.fillRect(QRect(QPoint(int(std::lround(3 * scale)), top),
                         QPoint(int(std::lround(20 * scale)) - 1, top + int(std::lround(3 * scale)) - 1)),
                   QColor::fromRgb(colours.ink));
        return tile;
    }
    // The contrast skin's digits are a pixel wider and, as at 1x, drawn twice a pixel apart, so
    // their upright strokes are three pixels wide and the level ones two high.
    const bool large = skin.largeDigits;
    const qreal left = large ? kLargeDigitLeft : kDigitLeft;
    const qreal top = large ? skin.tileFrameWidth + 1 : kDigitTop;
    const qreal unitX = scale * (large ? qreal(kLargeDigitWidth) / kDigitWidth : 1.0);
    const int pen = scaledStrokeWidth(scale);
    const DigitGrid grid(std::round(left * scale), std::round(top * scale), unitX, scale, pen);
    const QPainterPath strokes = digitStrokes(index % 10, grid);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor::fromRgb(colours.ink), pen, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin));
    p.setBrush(Qt::NoBrush);
    p.drawPath(strokes);
    if (large) p.drawPath(strokes.translated(scaledBoldShift(scale), 0));
    return tile;
}

// ---- background texture: tileable value noise in shades of beige paper ----

// A coordinate along one axis in lattice units: its cell and the smoothed fraction within it.
struct LatticeStep {
    int cell;
    float frac;
};

class Lattice {
public:
    Lattice(int period, std::uint32_t seed) : period_(period), values_(std::size_t(period) * period) {
        std::uint32_t state = seed;
        for (float& v : values_) {
            state = state * 1664525u + 1013904223u;  // a plain LCG keeps the picture the same everywhere
            v = float(state >> 8) / float(1u << 24);
        }
    }

    int period() const { return period_; }

    static LatticeStep step(float t) {
        const int i = int(std::floor(t));
        return {i, smooth(t - i)};
    }

    // The values along lattice row `y` and the next at every column step of `x`, interpolated
    // across: the value at (x, y) is then top + (bottom - top) * y.frac.
    void rows(const LatticeStep* x, int count, int y, float* top, float* bottom) const {
        for (int i = 0; i < count; ++i) {
            const int x0 = x[i].cell;
            const float fx = x[i].frac;
            const float a = cell(x0, y), b = cell(x0 + 1, y), c = cell(x0, y + 1), d = cell(x0 + 1, y + 1);
            top[i] = a + (b - a) * fx;
            bottom[i] = c + (d - c) * fx;
        }
    }

private:
    static float smooth(float t) { return t * t * (3 - 2 * t); }
    float cell(int x, int y) const {
        // A power-of-two period wraps with a mask: the divisions were most of the texture's cost.
        if (mask_ >= 0) {
            x &= mask_;
            y &= mask_;
        } else {
            x = ((x % period_) + period_) % period_;
            y = ((y % period_) + period_) % period_;
        }
        return values_[std::size_t(y) * period_ + x];
    }

    int period_;
    int mask_ = (period_ & (period_ - 1)) == 0 ? period_ - 1 : -1;
    std::vector<float> values_;
};

// round(v) for 0 <= v, halves away from zero as std::lround, without the library call: the
// fraction v - trunc(v) is exact in float.
int roundUp(float v) {
    const int whole = int(v);
    return v - float(whole) >= 0.5f ? whole + 1 : whole;
}

// The texture `n` device pixels square: 128 at 1x; at a scale the same noise sampled finer, so
// that it still tiles every 128 logical pixels and shows no enlarged pixels.
QImage makeTexture(const theme::Skin& skin, int n) {
    // Periods divide the size, so every octave wraps exactly at the picture's edge.
    constexpr int kOctaves = 5;
    const Lattice octave[kOctaves] = {{4, 11}, {8, 23}, {16, 37}, {64, 41}, {128, 53}};
    constexpr float weight[kOctaves] = {0.40f, 0.25f, 0.15f, 0.12f, 0.08f};
    const auto row = [n] { return std::vector<float>(std::size_t(n)); };
    // Each octave's cell and fraction for every row and column, worked out once: the same for x and y.
    std::array<std::vector<LatticeStep>, kOctaves> steps;
    for (int k = 0; k < kOctaves; ++k) {
        steps[k].resize(std::size_t(n));
        for (int i = 0; i < n; ++i) steps[k][i] = Lattice::step(float(i) / n * octave[k].period());
    }
    // Light paper and dark clouds, red, green and blue.
    const int light[3] = {qRed(skin.paperLight), qGreen(skin.paperLight), qBlue(skin.paperLight)};
    const int dark[3] = {qRed(skin.paperDark), qGreen(skin.paperDark), qBlue(skin.paperDark)};
    // Each octave's two interpolated lattice rows around the picture's row, made again only when
    // the row crosses into the next lattice cell.
    std::array<std::vector<float>, kOctaves> top, bottom;
    for (int k = 0; k < kOctaves; ++k) {
        top[k] = row();
        bottom[k] = row();
    }
    std::array<int, kOctaves> rowCell;
    rowCell.fill(-1);
    std::vector<float> t = row();
    QImage image(n, n, QImage::Format_RGB32);
    for (int y = 0; y < n; ++y) {
        for (int k = 0; k < kOctaves; ++k)
            if (steps[k][y].cell != rowCell[k]) {
                rowCell[k] = steps[k][y].cell;
                octave[k].rows(steps[k].data(), n, rowCell[k], top[k].data(), bottom[k].data());
            }
        // Octave by octave along the row, in the order of the sum, so the loops run over plain arrays.
        std::fill(t.begin(), t.end(), 0.0f);
        for (int k = 0; k < kOctaves; ++k) {
            const float fy = steps[k][y].frac, w = weight[k];
            const float* up = top[k].data();
            const float* down = bottom[k].data();
            for (int x = 0; x < n; ++x) t[x] += w * (up[x] + (down[x] - up[x]) * fy);
        }
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < n; ++x) {
            // Mostly light paper with darker clouds.
            float v = std::clamp((t[x] - 0.30f) / 0.55f, 0.0f, 1.0f);
            v = v * v;
            auto mix = [v](int a, int b) { return roundUp(a + (b - a) * v); };
            line[x] = qRgb(mix(light[0], dark[0]), mix(light[1], dark[1]), mix(light[2], dark[2]));
        }
    }
    return image;
}

// The current skin's tiles, made once a skin on first use.
const std::array<QImage, kTileCount>& tiles() {
    static std::array<std::array<QImage, kTileCount>, theme::kSkinCount> made;
    const theme::Skin& skin = theme::skin();
    std::array<QImage, kTileCount>& all = made[std::size_t(skin.id)];
    if (all[0].isNull())
        for (int i = 0; i < kTileCount; ++i) all[std::size_t(i)] = makeTile(skin, i);
    return all;
}

// The tiles of the current skin at a scale above 1, made once a skin and scale on first use.
const std::array<QImage, kTileCount>& scaledTiles(qreal scale) {
    struct Made {
        theme::SkinId skin;
        qreal scale;
        std::array<QImage, kTileCount> tiles;
    };
    static std::vector<Made> made;
    const theme::Skin& skin = theme::skin();
    for (const Made& m : made)
        if (m.skin == skin.id && qFuzzyCompare(m.scale, scale)) return m.tiles;
    Made m{skin.id, scale, {}};
    for (int i = 0; i < kTileCount; ++i) m.tiles[std::size_t(i)] = makeScaledTile(skin, i, scale);
    made.push_back(std::move(m));
    return made.back().tiles;
}

}  // namespace

bool digitPixel(int digit, int x, int y) {
    if (digit < 0 || digit > 9 || x < 0 || y < 0 || x >= kDigitWidth || y >= kDigitHeight) return false;
    if (digit == 9) return digitPixel(6, kDigitWidth - 1 - x, kDigitHeight - 1 - y);
    return kDigits[digit][y][x] == '#';
}

QImage boardTile(int index, qreal scale) {
    if (index < 0 || index >= kTileCount) return {};
    // The 1x tiles are the pixel art itself; a scale under 1 has no pictures of its own.
    if (scale <= 1.0 + 1e-6) return tiles()[std::size_t(index)];
    return scaledTiles(scale)[std::size_t(index)];
}

QImage scaledCanvas(QSize logical, qreal scale, QImage::Format format) {
    scale = std::max<qreal>(1.0, scale);
    QImage image(QSize(int(std::ceil(logical.width() * scale)), int(std::ceil(logical.height() * scale))), format);
    image.setDevicePixelRatio(scale);
    return image;
}

QImage backgroundTextureImage(qreal scale) {
    // Made once a skin and scale; a scale is a whole number of device pixels per 128.
    const int side = std::max(kTextureSize, int(std::lround(kTextureSize * scale)));
    static std::map<std::pair<theme::SkinId, int>, QImage> made;
    const theme::Skin& skin = theme::skin();
    QImage& texture = made[{skin.id, side}];
    if (texture.isNull()) {
        texture = makeTexture(skin, side);
        texture.setDevicePixelRatio(qreal(side) / kTextureSize);
    }
    return texture;
}

QPixmap backgroundTexture(qreal scale) {
    if (scale <= 0) scale = qGuiApp ? qGuiApp->devicePixelRatio() : 1.0;
    return QPixmap::fromImage(backgroundTextureImage(scale));
}

}  // namespace pipkorn::ui
