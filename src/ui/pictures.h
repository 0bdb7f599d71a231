// Our own pictures: the 32 board tiles, the menu icons, the tool-bar pictures, the wallpaper.
#pragma once

#include <QIcon>
#include <QImage>
#include <QPixmap>

namespace pipkorn::ui {

// Board tiles (ImageList2): 24 x 24, opaque, in the current skin's colours. 0..9 digits (on pale
// yellow in the classic skin), 10..19 selected digits (lime), 20..29 hinted digits (red), 30 the
// crossed-out dash, 31 the board's own colour.
inline constexpr int kTileSize = 24;
inline constexpr int kTileCount = 32;
inline constexpr int kTileSelected = 10;
inline constexpr int kTileHinted = 20;
inline constexpr int kTileCrossed = 30;
inline constexpr int kTileBeyond = 31;

// The tile picture, built once and shared; a null image for an index outside 0..31. At a scale
// above 1 (the screen's device pixel ratio) the picture is ceil(24 x scale) device pixels square,
// drawn at that resolution; its device pixel ratio is left at 1, for the board draws it pixel for
// pixel on the device grid.
QImage boardTile(int index, qreal scale = 1.0);

// Digit figures: kDigitWidth x kDigitHeight bitmaps drawn at (kDigitLeft, kDigitTop) of a tile.
inline constexpr int kDigitWidth = 12;
inline constexpr int kDigitHeight = 18;
inline constexpr int kDigitLeft = 5;
inline constexpr int kDigitTop = 2;
// True where the figure of `digit` (0..9) has ink at (x, y) of its bitmap.
bool digitPixel(int digit, int x, int y);

// Menu icons (ImageList1), by the number the menu tables use. 6 and 13 are spares.
enum MenuIconId {
    IconExit = 0,          // red no-entry sign
    IconNew = 1,           // blank page
    IconOpen = 2,          // opening yellow folder with an arrow
    IconHelp = 3,          // purple book with a question mark
    IconUndo = 4,          // blue curved arrow
    IconAdd = 5,           // yellow chequered plus
    IconSpareTick = 6,     // green tick, not used by the menu
    IconHistory = 7,       // red ring with an exclamation mark
    IconHint = 8,          // light bulb
    IconAbout = 9,         // red question mark on a chequered disc
    IconSave = 10,         // floppy disk
    IconSettings = 11,     // hammer and wrench
    IconAuto = 12,         // computer
    IconDaily = 13,        // clock: "Задача дня"
    IconFile = 14,         // purple floppy disk
    IconWinners = 15,      // golden trophy
    IconGame = 16,         // electric guitar
    IconSolve = 17,        // magnifying glass over a red tile
    IconSolveShow = 18,    // green play arrow with a light bulb
    IconReplay = 19,       // film strip
    IconWatch = 20,        // green signal lamp
    IconSound = 21,        // loudspeaker with two sound waves
};
inline constexpr int kMenuIconCount = 22;
inline constexpr int kMenuIconSize = 16;

// The menu icon, 16 x 16 with a transparent background; an empty icon outside 0..21.
QIcon menuIcon(int index);
// The same drawing on a transparent image of size x size pixels.
QImage menuIconImage(int index, int size = kMenuIconSize);

// Tool-bar picture of the command whose menu icon is `index`: the same drawing at the tool
// bar's size, 16 x 16 except Save (14 x 14), Add and Undo (15 x 15). Drawn at `scale` device
// pixels a pixel (the application's device pixel ratio when left out).
int toolBarPictureSize(int index);
QPixmap toolBarPicture(int index, qreal scale = 0);

// A picture of `logical` size in pixels at `scale` device pixels a pixel (1 below 1), not yet
// filled: a painter on it draws in logical pixels at the device's resolution.
QImage scaledCanvas(QSize logical, qreal scale, QImage::Format format);

// Background of the main window: a 128 x 128 paper texture that tiles seamlessly, in the
// current skin's paper colours (beige in the classic one). At a scale above 1 it is 128 x scale
// device pixels square with that device pixel ratio (the application's when left out).
inline constexpr int kTextureSize = 128;
QImage backgroundTextureImage(qreal scale = 1.0);
QPixmap backgroundTexture(qreal scale = 0);

}  // namespace pipkorn::ui
