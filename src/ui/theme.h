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

// The pictures drawn in code: the menu and tool-bar icons, the About window's portraits and the
// winner's cup, banner and sky. They show objects in the objects' own colours, on a backdrop of
// their own, so every skin shares one set.
struct PictureInks {
    // Shared by several icons: white paper, dials and glints; the clock's hands; a bulb and the
    // grey screw it sits in; the red of the exit disc and the guitar; dark steel.
    QColor paper, hand, bulb, bulbEdge, screw, screwEdge, red, redEdge, darkSteel;
    // The floppies of "save" and "file": bodies, the metal shutter, the label and its lines.
    QColor floppySave, floppyFile, shutter, shutterEdge, labelEdge, labelLines;
    QColor exitRim;
    // A new page and its folded corner.
    QColor pageEdge, pageFold;
    // The open folder and the green arrow out of it.
    QColor folderEdge, folderBack, folderFront, arrow;
    // The help book: edge, pages, cover, spine, and its question mark.
    QColor bookEdge, bookPages, bookCover, bookSpine, bookGlyph;
    QColor undo;
    // The chequered plus of "add".
    QColor addLight, addDark, addEdge;
    QColor tick, history;
    // The chequered "about" disc and its red question mark.
    QColor aboutDark, aboutEdge, aboutGlyph, aboutGlyphEdge;
    // The wrench and the hammer of the settings.
    QColor wrenchEdge, wrench, handle, handleGrain, hammer;
    // The computer of automatic play.
    QColor monitorEdge, monitor, screen, screenGlint, monitorNeck, keys;
    QColor clockRim;
    // The winners' cup icon.
    QColor cupGold, cupEdge, cupShine;
    // The guitar of the game menu: its neck.
    QColor neckEdge, neck;
    // The solver's tile under a glass.
    QColor solveTile, glassRim, glass;
    // The play triangle of "show the solution".
    QColor playEdge, play;
    // The film strip of the replay.
    QColor filmEdge, film, perforation, frameEdge, frameLight, frameRed;
    // The traffic light of the watch.
    QColor housingEdge, housing, greenLightEdge, greenLight, redLightDark, watchGlint;
    // The loudspeaker and its waves.
    QColor speakerEdge, speaker, soundWave;

    // The About window's portraits: skin, eyes, glasses, mouth and frame; each one's backdrop,
    // shirt and hair.
    QColor faceSkin, eyes, glasses, mouth, portraitFrame;
    struct Sitter {
        QColor backdrop, shirt, hair;
    };
    Sitter sitters[2];

    // The winner's form: the sky, its rays and glow; the gold of the cup and stars; the cup's
    // edge, glint and twinkling stars; laurel leaves; the ribbon; the lines of text and their
    // outline.
    QColor skyTop, skyBottom, ray, glow;
    QColor gold, goldDark, goldLight, goldEdge, goldGlint, twinkle;
    QColor leaf, leafDark;
    QColor ribbon, ribbonDark, ribbonShine;
    QColor wonText, prizeText, workText, nameText, winnerOutline;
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
    // A disabled button's text, drawn flat; left invalid, it is engraved in shades of the face.
    QColor buttonDisabledText;
    // A coloured button's caption by the grey rule: on a light face and on a dark one.
    QColor captionOnLight, captionOnDark;
    // The light edge of the bevels drawn in a fixed colour (the settings dialog's close box).
    QColor bevelLight;
    // Menus: text, the icon column, the item under the mouse (face, frame, text), disabled, lines.
    QColor menuText, menuIconBack, menuHot, menuHotBorder, menuHotText, menuDisabled, menuSeparator;
    // Tool-tips.
    QColor tooltipBack, tooltipText;
    // The solvability lamp: a line is known, none can be, nothing is known yet, a search runs.
    QColor lampCleared, lampImpossible, lampUnknown, lampSearching;
    // The lamp's rim and its glint.
    QColor lampRim, lampGlint;
    // The settings dialog: its title's letters, the disabled arrows of its number fields, and its
    // on/off lamps (the disc and the lit centre).
    QColor settingsTitle, spinDisabled, ledDisc, ledLight;
    // The About window: the heading's ink and gradient, the version line, the read-me button's
    // text, the credits' shadow and the colour they take turns in with `maroon`.
    QColor headingInk, headingGlow, versionText, readmeButtonText, creditsShadow, creditsNavy;
    // Links and pressed pages of the help window.
    QColor link, linkPressed, pagePressed;
    // The winner's name field.
    QColor editBack, editText;
    // "Мои результаты": the marks of a day or a game (solved at the best, solved, solved with
    // help, tried and not solved), each drawn in a shape of its own as well.
    QColor markBest, markSolved, markHelped, markTried;
    // The application palette for Qt's own dialogs; the classic skin keeps the platform's.
    bool ownPalette;
    QColor paletteWindow, paletteBase, paletteText, paletteButton, paletteHighlight, paletteHighlightText;
    QColor palettePlaceholder;  // the hint in an empty field: paler than text, still readable
    const PictureInks* pictures;
};

// The table, by SkinId.
const Skin& skinTable(SkinId id);
// The skin the windows draw in now; classic until chosen.
const Skin& skin();
// The drawn pictures' colours in the current skin.
inline const PictureInks& pictures() { return *skin().pictures; }
// Makes `id` the current skin and sets the application palette for it. The windows repaint
// themselves when told (TForm1::applySkin); this only changes the table they read.
void setSkin(SkinId id);

// The secondary windows are built in the classic skin's colours (classic() below); this moves every
// colour set on the palettes of `window` and its children, and every colour property of our own
// widgets there, from the skin it shows now to the current one, so that a window follows a new
// skin without being built again. Each colour keeps the field it was built as, so a skin that
// gives two fields one colour hands each its own back.
const Skin& classic();
void followSkin(QWidget* window);
// A widget with this property true keeps its colours: they belong to a picture, the same in every skin.
inline constexpr const char* kPictureColours = "pipkornPictureColours";

// WCAG contrast ratio of two opaque colours, 1..21.
double contrastRatio(QRgb a, QRgb b);

// Families installed on Debian that show Cyrillic, in place of the Windows fonts the design names.
inline constexpr const char* kSans = "Liberation Sans";
inline constexpr const char* kSerif = "Liberation Serif";
inline constexpr const char* kMono = "Liberation Mono";

// A font of the first installed family of the list, sized in pixels so it looks the same at any dpi.
QFont pixelFont(std::initializer_list<const char*> families, int px, bool bold = false, bool italic = false);

}  // namespace pipkorn::ui::theme
