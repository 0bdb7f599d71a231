// IniFile: a Windows-style INI file, Windows-1251 and CR LF on disk, UTF-8 in memory.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace pipkorn {

class IniFile {
public:
    // Larger files are not settings files; they are left alone (see UpdateFile).
    static constexpr std::uintmax_t kMaxBytes = 4u << 20;

    // Reads the file when it exists. Never throws: a file that cannot be read reads as empty, and
    // UpdateFile then refuses to replace it, so nothing it held is lost.
    explicit IniFile(std::filesystem::path path);
    // The same rules over bytes already in memory (no file behind them).
    static IniFile FromBytes(std::string_view bytes);

    const std::filesystem::path& path() const { return path_; }
    // False when the file existed but could not be read.
    bool readable() const { return readable_; }

    // Section and key names match without regard to case; values come without surrounding blanks.
    bool SectionExists(std::string_view section) const;
    bool ValueExists(std::string_view section, std::string_view key) const;
    std::string ReadString(std::string_view section, std::string_view key, std::string_view def) const;
    // A value that is not a whole decimal number gives def.
    int ReadInteger(std::string_view section, std::string_view key, int def) const;
    bool ReadBool(std::string_view section, std::string_view key, bool def) const;

    // In memory: an existing key gets its new value in place, a missing key is added at the end of
    // its section, a missing section at the end of the file. Line breaks in a value become blanks.
    void WriteString(std::string_view section, std::string_view key, std::string_view value);
    void WriteInteger(std::string_view section, std::string_view key, int value);
    void WriteBool(std::string_view section, std::string_view key, bool value);

    // Writes the whole file (temporary file and rename), every line ended by CR LF. Throws
    // FileError "Unable to write to <path>".
    void UpdateFile() const;
    // The same content written to another file, which then becomes this file's path.
    void UpdateFileAs(const std::filesystem::path& path);
    // The bytes UpdateFile writes.
    std::string Bytes() const;

private:
    IniFile() = default;
    void parse(std::string_view bytes);
    // Index of the section's header line, or -1.
    int findSection(std::string_view section) const;
    // Index of the key's line within the section starting at header, or -1.
    int findKey(int header, std::string_view key) const;

    // One line of the file as Windows-1251 bytes without its line end, with what it is: a
    // section header or a key line, and its name folded for matching.
    struct Line {
        enum class Kind { Other, Header, Key };
        std::string text;
        Kind kind = Kind::Other;
        std::string name;
    };
    static Line makeLine(std::string text);

    std::filesystem::path path_;
    bool readable_ = true;
    bool bom_ = false;
    std::vector<Line> lines_;
};

}  // namespace pipkorn
