// Windows-style INI file kept as its lines, so lines the program does not touch stay as they were.
#include "storage/ini_file.h"

#include "core/convert.h"
#include "storage/atomic_file.h"
#include "storage/cp1251.h"
#include "storage/file_error.h"
#include "storage/lines.h"

namespace pipkorn {

namespace {

std::string_view trim(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
    return s;
}

// Case folding for names: Latin and the Cyrillic letters of Windows-1251.
unsigned char fold(unsigned char c) {
    if (c >= 'A' && c <= 'Z') return static_cast<unsigned char>(c + 32);
    if (c >= 0xC0 && c <= 0xDF) return static_cast<unsigned char>(c + 32);
    if (c == 0xA8) return 0xB8;
    return c;
}

std::string folded(std::string_view name) {
    std::string out(name);
    for (char& c : out) c = static_cast<char>(fold(static_cast<unsigned char>(c)));
    return out;
}

// The name of a section header line, or false when the line is none.
bool headerName(std::string_view line, std::string_view& name) {
    line = trim(line);
    if (line.empty() || line.front() != '[') return false;
    const auto close = line.find(']');
    if (close == std::string_view::npos) return false;
    name = trim(line.substr(1, close - 1));
    return true;
}

// Key of a "key=value" line; comments and lines without '=' have none.
bool keyName(std::string_view line, std::string_view& key) {
    const auto t = trim(line);
    if (t.empty() || t.front() == ';') return false;
    const auto eq = line.find('=');
    if (eq == std::string_view::npos) return false;
    key = trim(line.substr(0, eq));
    return true;
}

// What goes into the file: the code page's bytes, and no line break that would split the line.
std::string toDisk(std::string_view utf8) {
    std::string bytes = Utf8ToCp1251(utf8);
    for (char& c : bytes)
        if (c == '\r' || c == '\n') c = ' ';
    return bytes;
}

}  // namespace

IniFile::Line IniFile::makeLine(std::string text) {
    Line line;
    line.text = std::move(text);
    std::string_view name;
    if (headerName(line.text, name)) {
        line.kind = Line::Kind::Header;
        line.name = folded(name);
    } else if (keyName(line.text, name)) {
        line.kind = Line::Kind::Key;
        line.name = folded(name);
    }
    return line;
}

IniFile::IniFile(std::filesystem::path path) : path_(std::move(path)) {
    try {
        if (const auto bytes = ReadWholeFile(path_, kMaxBytes)) parse(*bytes);
    } catch (const FileError&) {
        readable_ = false;
    }
}

IniFile IniFile::FromBytes(std::string_view bytes) {
    IniFile ini;
    ini.parse(bytes);
    return ini;
}

void IniFile::parse(std::string_view bytes) {
    lines_.clear();
    // A byte-order mark some editors put first would hide the first section's name; it is kept
    // aside and written back, as the rest of the file is.
    bom_ = bytes.substr(0, 3) == "\xEF\xBB\xBF";
    if (bom_) bytes.remove_prefix(3);
    for (const std::string_view line : SplitLines(bytes)) lines_.push_back(makeLine(std::string(line)));
}

int IniFile::findSection(std::string_view section) const {
    const std::string wanted = folded(toDisk(section));
    for (std::size_t i = 0; i < lines_.size(); ++i)
        if (lines_[i].kind == Line::Kind::Header && lines_[i].name == wanted) return static_cast<int>(i);
    return -1;
}

int IniFile::findKey(int header, std::string_view key) const {
    const std::string wanted = folded(toDisk(key));
    for (std::size_t i = header + 1; i < lines_.size() && lines_[i].kind != Line::Kind::Header; ++i)
        if (lines_[i].kind == Line::Kind::Key && lines_[i].name == wanted) return static_cast<int>(i);
    return -1;
}

bool IniFile::SectionExists(std::string_view section) const { return findSection(section) >= 0; }

bool IniFile::ValueExists(std::string_view section, std::string_view key) const {
    const int header = findSection(section);
    return header >= 0 && findKey(header, key) >= 0;
}

std::string IniFile::ReadString(std::string_view section, std::string_view key, std::string_view def) const {
    const int header = findSection(section);
    const int line = header < 0 ? -1 : findKey(header, key);
    if (line < 0) return std::string(def);
    const std::string& text = lines_[line].text;
    return Cp1251ToUtf8(trim(std::string_view(text).substr(text.find('=') + 1)));
}

int IniFile::ReadInteger(std::string_view section, std::string_view key, int def) const {
    const std::string text = ReadString(section, key, "");
    if (text.empty()) return def;
    try {
        return StrToInt(text);
    } catch (const ConvertError&) {
        return def;
    }
}

bool IniFile::ReadBool(std::string_view section, std::string_view key, bool def) const {
    return ReadInteger(section, key, def ? 1 : 0) != 0;
}

void IniFile::WriteString(std::string_view section, std::string_view key, std::string_view value) {
    const std::string diskValue = toDisk(value);
    int header = findSection(section);
    if (header < 0) {
        // A blank line keeps the new section apart from the one before it.
        if (!lines_.empty() && !trim(lines_.back().text).empty()) lines_.push_back(makeLine(""));
        // Appended rather than "[" + ...: g++ 12 at -O3 warns falsely (-Wrestrict) on the latter.
        lines_.push_back(makeLine(std::string(1, '[').append(toDisk(section)).append("]")));
        lines_.push_back(makeLine(toDisk(key) + "=" + diskValue));
        return;
    }
    const int line = findKey(header, key);
    if (line >= 0) {
        // The key keeps its spelling; only what follows '=' changes.
        const std::string& text = lines_[line].text;
        lines_[line] = makeLine(std::string(trim(std::string_view(text).substr(0, text.find('=')))) + "=" + diskValue);
        return;
    }
    // After the section's last non-blank line, so blank lines before the next section stay there.
    std::size_t insertAt = header + 1;
    for (std::size_t i = header + 1; i < lines_.size() && lines_[i].kind != Line::Kind::Header; ++i)
        if (!trim(lines_[i].text).empty()) insertAt = i + 1;
    lines_.insert(lines_.begin() + static_cast<std::ptrdiff_t>(insertAt), makeLine(toDisk(key) + "=" + diskValue));
}

void IniFile::WriteInteger(std::string_view section, std::string_view key, int value) {
    WriteString(section, key, std::to_string(value));
}

void IniFile::WriteBool(std::string_view section, std::string_view key, bool value) {
    WriteString(section, key, value ? "1" : "0");
}

std::string IniFile::Bytes() const {
    std::string bytes = bom_ ? "\xEF\xBB\xBF" : "";
    for (const auto& line : lines_) {
        bytes += line.text;
        bytes += "\r\n";
    }
    return bytes;
}

void IniFile::UpdateFile() const {
    // Replacing a file that could not be read would lose whatever it held.
    if (!readable_)
        throw FileError("Unable to write to " + EscapeControls(path_.string(), kShownPathChars),
                        "the file could not be read");
    WriteFileAtomically(path_, Bytes());
}

void IniFile::UpdateFileAs(const std::filesystem::path& path) {
    WriteFileAtomically(path, Bytes());
    path_ = path;
    readable_ = true;
}

}  // namespace pipkorn
