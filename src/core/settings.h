// The six settings the player chooses, and the ranges the two numbers are kept to.
#pragma once

#include <cstdint>

namespace pipkorn {

// Ranges of the two number settings: columns of the board and cells at the start.
inline constexpr int kMinCols = 1;
inline constexpr int kMaxCols = 20;
inline constexpr int kMinKlet = 1;
inline constexpr int kMaxKlet = 100;

// One type for the settings wherever they go: the game's state, the settings file and the dialog.
struct Settings {
    std::uint16_t numcols = 9;
    std::uint16_t numklet = 27;
    int fRandom = 0;
    int fDelete = 0;
    int fDeleteH = 0;
    int fFlash = 0;
    bool operator==(const Settings&) const = default;
};

// What the settings dialog's reset puts in its fields: the numbers and the random lay-out as at
// first start, with empty rows deleted (the way most players play), and the two display switches
// left as they are in force.
constexpr Settings ResetSettings(const Settings& inForce) {
    Settings v;
    v.fDelete = 1;
    v.fDeleteH = inForce.fDeleteH;
    v.fFlash = inForce.fFlash;
    return v;
}

// Choices made from the game menu, kept in the same section after the six. Off by default, so
// a player who never touches them sees the game as it always was.
inline constexpr int kSkinClassic = 0;
inline constexpr int kSkinDark = 1;
inline constexpr int kSkinContrast = 2;
// A skin number as kept: one outside the range reads as classic.
constexpr int KnownSkin(int skin) { return skin >= kSkinClassic && skin <= kSkinContrast ? skin : kSkinClassic; }

struct Preferences {
    // "Следить за решаемостью": the lamp that says whether the board can still be cleared.
    bool watch = false;
    // "Звук": short sounds for the moves, the hint, the wins and the cell limit.
    bool sound = false;
    // "Вид / Оформление": the window's skin, kSkinClassic..kSkinContrast (the window's own table
    // says what each looks like).
    int skin = 0;
    bool operator==(const Preferences&) const = default;
};

}  // namespace pipkorn
