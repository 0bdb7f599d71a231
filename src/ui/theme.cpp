// The skin table and the one font helper of the windows.
#include "ui/theme.h"

#include <QApplication>
#include <QMetaProperty>
#include <QWidget>
#include <QStringList>

#include <array>
#include <optional>
#include <cmath>

namespace pipkorn::ui::theme {

namespace {

// Keeps one colour table for each skin and carries a change of skin to the application and to
// windows already built. setSkin comes first: it records the skin in `current` and sets the
// application's palette. followSkin then recolours one window and its children, comparing the skin
// last stored on that window with the one in force, so it is called after setSkin for each such
// window. Both, like skin(), reach the tables through skinTable, which turns an unknown id into
// classic. The remembered palette and `current` are plain globals without a lock, for the GUI
// thread. The contrast and font helpers at the end use none of this state.
QColor c(QRgb rgb) { return QColor::fromRgb(rgb); }

// The drawn pictures' own colours, one set for every skin.
const PictureInks kPictures{
    .paper = c(0xFFFFFF), .hand = c(0x000000), .bulb = c(0xFFF040), .bulbEdge = c(0x907000),
    .screw = c(0xB0B0B0), .screwEdge = c(0x505050), .red = c(0xE01010), .redEdge = c(0x600000), .darkSteel = c(0x303030),
    .floppySave = c(0x202060), .floppyFile = c(0x8020A0), .shutter = c(0xD8D8D8), .shutterEdge = c(0x606060),
    .labelEdge = c(0x808080), .labelLines = c(0x4040C0),
    .exitRim = c(0x800000),
    .pageEdge = c(0x505050), .pageFold = c(0xD0D0D0),
    .folderEdge = c(0x806000), .folderBack = c(0xD8A820), .folderFront = c(0xFFE040), .arrow = c(0x008000),
    .bookEdge = c(0x400050), .bookPages = c(0xF4F0E0), .bookCover = c(0x9030B0), .bookSpine = c(0x601080),
    .bookGlyph = c(0xFFE040),
    .undo = c(0x1040D0),
    .addLight = c(0xFFF030), .addDark = c(0xD09000), .addEdge = c(0x705000),
    .tick = c(0x009000), .history = c(0xD01010),
    .aboutDark = c(0x707070), .aboutEdge = c(0x303030), .aboutGlyph = c(0xE81010), .aboutGlyphEdge = c(0x600000),
    .wrenchEdge = c(0x505060), .wrench = c(0xB8B8C8), .handle = c(0x603000), .handleGrain = c(0xC08030),
    .hammer = c(0x808090),
    .monitorEdge = c(0x404040), .monitor = c(0xC8C8C0), .screen = c(0x0040A0), .screenGlint = c(0x60C0FF),
    .monitorNeck = c(0xA8A8A0), .keys = c(0x707070),
    .clockRim = c(0x202080),
    .cupGold = c(0xF0C020), .cupEdge = c(0x805800), .cupShine = c(0xFFF4B0),
    .neckEdge = c(0x402000), .neck = c(0xA06020),
    .solveTile = c(0xE02020), .glassRim = c(0x303040), .glass = QColor(0xA0, 0xD8, 0xFF, 0xB0),
    .playEdge = c(0x005000), .play = c(0x20C020),
    .filmEdge = c(0x202020), .film = c(0x404048), .perforation = c(0xF0F0E0), .frameEdge = c(0x101010),
    .frameLight = c(0xFFF0A0), .frameRed = c(0xE02020),
    .housingEdge = c(0x202020), .housing = c(0x505058), .greenLightEdge = c(0x104010), .greenLight = c(0x30E030),
    .redLightDark = c(0x602020), .watchGlint = QColor(255, 255, 255, 170),
    .speakerEdge = c(0x202030), .speaker = c(0x4060C0), .soundWave = c(0x209030),
    .faceSkin = c(0xF1C29B), .eyes = c(0x3A251C), .glasses = c(0x303030), .mouth = c(0x8A3B2E),
    .portraitFrame = c(0x6B4332),
    .sitters = {{c(0x9FB8C8), c(0x5A6E8C), c(0x4A3224)}, {c(0xB8C89F), c(0x8C3A3A), c(0xB08A3C)}},
    .skyTop = c(0x243C9C), .skyBottom = c(0x5A2E8C), .ray = QColor(255, 255, 255, 18), .glow = QColor(255, 240, 180, 90),
    .gold = c(0xF0C030), .goldDark = c(0xA07010), .goldLight = c(0xFFF0A0), .goldEdge = c(0x604000),
    .goldGlint = QColor(255, 255, 255, 200), .twinkle = c(0xFFFFC0),
    .leaf = c(0x3C9A3C), .leafDark = c(0x1E601E),
    .ribbon = c(0xC02020), .ribbonDark = c(0x801010), .ribbonShine = c(0xF05050),
    .wonText = c(0xFFFFCE), .prizeText = c(0xFFFFB0), .workText = c(0xFFFF00), .nameText = c(0x00FFFF),
    .winnerOutline = c(0x000080),
};

// Today's look, the one the program always had.
const Skin kClassic{
    .id = SkinId::Classic,
    .form = c(0xCEA897), .face = c(0xDABDB1), .maroon = c(0x800000), .text = c(0x000000),
    .paperLight = 0xFFDDC2AE, .paperDark = 0xFFB68466,
    .board = 0xFF008000, .tileFrame = 0xFF000000,
    .plain = {0xFFFFFF80, 0xFF000000}, .selected = {0xFF00FF00, 0xFF000000},
    .hinted = {0xFFFF0000, 0xFFFFFF00}, .dash = {0xFFFFFF80, 0xFF808040},
    .tileFrameWidth = 1, .largeDigits = false,
    .focusInverted = true, .focus = c(0xFFFFFF),
    .statusText = c(0xFFFFFF), .statusOutline = c(0x000000), .statusShadow = c(0x000000),
    .statHeading = c(0x00FF00), .statCaption = c(0xFFFF00), .statValue = c(0x00FFFF), .statScore = c(0xFFFFFF),
    .place1 = c(0xFFFF55), .place2 = c(0xDDEE33), .place3 = c(0xCCDD22), .placeRest = c(0xFFBB00),
    .placeOutline = c(0x000000), .placeShadow = c(0x808000),
    .buttonNew = c(0x800000), .buttonUndo = c(0x808000), .buttonNext = c(0x008000), .buttonCloseWin = c(0xFFA980),
    .buttonText = c(0xFFFFFF), .buttonDisabledText = {}, .captionOnLight = c(0x000000), .captionOnDark = c(0xFFFFFF),
    .bevelLight = c(0xFFFFFF),
    .menuText = c(0x774B39), .menuIconBack = c(0xEBDBD3), .menuHot = c(0xA9AECF), .menuHotBorder = c(0x452C21),
    .menuHotText = c(0x1F130E), .menuDisabled = c(0xCE9F9F), .menuSeparator = c(0x703838),
    .tooltipBack = c(0xEBDBD3), .tooltipText = c(0x000000),
    .lampCleared = c(0x00FF00), .lampImpossible = c(0xFF3030), .lampUnknown = c(0xA0A0A0), .lampSearching = c(0x506050),
    .lampRim = c(0x000000), .lampGlint = QColor(255, 255, 255, 150),
    .settingsTitle = c(0x00FF00), .spinDisabled = c(0x808080), .ledDisc = c(0x808080), .ledLight = c(0xF8F1EF),
    .headingInk = c(0xB07257), .headingGlow = c(0xF2E8E3), .versionText = c(0x6B4332), .readmeButtonText = c(0x80503C),
    .creditsShadow = c(0xE3CDC4), .creditsNavy = c(0x000080),
    .link = c(0x0000FF), .linkPressed = c(0x800080), .pagePressed = c(0xFFE0C1),
    .editBack = c(0xB9C4F0), .editText = c(0x000000),
    .markBest = c(0xA06800), .markSolved = c(0x007000), .markHelped = c(0x1E46C8), .markTried = c(0xC00000),
    .ownPalette = false,
    .paletteWindow = {}, .paletteBase = {}, .paletteText = {}, .paletteButton = {}, .paletteHighlight = {},
    .paletteHighlightText = {}, .palettePlaceholder = {},
    .pictures = &kPictures,
};

// Dark backgrounds and light digits; the lime selection and the red hint stay as they were.
const Skin kDark{
    .id = SkinId::Dark,
    .form = c(0x2E2A2C), .face = c(0x3A3436), .maroon = c(0xF08C7C), .text = c(0xE8E0DC),
    .paperLight = 0xFF3A3336, .paperDark = 0xFF221D1F,
    .board = 0xFF143C14, .tileFrame = 0xFF000000,
    .plain = {0xFF262626, 0xFFFFEB8A}, .selected = {0xFF3CD43C, 0xFF000000},
    .hinted = {0xFFD01C1C, 0xFFFFFF70}, .dash = {0xFF262626, 0xFFA8A880},
    .tileFrameWidth = 1, .largeDigits = false,
    .focusInverted = false, .focus = c(0xFFFFFF),
    .statusText = c(0xF0E8E4), .statusOutline = c(0x000000), .statusShadow = c(0x000000),
    .statHeading = c(0x66EE66), .statCaption = c(0xF0E060), .statValue = c(0x70E0F0), .statScore = c(0xFFFFFF),
    .place1 = c(0xFFFF55), .place2 = c(0xDDEE33), .place3 = c(0xCCDD22), .placeRest = c(0xFFBB00),
    .placeOutline = c(0x000000), .placeShadow = c(0x000000),
    .buttonNew = c(0x8A2A20), .buttonUndo = c(0x6A6A1A), .buttonNext = c(0x1E6A1E), .buttonCloseWin = c(0xC07050),
    .buttonText = c(0xFFFFFF), .buttonDisabledText = {}, .captionOnLight = c(0x000000), .captionOnDark = c(0xFFFFFF),
    .bevelLight = c(0x6E6A6C),
    .menuText = c(0xE0D0C8), .menuIconBack = c(0x403A3C), .menuHot = c(0x4A5078), .menuHotBorder = c(0xA0A8E0),
    .menuHotText = c(0xFFFFFF), .menuDisabled = c(0x7A6A6A), .menuSeparator = c(0x807070),
    .tooltipBack = c(0x403A3C), .tooltipText = c(0xF0E8E4),
    .lampCleared = c(0x00FF00), .lampImpossible = c(0xFF3030), .lampUnknown = c(0x808080), .lampSearching = c(0x506050),
    .lampRim = c(0x000000), .lampGlint = QColor(255, 255, 255, 150),
    .settingsTitle = c(0x66EE66), .spinDisabled = c(0x807878), .ledDisc = c(0x808080), .ledLight = c(0xF8F1EF),
    .headingInk = c(0xF0B090), .headingGlow = c(0x6A5048), .versionText = c(0xD8B0A0), .readmeButtonText = c(0xF0D0C0),
    .creditsShadow = c(0x000000), .creditsNavy = c(0x90B0FF),
    .link = c(0x80B0FF), .linkPressed = c(0xD090F0), .pagePressed = c(0x5A4A40),
    .editBack = c(0x2A3050), .editText = c(0xFFFFFF),
    .markBest = c(0xFFD040), .markSolved = c(0x66E066), .markHelped = c(0x8CB4FF), .markTried = c(0xFF7A6A),
    .ownPalette = true,
    .paletteWindow = c(0x2E2A2C), .paletteBase = c(0x1E1C1D), .paletteText = c(0xE8E0DC), .paletteButton = c(0x3A3436),
    .paletteHighlight = c(0x4A5078), .paletteHighlightText = c(0xFFFFFF), .palettePlaceholder = c(0xA09494),
    .pictures = &kPictures,
};

// Black and white with one accent, amber, for the hint and the selection; thick frames.
constexpr QRgb kAccent = 0xFFFFD800;
// Many fields share a colour here: form, face and editBack are all white, while maroon, text and
// editText are all black. A colour seen on a widget in this skin therefore does not tell which
// field it came from, and followSkin has to remember the colours as built. Fields given as bare
// numbers need the leading FF for their alpha; those made through c() come out opaque whatever the
// alpha byte says.
const Skin kContrast{
    .id = SkinId::Contrast,
    .form = c(0xFFFFFF), .face = c(0xFFFFFF), .maroon = c(0x000000), .text = c(0x000000),
    .paperLight = 0xFFFFFFFF, .paperDark = 0xFFFFFFFF,
    .board = 0xFF000000, .tileFrame = 0xFF000000,
    .plain = {0xFFFFFFFF, 0xFF000000}, .selected = {0xFF000000, kAccent},
    .hinted = {kAccent, 0xFF000000}, .dash = {0xFFFFFFFF, 0xFF000000},
    .tileFrameWidth = 2, .largeDigits = true,
    .focusInverted = false, .focus = c(kAccent),
    .statusText = c(0x000000), .statusOutline = c(0xFFFFFF), .statusShadow = c(0xFFFFFF),
    .statHeading = c(kAccent), .statCaption = c(0xFFFFFF), .statValue = c(0xFFFFFF), .statScore = c(kAccent),
    .place1 = c(0x000000), .place2 = c(0x000000), .place3 = c(0x000000), .placeRest = c(0x000000),
    .placeOutline = c(0xFFFFFF), .placeShadow = c(0xFFFFFF),
    .buttonNew = c(0x000000), .buttonUndo = c(0x000000), .buttonNext = c(0x000000), .buttonCloseWin = c(kAccent),
    .buttonText = c(0xFFFFFF), .buttonDisabledText = c(0x8C8C8C), .captionOnLight = c(0x000000),
    .captionOnDark = c(0xFFFFFF), .bevelLight = c(0x000000),
    .menuText = c(0x000000), .menuIconBack = c(0xFFFFFF), .menuHot = c(0x000000), .menuHotBorder = c(0x000000),
    .menuHotText = c(0xFFFFFF), .menuDisabled = c(0x595959), .menuSeparator = c(0x000000),
    .tooltipBack = c(0xFFFFFF), .tooltipText = c(0x000000),
    .lampCleared = c(0x00FF00), .lampImpossible = c(0xFF3030), .lampUnknown = c(0xA0A0A0), .lampSearching = c(0x505050),
    .lampRim = c(0x000000), .lampGlint = QColor(255, 255, 255, 150),
    .settingsTitle = c(0xFFFFFF), .spinDisabled = c(0x595959), .ledDisc = c(0x000000), .ledLight = c(kAccent),
    .headingInk = c(0x000000), .headingGlow = c(0x595959), .versionText = c(0x000000), .readmeButtonText = c(0x000000),
    .creditsShadow = c(0xFFFFFF), .creditsNavy = c(0x0000C0),
    .link = c(0x0000C0), .linkPressed = c(0x000000), .pagePressed = c(kAccent),
    .editBack = c(0xFFFFFF), .editText = c(0x000000),
    .markBest = c(0x000000), .markSolved = c(0x000000), .markHelped = c(0x0000C0), .markTried = c(0xB00000),
    .ownPalette = true,
    .paletteWindow = c(0xFFFFFF), .paletteBase = c(0xFFFFFF), .paletteText = c(0x000000), .paletteButton = c(0xFFFFFF),
    .paletteHighlight = c(0x000000), .paletteHighlightText = c(kAccent), .palettePlaceholder = c(0x595959),
    .pictures = &kPictures,
};

// skinTable uses the number of a SkinId as the index here, so the order must match the enum. A new
// skin needs its pointer added when kSkinCount grows: a missing entry would compile as a null
// pointer, which skinTable would dereference.
const std::array<const Skin*, kSkinCount> kSkins{&kClassic, &kDark, &kContrast};

// Written only by setSkin, with an id read back from a table, so it always names an existing skin.
SkinId current = SkinId::Classic;
// The palette the platform gave the application, for the classic skin to go back to.
QPalette platformPalette;
// Makes setSkin take the platform's palette once only. By a later call the application may already
// carry a skin's palette, and keeping that one would leave classic nothing of the platform's to go
// back to.
bool platformPaletteKept = false;

// For skins with ownPalette set. The classic table leaves its palette fields as invalid colours,
// so setSkin gives that skin the platform's palette instead of calling this.
QPalette paletteOf(const Skin& s) {
    // Built from the skin's own button and window colours, never from the palette in force (the
    // skin before): Qt shades the frames' light, mid, dark and shadow from them.
    QPalette p(s.paletteButton, s.paletteWindow);
    // All three groups first get the same colours; the lines after the loop then overwrite some of
    // the disabled ones. Moved above the loop, those lines would be undone by it.
    for (auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        p.setColor(group, QPalette::Window, s.paletteWindow);
        p.setColor(group, QPalette::WindowText, s.paletteText);
        p.setColor(group, QPalette::Base, s.paletteBase);
        p.setColor(group, QPalette::AlternateBase, s.paletteWindow);
        p.setColor(group, QPalette::Text, s.paletteText);
        p.setColor(group, QPalette::Button, s.paletteButton);
        p.setColor(group, QPalette::ButtonText, s.paletteText);
        p.setColor(group, QPalette::Highlight, s.paletteHighlight);
        p.setColor(group, QPalette::HighlightedText, s.paletteHighlightText);
        p.setColor(group, QPalette::ToolTipBase, s.tooltipBack);
        p.setColor(group, QPalette::ToolTipText, s.tooltipText);
        p.setColor(group, QPalette::PlaceholderText, s.palettePlaceholder);
        p.setColor(group, QPalette::Link, s.link);
        p.setColor(group, QPalette::LinkVisited, s.linkPressed);
        p.setColor(group, QPalette::BrightText, s.paletteHighlightText);
    }
    // A disabled field takes the window's colour as its background. In the dark skin it goes from
    // 1E1C1D to 2E2A2C; in the contrast skin both are white, so only the text shows the state.
    p.setColor(QPalette::Disabled, QPalette::Base, s.paletteWindow);
    for (auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText, QPalette::HighlightedText})
        p.setColor(QPalette::Disabled, role, s.menuDisabled);
    // Together with the grey HighlightedText above, this makes a selection in a disabled widget
    // blend into the background instead of standing out as active.
    p.setColor(QPalette::Disabled, QPalette::Highlight, s.paletteWindow);
    return p;
}

// Relative luminance as WCAG defines it, from 0 for black to 1 for white; the alpha byte is
// ignored. The weights add up to 1, and pure green alone gives 0.7152.
double luminance(QRgb rgb) {
    auto channel = [](int v) {
        const double s = v / 255.0;
        // Undoes the sRGB curve, which is linear near black and a power above it. A channel of 10
        // (0.0392) takes the division, 11 (0.0431) the power.
        return s <= 0.04045 ? s / 12.92 : std::pow((s + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(qRed(rgb)) + 0.7152 * channel(qGreen(rgb)) + 0.0722 * channel(qBlue(rgb));
}

}  // namespace

// Accepts any number cast to a SkinId, such as one read back from a widget's property: anything
// outside 0 to kSkinCount - 1 gives the classic table. The reference is to a static table, so
// callers may keep it.
const Skin& skinTable(SkinId id) {
    const int i = int(id);
    // Both bounds are tested on the signed value, before the cast to size_t could turn a negative
    // id into a huge index.
    return *kSkins[std::size_t(i >= 0 && i < kSkinCount ? i : 0)];
}

// The reference stays with the table it was taken from: one held across a setSkin call still shows
// the earlier skin, so ask again after a change.
const Skin& skin() { return skinTable(current); }

// Changes the skin in force and the application's palette. Colours that widgets hold for
// themselves stay as they are until followSkin is called on their window.
void setSkin(SkinId id) {
    // The id is taken from the table found, not from the argument, so an unknown id is recorded as
    // classic.
    current = skinTable(id).id;
    // Before the application object exists only the choice is recorded. The palette is then set by
    // the next call made once there is one.
    if (!qApp) return;
    // Must come before setPalette below, while the application's palette is still free of any skin
    // set here.
    if (!platformPaletteKept) {
        platformPalette = QApplication::palette();
        platformPaletteKept = true;
    }
    QApplication::setPalette(skin().ownPalette ? paletteOf(skin()) : platformPalette);
}

// The fixed reference for the colours widgets are built in, whatever skin is in force; followSkin
// looks up built colours in it.
const Skin& classic() { return kClassic; }

// Recolours a window in place by finding which skin field each colour stands for and putting in
// the new skin's value of that field. It covers palettes set on the widgets themselves and their
// writable QColor properties. Colours that match no field stay untouched. What it needs between
// calls is kept in dynamic properties on the widgets, so it goes away with them.
void followSkin(QWidget* window) {
    constexpr const char* kShown = "pipkornSkin";
    // The colours a widget was built in, kept the first time it leaves them. A skin may give two
    // fields one colour (the contrast skin's text and maroon are both black), so the way back
    // reads the field from the colour as built, not as shown.
    constexpr const char* kBuiltPalette = "pipkornBuiltPalette";
    constexpr const char* kBuiltPrefix = "pipkornBuilt_";
    const QVariant shown = window->property(kShown);
    // A window without the mark counts as showing classic. Its widgets must therefore have been
    // built in classic colours, even when another skin is already in force.
    const Skin& from = skinTable(shown.isValid() ? SkinId(shown.toInt()) : SkinId::Classic);
    const Skin& to = skin();
    // Calling again in the same skin costs nothing, but it also does not visit children added
    // since the last call.
    if (from.id == to.id) return;
    // Only while the window shows classic are its colours the ones it was built in, so only then
    // may they be recorded. Recorded in another skin, they would be looked up in the wrong table.
    const bool leavingBuilt = from.id == SkinId::Classic;
    // The first field that holds a colour names it: the order settles the colours that two fields share.
    const QColor Skin::* const fields[] = {
        &Skin::form, &Skin::face, &Skin::maroon, &Skin::text, &Skin::editBack, &Skin::editText, &Skin::link,
        &Skin::linkPressed, &Skin::pagePressed, &Skin::headingInk, &Skin::headingGlow, &Skin::versionText,
        &Skin::readmeButtonText, &Skin::creditsShadow, &Skin::creditsNavy};
    // Returns a pointer to member, so a field found in one skin can be read from another, or null
    // when no field matches. Equality covers alpha too. With classic, black gives `text` and never
    // `editText`, because `text` stands earlier in the list.
    auto fieldOf = [&](const Skin& in, const QColor& colour) -> const QColor Skin::* {
        for (const auto field : fields)
            if (in.*field == colour) return field;
        return nullptr;
    };
    // The colour shown now in the new skin: by the field it was built as, while it still shows
    // that field's colour; else by the first field that holds it now.
    auto moved = [&](const QColor& now, const std::optional<QColor>& built) -> std::optional<QColor> {
        // For example, a label built in black has the classic field `text`. In the contrast skin
        // it shows black, which equals that skin's `text`, so moving to dark gives E8E0DC. A
        // lookup by the shown colour alone would meet `maroon` first and give F08C7C.
        if (built)
            if (const auto field = fieldOf(classic(), *built); field && from.*field == now) return to.*field;
        // Reached when nothing was recorded, or when the widget was given another colour since:
        // the recorded one no longer explains what is shown, so the present colour decides.
        if (const auto field = fieldOf(from, now)) return to.*field;
        return std::nullopt;
    };
    QList<QWidget*> widgets = window->findChildren<QWidget*>();
    // findChildren returns descendants at every depth but not the window itself, which may have
    // colours of its own.
    widgets.prepend(window);
    for (QWidget* w : widgets) {
        if (w->testAttribute(Qt::WA_SetPalette)) {  // else it takes its parent's
            // Keeps the whole palette before any change, and only once; later departures from
            // classic leave the first record standing.
            if (leavingBuilt && !w->property(kBuiltPalette).isValid())
                w->setProperty(kBuiltPalette, QVariant::fromValue(w->palette()));
            const QVariant keptPalette = w->property(kBuiltPalette);
            QPalette pal = w->palette();
            bool changed = false;
            for (auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
                for (int role = 0; role < QPalette::NColorRoles; ++role) {
                    const auto r = QPalette::ColorRole(role);
                    // Roles not set in this palette are passed over. Writing them would fix the
                    // colour on the widget and cut it off from later changes of the inherited
                    // palette.
                    if (!pal.isBrushSet(group, r)) continue;
                    std::optional<QColor> built;
                    if (keptPalette.isValid()) built = keptPalette.value<QPalette>().color(group, r);
                    if (const auto colour = moved(pal.color(group, r), built)) {
                        pal.setColor(group, r, *colour);
                        changed = true;
                    }
                }
            // Setting a palette sends the widget a change event, so it is done once after all
            // roles, and not at all when nothing moved.
            if (changed) w->setPalette(pal);
        }
        // The colours our own widgets keep as properties: bevels, headings, labels, buttons; not
        // those of a picture's lettering, nor a caption that follows its button's face.
        if (w->property(kPictureColours).toBool()) continue;
        // A widget without this property gives an invalid variant, which reads as false, so its
        // textColor is treated like any other colour.
        const bool autoText = w->property("autoTextColor").toBool();
        const QMetaObject* meta = w->metaObject();
        // Starts after the properties that QWidget and QObject declare, leaving those of the
        // subclasses. Dynamic properties are not part of the meta-object, so the records kept here
        // are never taken for colours to move.
        for (int i = QWidget::staticMetaObject.propertyCount(); i < meta->propertyCount(); ++i) {
            const QMetaProperty property = meta->property(i);
            if (property.metaType() != QMetaType::fromType<QColor>() || !property.isWritable()) continue;
            if (autoText && qstrcmp(property.name(), "textColor") == 0) continue;
            const QColor now = property.read(w).value<QColor>();
            const QByteArray keptName = QByteArray(kBuiltPrefix) + property.name();
            // Must precede the write below, which replaces the built colour. A textColor, for
            // instance, is recorded as pipkornBuilt_textColor.
            if (leavingBuilt && !w->property(keptName.constData()).isValid()) w->setProperty(keptName.constData(), now);
            const QVariant kept = w->property(keptName.constData());
            std::optional<QColor> built;
            if (kept.isValid()) built = kept.value<QColor>();
            // Goes through the property's own setter, so whatever the widget does on a new colour
            // happens here as well.
            if (const auto colour = moved(now, built)) property.write(w, *colour);
        }
    }
    // Set only after every widget was moved, since it is the skin the next call starts from. A
    // stale value would make that call look the shown colours up in the wrong table.
    window->setProperty(kShown, int(to.id));
    window->update();
}

// The WCAG contrast ratio, from 1 for equal colours to 21 for black on white (1.05 / 0.05). The
// order of the arguments does not matter, and the added 0.05 keeps the divisor above zero for
// black.
double contrastRatio(QRgb a, QRgb b) {
    const double la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// The families are in order of preference: Qt goes on to the next when one is not installed. The
// size is in pixels, not points, so it does not follow the screen's DPI setting; it must be above
// zero, as Qt refuses other pixel sizes.
QFont pixelFont(std::initializer_list<const char*> families, int px, bool bold, bool italic) {
    QStringList names;
    // The names are read as Latin-1, so a family name in UTF-8 with letters beyond ASCII would
    // come out garbled and match no font.
    for (const char* family : families) names << QString::fromLatin1(family);
    QFont f;
    f.setFamilies(names);
    f.setPixelSize(px);
    f.setBold(bold);
    f.setItalic(italic);
    return f;
}

}  // namespace pipkorn::ui::theme
