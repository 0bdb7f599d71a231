// The six settings the player chooses and the menu's own choices, and the table that declares
// each key of the settings file's "GameSettings" section once: its name, the member it fills, how
// its value is kept, its built-in value and range, and what the settings dialog's reset makes of
// it. The settings file's reader and writer, the dialog's reset and the tests of the file's
// documentation all go by the table.
#pragma once

#include <cstdint>
#include <string_view>
#include <type_traits>
#include <variant>

namespace pipkorn {

struct Settings;
struct Preferences;

// A member's built-in value: its row's (below). Plain overloads, not a template: a constexpr
// function template used before its definition is not instantiated later by every compiler.
constexpr std::uint16_t Initial(std::uint16_t Settings::*member);
constexpr int Initial(int Settings::*member);
constexpr bool Initial(bool Preferences::*member);
constexpr int Initial(int Preferences::*member);

// One type for the settings wherever they go: the game's state, the settings file and the dialog.
struct Settings {
    std::uint16_t numcols = Initial(&Settings::numcols);
    std::uint16_t numklet = Initial(&Settings::numklet);
    int fRandom = Initial(&Settings::fRandom);
    int fDelete = Initial(&Settings::fDelete);
    int fDeleteH = Initial(&Settings::fDeleteH);
    int fFlash = Initial(&Settings::fFlash);
    bool operator==(const Settings&) const = default;
};

// The window's skins as the file keeps them.
inline constexpr int kSkinClassic = 0;
inline constexpr int kSkinDark = 1;
inline constexpr int kSkinContrast = 2;

// Choices made from the game menu, kept in the same section after the six. Off by default, so
// a player who never touches them sees the game as it always was.
struct Preferences {
    // "Следить за решаемостью": the lamp that says whether the board can still be cleared.
    bool watch = Initial(&Preferences::watch);
    // "Звук": short sounds for the moves, the hint, the wins and the cell limit.
    bool sound = Initial(&Preferences::sound);
    // "Вид / Оформление": the window's skin, kSkinClassic..kSkinContrast (the window's own table
    // says what each looks like).
    int skin = Initial(&Preferences::skin);
    bool operator==(const Preferences&) const = default;
};

// How a key's value is kept in the file and read back.
enum class KeyType {
    Flag,    // a whole number kept as it is: 0 off, any other on
    Count,   // written as it is (0..65535); read as its low 16 bits, then brought into min..max
    Switch,  // written as 0 or 1; read as 0 off, any other on
    Choice,  // one of min..max, written once it is not the built-in one; another reads as that
    Folder,    // a folder's name; none until one is chosen
    Language,  // a language's code (lang/language.h); none until one is chosen, and none reads as the system's
};

// What the settings dialog's reset puts in a setting's field.
enum class OnReset {
    Initial,  // the built-in value
    On,       // 1: the way most players play
    Kept,     // the value in force: the display switches
    None,     // not in the dialog
};

using SettingMember =
    std::variant<std::monostate, int Settings::*, std::uint16_t Settings::*, bool Preferences::*, int Preferences::*>;

struct SettingKey {
    std::string_view name;
    SettingMember member;  // none for the dialogs' folder, which no struct holds
    KeyType type;
    int initial = 0;
    int min = 0;
    int max = 0;
    OnReset reset = OnReset::None;
};

// The keys in the order the game writes them (docs/FILES.md): the six settings, then the menu's
// choices, then the folder of the game file chosen last in the save or open dialog, then the
// language chosen in the menu.
inline constexpr SettingKey kSettingKeys[] = {
    // name        member                type              initial       min           max            reset
    {"fFlash",     &Settings::fFlash,    KeyType::Flag,   0,            0,            0,             OnReset::Kept},
    {"fRandom",    &Settings::fRandom,   KeyType::Flag,   0,            0,            0,             OnReset::Initial},
    {"fDelete",    &Settings::fDelete,   KeyType::Flag,   0,            0,            0,             OnReset::On},
    {"fDeleteH",   &Settings::fDeleteH,  KeyType::Flag,   0,            0,            0,             OnReset::Kept},
    {"NumKlet",    &Settings::numklet,   KeyType::Count,  27,           1,            100,           OnReset::Initial},
    {"NumCols",    &Settings::numcols,   KeyType::Count,  9,            1,            20,            OnReset::Initial},
    {"fWatch",     &Preferences::watch,  KeyType::Switch, 0,            0,            0,             OnReset::None},
    {"fSound",     &Preferences::sound,  KeyType::Switch, 0,            0,            0,             OnReset::None},
    {"Skin",       &Preferences::skin,   KeyType::Choice, kSkinClassic, kSkinClassic, kSkinContrast, OnReset::None},
    {"GameFolder", {},                   KeyType::Folder, 0,            0,            0,             OnReset::None},
    {"Language",   {},                   KeyType::Language, 0,          0,            0,             OnReset::None},
};

// The row of a member; a member without one does not compile where it is asked for at compile time.
template <class Owner, class T>
constexpr const SettingKey& KeyOf(T Owner::*member) {
    for (const SettingKey& key : kSettingKeys)
        if (const auto* m = std::get_if<T Owner::*>(&key.member); m && *m == member) return key;
    throw "a member without a key";
}

// The one row of a type no struct holds: the dialogs' folder, the language.
constexpr const SettingKey& KeyOf(KeyType type) {
    for (const SettingKey& key : kSettingKeys)
        if (key.type == type) return key;
    throw "no key of that type";
}

constexpr std::uint16_t Initial(std::uint16_t Settings::*member) {
    return static_cast<std::uint16_t>(KeyOf(member).initial);
}
constexpr int Initial(int Settings::*member) { return KeyOf(member).initial; }
constexpr bool Initial(bool Preferences::*member) { return KeyOf(member).initial != 0; }
constexpr int Initial(int Preferences::*member) { return KeyOf(member).initial; }

namespace detail {
template <class Member>
struct MemberOwner {
    using type = void;
};
template <class Owner, class T>
struct MemberOwner<T Owner::*> {
    using type = Owner;
};
}  // namespace detail

// visit(key, member) for each row of Owner's members, in the table's order; member points to the
// member of Owner (of its own type).
template <class Owner, class Visit>
constexpr void ForEachKey(Visit&& visit) {
    for (const SettingKey& key : kSettingKeys)
        std::visit(
            [&](auto member) {
                if constexpr (std::is_same_v<typename detail::MemberOwner<decltype(member)>::type, Owner>)
                    visit(key, member);
            },
            key.member);
}

// A kept value of a Choice key: one outside its range reads as its built-in value.
constexpr int KnownChoice(const SettingKey& key, int value) {
    return value >= key.min && value <= key.max ? value : key.initial;
}

// Ranges of the two number settings: columns of the board and cells at the start.
inline constexpr int kMinCols = KeyOf(&Settings::numcols).min;
inline constexpr int kMaxCols = KeyOf(&Settings::numcols).max;
inline constexpr int kMinKlet = KeyOf(&Settings::numklet).min;
inline constexpr int kMaxKlet = KeyOf(&Settings::numklet).max;

// A skin number as kept: one outside the range reads as classic.
constexpr int KnownSkin(int skin) { return KnownChoice(KeyOf(&Preferences::skin), skin); }

// What the settings dialog's reset puts in its fields: the numbers and the random lay-out as at
// first start, with empty rows deleted (the way most players play), and the two display switches
// left as they are in force.
constexpr Settings ResetSettings(const Settings& inForce) {
    Settings v;
    ForEachKey<Settings>([&](const SettingKey& key, auto member) {
        if (key.reset == OnReset::On) v.*member = 1;
        if (key.reset == OnReset::Kept) v.*member = inForce.*member;
    });
    return v;
}

// Every member has its row: one without would not compile here.
static_assert(Settings{} == Settings{} && Preferences{} == Preferences{});

}  // namespace pipkorn
