// The "TopTen" section and the placing of a new winner.
#include "storage/top_ten.h"

#include "core/convert.h"
#include "storage/ini_file.h"

namespace pipkorn {

namespace {

constexpr const char* kSection = "TopTen";

std::string key(int place, const char* suffix) { return "Winner" + std::to_string(place) + suffix; }

}  // namespace

WinnerTable LoadWinners(const IniFile& ini) {
    WinnerTable table;
    for (int n = 1; n <= 10; ++n) {
        auto& w = table[n - 1];
        w.Name = ini.ReadString(kSection, key(n, ""), "");
        w.Score = ini.ReadString(kSection, key(n, "score"), EmptyScore);
        w.Date = ini.ReadString(kSection, key(n, "date"), "");
    }
    return table;
}

WinnerTable LoadWinners(const std::filesystem::path& path) { return LoadWinners(IniFile(path)); }

void SaveWinners(IniFile& ini, const WinnerTable& winners) {
    for (int n = 1; n <= 10; ++n) {
        const auto& w = winners[n - 1];
        ini.WriteString(kSection, key(n, ""), w.Name);
        ini.WriteString(kSection, key(n, "score"), w.Score);
        ini.WriteString(kSection, key(n, "date"), w.Date);
    }
}

void SaveWinners(const std::filesystem::path& path, const WinnerTable& winners) {
    IniFile ini(path);
    SaveWinners(ini, winners);
    ini.UpdateFile();
}

int MakeNewRecord(const WinnerTable& winners, int finalScore) {
    if (finalScore == 0) return 0;
    for (int n = 1; n <= 10; ++n) {
        const std::string& score = winners[n - 1].Score;
        if (score == EmptyScore) return n;
        try {
            if (StrToInt(score) < finalScore) return n;
        } catch (const ConvertError&) {
            // A damaged score must not stop the end of a won game: the place counts as free.
            return n;
        }
    }
    return 0;
}

void EnterWinner(WinnerTable& winners, int place, std::string name, int score, std::string date) {
    if (place < 1 || place > 10) return;
    for (int n = 9; n >= place; --n) winners[n] = winners[n - 1];
    auto& w = winners[place - 1];
    w.Name = name.empty() ? std::string(ModestGenius) : std::move(name);
    w.Score = std::to_string(score);
    w.Date = std::move(date);
}

}  // namespace pipkorn
