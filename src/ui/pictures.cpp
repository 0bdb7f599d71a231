// Our own pictures: the 32 board tiles and the wallpaper (the menu icons and tool-bar pictures are
// in menu_icons.cpp).
#include "ui/pictures.h"

#include <QPainter>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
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

QImage makeTile(const theme::Skin& skin, int index) {
    QImage tile(kTileSize, kTileSize, QImage::Format_RGB32);
    if (index == kTileBeyond) {
        tile.fill(skin.board);
        return tile;
    }
    tile.fill(skin.tileFrame);
    const bool dash = index == kTileCrossed;
    const theme::TileColours rows[3] = {skin.plain, skin.selected, skin.hinted};
    const theme::TileColours colours = dash ? skin.dash : rows[index / 10];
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

QImage makeTexture(const theme::Skin& skin) {
    constexpr int n = kTextureSize;
    // Periods divide the size, so every octave wraps exactly at the picture's edge.
    constexpr int kOctaves = 5;
    const Lattice octave[kOctaves] = {{4, 11}, {8, 23}, {16, 37}, {64, 41}, {128, 53}};
    constexpr float weight[kOctaves] = {0.40f, 0.25f, 0.15f, 0.12f, 0.08f};
    // Each octave's cell and fraction for every row and column, worked out once: the same for x and y.
    std::array<std::array<LatticeStep, n>, kOctaves> steps;
    for (int k = 0; k < kOctaves; ++k)
        for (int i = 0; i < n; ++i) steps[k][i] = Lattice::step(float(i) / n * octave[k].period());
    // Light paper and dark clouds, red, green and blue.
    const int light[3] = {qRed(skin.paperLight), qGreen(skin.paperLight), qBlue(skin.paperLight)};
    const int dark[3] = {qRed(skin.paperDark), qGreen(skin.paperDark), qBlue(skin.paperDark)};
    // Each octave's two interpolated lattice rows around the picture's row, made again only when
    // the row crosses into the next lattice cell.
    std::array<std::array<float, n>, kOctaves> top, bottom;
    std::array<int, kOctaves> rowCell;
    rowCell.fill(-1);
    QImage image(n, n, QImage::Format_RGB32);
    for (int y = 0; y < n; ++y) {
        for (int k = 0; k < kOctaves; ++k)
            if (steps[k][y].cell != rowCell[k]) {
                rowCell[k] = steps[k][y].cell;
                octave[k].rows(steps[k].data(), n, rowCell[k], top[k].data(), bottom[k].data());
            }
        // Octave by octave along the row, in the order of the sum, so the loops run over plain arrays.
        std::array<float, n> t{};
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

}  // namespace

bool digitPixel(int digit, int x, int y) {
    if (digit < 0 || digit > 9 || x < 0 || y < 0 || x >= kDigitWidth || y >= kDigitHeight) return false;
    if (digit == 9) return digitPixel(6, kDigitWidth - 1 - x, kDigitHeight - 1 - y);
    return kDigits[digit][y][x] == '#';
}

QImage boardTile(int index) {
    if (index < 0 || index >= kTileCount) return {};
    return tiles()[std::size_t(index)];
}

QImage backgroundTextureImage() {
    static std::array<QImage, theme::kSkinCount> made;
    const theme::Skin& skin = theme::skin();
    QImage& texture = made[std::size_t(skin.id)];
    if (texture.isNull()) texture = makeTexture(skin);
    return texture;
}

QPixmap backgroundTexture() { return QPixmap::fromImage(backgroundTextureImage()); }

}  // namespace pipkorn::ui
