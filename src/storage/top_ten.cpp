// The "TopTen" section of the settings file.
#include "storage/top_ten.h"

#include "storage/ini_file.h"

namespace pipkorn {

namespace {

// Keeps the ten winners as strings in one ini section, three entries to a place, with place n at
// index n - 1 of the table. The path forms wrap the IniFile forms, so loading and saving share one
// key scheme.
constexpr const char* kSection = "TopTen";

// For place 3 the suffixes "", "score" and "date" give "Winner3", "Winner3score" and
// "Winner3date".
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
    // The IniFile form leaves this call to its caller.
    ini.UpdateFile();
}

}  // namespace pipkorn
