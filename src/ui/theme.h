// The program's look in one place: the skin table (every colour the windows draw, one set of
// values a skin) and the one font helper.
#pragma once

#include <initializer_list>

#include <QColor>
#include <QFont>
#include <QPalette>

class QWidget;

namespace pipkorn::ui::theme {

enum class SkinId { Classic = 0, Dark = 1, Contrast = 2 };
inline constexpr int kSkinCount = 3;

// The colours of one kind of board tile: its field and its digit (or dash).
struct TileColours {
    QRgb field;
    QRgb ink;
};

struct Skin {
    SkinId id;
    // Windows: the secondary windows and the menu bar, the main window and the faces of bevels
    // and buttons, the captions' dark red, ordinary text on them.
    QColor form, face, maroon, text;
    // The wallpaper's paper and its clouds.
    QRgb paperLight, paperDark;
    // The board: the green behind the tiles and the tiles' frame.
    QRgb board, tileFrame;
    TileColours plain, selected, hinted, dash;
    int tileFrameWidth;  // frame lines on a tile's top and left edge, and on its bottom and right
    bool largeDigits;    // digits stretched to fill the field between thicker frames
    // The board's current cell: drawn inverted (classic) or as a frame of this colour.
    bool focusInverted;
    QColor focus;
    // The caption line over the board: its letters, their outline and shadow.
    QColor statusText, statusOutline, statusShadow;
    // The statistics panel: headings, captions, values and the score.
    QColor statHeading, statCaption, statValue, statScore;
    // The top ten's places: the first, second, third and the rest; their outline and shadow.
    QColor place1, place2, place3, placeRest, placeOutline, placeShadow;
    // The big buttons' faces and the text of the two on darker faces.
    QColor buttonNew, buttonUndo, buttonNext, buttonCloseWin, buttonText;
    // Menus: text, the icon column, the item under the mouse (face, frame, text), disabled, lines.
    QColor menuText, menuIconBack, menuHot, menuHotBorder, menuHotText, menuDisabled, menuSeparator;
    // Tool-tips.
    QColor tooltipBack, tooltipText;
    // The solvability lamp: a line is known, none can be, nothing is known yet, a search runs.
    QColor lampCleared, lampImpossible, lampUnknown, lampSearching;
    // Links and pressed pages of the help window.
    QColor link, linkPressed, pagePressed;
    // The winner's name field.
    QColor editBack, editText;
    // The application palette for Qt's own dialogs; the classic skin keeps the platform's.
    bool ownPalette;
    QColor paletteWindow, paletteBase, paletteText, paletteButton, paletteHighlight, paletteHighlightText;
};

// The table, by SkinId.
const Skin& skinTable(SkinId id);
// The skin the windows draw in now; classic until chosen.
const Skin& skin();
// Makes `id` the current skin and sets the application palette for it. The windows repaint
// themselves when told (TForm1::applySkin); this only changes the table they read.
void setSkin(SkinId id);

// The secondary windows are built in the classic skin's colours (classic() below); this moves every
// colour set on the palettes of `window` and its children from the skin it shows now to the
// current one, so that a window follows a new skin without being built again.
const Skin& classic();
void followSkin(QWidget* window);

// WCAG contrast ratio of two opaque colours, 1..21.
double contrastRatio(QRgb a, QRgb b);

// Families installed on Debian that show Cyrillic, in place of the Windows fonts the design names.
inline constexpr const char* kSans = "Liberation Sans";
inline constexpr const char* kSerif = "Liberation Serif";
inline constexpr const char* kMono = "Liberation Mono";

// A font of the first installed family of the list, sized in pixels so it looks the same at any dpi.
QFont pixelFont(std::initializer_list<const char*> families, int px, bool bold = false, bool italic = false);

}  // namespace pipkorn::ui::theme
