// The settings file's keys as declared once (core/settings.h) against what is written about them
// elsewhere: the key table in docs/FILES.md and the settings fuzzer's dictionary.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "core/settings.h"

namespace pipkorn {
namespace {

std::string sourceFile(const std::string& path) {
    std::ifstream in(std::filesystem::path(PIPKORN_SOURCE_DIR) / path, std::ios::binary);
    EXPECT_TRUE(in) << path;
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

// The cells of a Markdown table row, without the blanks around them.
std::vector<std::string> cells(const std::string& row) {
    std::vector<std::string> out;
    std::size_t at = row.find('|');
    while (at != std::string::npos) {
        const std::size_t next = row.find('|', at + 1);
        if (next == std::string::npos) break;
        std::string cell = row.substr(at + 1, next - at - 1);
        cell.erase(0, cell.find_first_not_of(' '));
        cell.erase(cell.find_last_not_of(' ') + 1);
        out.push_back(cell);
        at = next;
    }
    return out;
}

// The rows of the key table under the section's heading: key (without its backticks), what it
// is, values, default.
std::vector<std::vector<std::string>> documentedKeys() {
    const std::string page = sourceFile("docs/FILES.md");
    const std::size_t heading = page.find("\n### `[GameSettings]`\n");
    EXPECT_NE(heading, std::string::npos);
    std::istringstream lines(page.substr(heading + 1));
    std::vector<std::vector<std::string>> rows;
    std::string line;
    std::getline(lines, line);
    while (std::getline(lines, line) && !line.starts_with("### ")) {
        if (!line.starts_with("| `")) continue;
        std::vector<std::string> row = cells(line);
        if (row.size() == 4 && row[0].size() > 2) row[0] = row[0].substr(1, row[0].size() - 2);
        rows.push_back(row);
    }
    return rows;
}

// docs/FILES.md names every key in the file's order, with its built-in value, and the range of
// each number and choice.
TEST(SettingsKeys, DocumentedAsDeclared) {
    const auto rows = documentedKeys();
    ASSERT_EQ(rows.size(), std::size(kSettingKeys));
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const SettingKey& key = kSettingKeys[i];
        const std::vector<std::string>& row = rows[i];
        SCOPED_TRACE(std::string(key.name));
        ASSERT_EQ(row.size(), 4u);
        EXPECT_EQ(row[0], key.name);
        EXPECT_EQ(row[3], key.type == KeyType::Folder || key.type == KeyType::Language ? "none" : std::to_string(key.initial));
        const std::string& values = row[2];
        if (key.type == KeyType::Count) {
            EXPECT_EQ(values, std::to_string(key.min) + " to " + std::to_string(key.max));
        }
        if (key.type == KeyType::Choice) {
            // "0 classic, 1 dark, 2 contrast; another value reads as 0": each value of the
            // range named in turn, then what any other reads as.
            std::istringstream named(values.substr(0, values.find(';')));
            std::string item;
            int v = key.min;
            while (std::getline(named >> std::ws, item, ','))
                EXPECT_TRUE(item.starts_with(std::to_string(v++) + " ")) << item;
            EXPECT_EQ(v, key.max + 1) << values;
            EXPECT_TRUE(values.ends_with("reads as " + std::to_string(key.initial))) << values;
        }
    }
}

// The settings fuzzer's dictionary offers every key as it starts a line.
TEST(SettingsKeys, FuzzDictionaryHoldsEveryKey) {
    const std::string dict = sourceFile("tests/fuzz/ini.dict");
    for (const SettingKey& key : kSettingKeys)
        EXPECT_NE(dict.find("\n\"" + std::string(key.name) + "=\"\n"), std::string::npos) << key.name;
}

}  // namespace
}  // namespace pipkorn
