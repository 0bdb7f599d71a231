// Fuzz target: any bytes as the settings file. Reading keeps the settings and the menu's choices
// in range, writing the settings, the choices and the top ten twice gives the same bytes, and what
// was written reads back.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "core/winners.h"
#include "storage/cp1251.h"
#include "storage/ini_file.h"
#include "storage/settings_file.h"
#include "storage/top_ten.h"
#include "fuzz_check.h"

namespace {

using namespace pipkorn;

bool sameSettings(const Settings& a, const Settings& b) {
    return a.numcols == b.numcols && a.numklet == b.numklet && a.fRandom == b.fRandom && a.fDelete == b.fDelete &&
           a.fDeleteH == b.fDeleteH && a.fFlash == b.fFlash;
}

bool samePreferences(const Preferences& a, const Preferences& b) {
    return a.watch == b.watch && a.sound == b.sound && a.skin == b.skin;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);

    // The code page: text that fits it comes back unchanged.
    if (FitsCp1251(bytes)) check(Cp1251ToUtf8(Utf8ToCp1251(bytes)) == bytes);
    check(Utf8ToCp1251(Cp1251ToUtf8(bytes)).size() == size);

    IniFile ini = IniFile::FromBytes(bytes);
    const Settings settings = LoadSettingsFile(ini);
    check(settings.numcols >= 1 && settings.numcols <= 20 && settings.numklet >= 1 && settings.numklet <= 100);
    Preferences preferences = LoadPreferences(ini);
    check(preferences.skin >= kSkinClassic && preferences.skin <= kSkinContrast);
    // The choices as the menu leaves them: the bytes pick one change, or none.
    if (size > 0) {
        const auto pick = static_cast<unsigned char>(bytes.back());
        if (pick % 4 == 1) preferences.watch = !preferences.watch;
        if (pick % 4 == 2) preferences.sound = !preferences.sound;
        if (pick % 4 == 3) preferences.skin = static_cast<int>(pick / 4) % (kSkinContrast + 1);
    }
    WinnerTable winners = LoadWinners(ini);
    const int place = MakeNewRecord(winners, 1 + static_cast<int>(size % 50));
    check(place >= 0 && place <= 10);
    EnterWinner(winners, place, "Ёж", 7, "01.01.2027");

    SaveSettingsFile(ini, settings);
    SavePreferences(ini, preferences);
    SaveWinners(ini, winners);
    const std::string once = ini.Bytes();
    IniFile reread = IniFile::FromBytes(once);
    check(sameSettings(LoadSettingsFile(reread), settings));
    check(samePreferences(LoadPreferences(reread), preferences));
    const WinnerTable back = LoadWinners(reread);
    // What was written reads back, except that the one byte the code page lacks became '?'.
    for (std::size_t n = 0; n < back.size(); ++n) {
        check(Utf8ToCp1251(back[n].Name) == Utf8ToCp1251(winners[n].Name));
        check(Utf8ToCp1251(back[n].Score) == Utf8ToCp1251(winners[n].Score));
        check(Utf8ToCp1251(back[n].Date) == Utf8ToCp1251(winners[n].Date));
    }
    // A second write of the same values changes nothing.
    SaveSettingsFile(reread, settings);
    SavePreferences(reread, LoadPreferences(reread));
    SaveWinners(reread, back);
    check(reread.Bytes() == once);
    return 0;
}
