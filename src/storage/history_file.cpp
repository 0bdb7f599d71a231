// The player's history: record lines, the reader that tells torn lines from damage, and the
// append that never rewrites what is there (except to drop the oldest games at the cap).
#include "storage/history_file.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstring>
#include <filesystem>

#include "core/calendar_date.h"
#include "core/texts.h"
#include "storage/atomic_file.h"
#include "storage/file_error.h"
#include "storage/user_folder.h"

namespace pipkorn {

namespace {

constexpr std::size_t kFields = 17;
constexpr std::array<std::string_view, 4> kOutcomes = {"cleared", "machine_cleared", "given_up", "time_up"};
constexpr std::string_view kFileName = "history.csv";
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

// What a column holds. A record's last column is a switch, one character, so no line cut short
// is itself a record: a cut before it leaves that field empty.
enum class Kind { Ended, Daily, Outcome, Flag, Count, OptionalCount, Short };
constexpr std::array<Kind, kFields> kKinds = {
    Kind::Ended, Kind::Daily, Kind::Outcome, Kind::Flag,                                  // ended .. helped
    Kind::Count, Kind::Count, Kind::Count,   Kind::Count,         Kind::Count,            // pairs .. score
    Kind::OptionalCount,      Kind::OptionalCount,                                        // best_pairs, best_adds
    Kind::Short, Kind::Short, Kind::Flag,    Kind::Flag,          Kind::Flag, Kind::Flag,  // columns .. flash
};
// The shapes of the two dates: '9' a digit, anything else itself.
constexpr std::string_view kEndedShape = "9999-99-99 99:99:99";
constexpr std::string_view kDateShape = "9999-99-99";

bool isDigit(char c) { return c >= '0' && c <= '9'; }

bool fitsShape(std::string_view text, std::string_view shape) {
    if (text.size() > shape.size()) return false;
    for (std::size_t i = 0; i < text.size(); ++i)
        if (shape[i] == '9' ? !isDigit(text[i]) : text[i] != shape[i]) return false;
    return true;
}

// A whole number at p as the writer puts it (digits without sign or leading zero, at most max),
// p moved past it.
bool readNumber(const char*& p, const char* end, long long max, long long& out) {
    const char* const start = p;
    long long value = 0;
    for (; p < end && isDigit(*p); ++p) {
        if (p - start == 10) return false;
        value = value * 10 + (*p - '0');
    }
    if (p == start || (*start == '0' && p - start > 1) || value > max) return false;
    out = value;
    return true;
}

// The value of the digits at text[at], text[at + 1] ...; the shape was checked.
int digitsAt(std::string_view text, std::size_t at, std::size_t count) {
    int value = 0;
    for (std::size_t i = at; i < at + count; ++i) value = value * 10 + (text[i] - '0');
    return value;
}

// "YYYY-MM-DD" of a real day, as ParseIsoDate reads it, without its general number reading: a
// full history has a hundred thousand of them.
bool validDate(std::string_view text) {
    if (text.size() != kDateShape.size() || !fitsShape(text, kDateShape)) return false;
    const int year = digitsAt(text, 0, 4);
    const int day = digitsAt(text, 8, 2);
    return year >= 1 && day >= 1 && day <= DaysInMonth(year, digitsAt(text, 5, 2));
}

bool validEnded(std::string_view text) {
    return text.size() == kEndedShape.size() && fitsShape(text, kEndedShape) && validDate(text.substr(0, 10)) &&
           digitsAt(text, 11, 2) <= 23 && digitsAt(text, 14, 2) <= 59 && digitsAt(text, 17, 2) <= 59;
}

// Whether text could be the start of a value of this kind that was cut short.
bool startOf(Kind kind, std::string_view text) {
    switch (kind) {
        case Kind::Ended: return text.size() < kEndedShape.size() && fitsShape(text, kEndedShape);
        case Kind::Daily: return text.size() < kDateShape.size() && fitsShape(text, kDateShape);
        case Kind::Outcome:
            for (const auto word : kOutcomes)
                if (text.size() < word.size() && word.starts_with(text)) return true;
            return false;
        case Kind::Flag: return text.empty();
        case Kind::Count:
        case Kind::OptionalCount:
        case Kind::Short: {
            const char* p = text.data();
            const char* const end = p + text.size();
            long long ignored = 0;
            return text.empty() || (readNumber(p, end, kind == Kind::Short ? 65535 : INT_MAX, ignored) && p == end);
        }
    }
    return false;
}

// Reads column i's value at p into r and moves p past it; false when no whole value of that
// column starts there. Each value is read where it stands, in one pass: a full history is a
// hundred thousand lines.
bool readValue(std::size_t i, const char*& p, const char* end, GameRecord& r) {
    const auto left = static_cast<std::size_t>(end - p);
    const bool empty = p == end || *p == ',';
    long long n = 0;
    switch (kKinds[i]) {
        case Kind::Ended:
            if (left < kEndedShape.size() || !validEnded({p, kEndedShape.size()})) return false;
            r.when.assign(p, kEndedShape.size());
            p += kEndedShape.size();
            return true;
        case Kind::Daily:
            if (empty) {
                r.daily.clear();
                return true;
            }
            if (left < kDateShape.size() || !validDate({p, kDateShape.size()})) return false;
            r.daily.assign(p, kDateShape.size());
            p += kDateShape.size();
            return true;
        case Kind::Outcome:
            // No word is the start of another, so the first that fits is the one.
            for (std::size_t k = 0; k < kOutcomes.size(); ++k) {
                if (std::string_view(p, left).starts_with(kOutcomes[k])) {
                    r.outcome = static_cast<GameOutcome>(k);
                    p += kOutcomes[k].size();
                    return true;
                }
            }
            return false;
        case Kind::Flag:
            if (empty || (*p != '0' && *p != '1')) return false;
            n = *p++ - '0';
            break;
        case Kind::OptionalCount:
            if (empty) {
                n = -1;
                break;
            }
            [[fallthrough]];
        case Kind::Count:
            if (!readNumber(p, end, INT_MAX, n)) return false;
            break;
        case Kind::Short:
            if (!readNumber(p, end, 65535, n)) return false;
            break;
    }
    const int value = static_cast<int>(n);
    switch (i) {
        case 3: r.helped = value != 0; break;
        case 4: r.pairs = value; break;
        case 5: r.adds = value; break;
        case 6: r.hints = value; break;
        case 7: r.seconds = value; break;
        case 8: r.score = value; break;
        case 9: r.bestPairs = value; break;
        case 10: r.bestAdds = value; break;
        case 11: r.settings.numcols = static_cast<std::uint16_t>(value); break;
        case 12: r.settings.numklet = static_cast<std::uint16_t>(value); break;
        case 13: r.settings.fRandom = value; break;
        case 14: r.settings.fDelete = value; break;
        case 15: r.settings.fDeleteH = value; break;
        case 16: r.settings.fFlash = value; break;
        default: return false;
    }
    return true;
}

enum class LineKind { Record, Torn, Other };

// What a line (without its line end) is: a record (read into r), the start of one cut short by a
// crash (an empty line too), or something else. No record is the start of another, as the last
// column is one character: a cut before it leaves that column empty.
LineKind readLine(std::string_view line, GameRecord& r) {
    const char* p = line.data();
    const char* const end = p + line.size();
    for (std::size_t i = 0; i < kFields; ++i) {
        const char* const start = p;
        if (!readValue(i, p, end, r)) {
            // Torn when the line ends inside this column's value.
            const std::string_view rest(start, static_cast<std::size_t>(end - start));
            return rest.find(',') == std::string_view::npos && startOf(kKinds[i], rest) ? LineKind::Torn
                                                                                         : LineKind::Other;
        }
        if (i + 1 == kFields) break;
        if (p == end) return LineKind::Torn;
        if (*p++ != ',') return LineKind::Other;
    }
    // A best line is whole or not there.
    return p == end && (r.bestPairs < 0) == (r.bestAdds < 0) ? LineKind::Record : LineKind::Other;
}

std::string problemPath(const std::string& path) { return EscapeControls(path, kShownPathChars); }

}  // namespace

std::string HistoryLine(const GameRecord& r) {
    std::string line;
    line.reserve(96);
    const auto count = [&](long long value) {
        line += ',';
        line += std::to_string(value < 0 ? 0 : value);
    };
    const auto flag = [&](int value) { line += value != 0 ? ",1" : ",0"; };
    line += r.when;
    line += ',';
    line += r.daily;
    line += ',';
    line += kOutcomes[std::min(static_cast<std::size_t>(r.outcome), kOutcomes.size() - 1)];
    flag(r.helped);
    count(r.pairs);
    count(r.adds);
    count(r.hints);
    count(r.seconds);
    count(r.score);
    if (r.bestPairs < 0 || r.bestAdds < 0) {
        line += ",,";
    } else {
        count(r.bestPairs);
        count(r.bestAdds);
    }
    count(r.settings.numcols);
    count(r.settings.numklet);
    flag(r.settings.fRandom);
    flag(r.settings.fDelete);
    flag(r.settings.fDeleteH);
    flag(r.settings.fFlash);
    return line;
}

std::optional<GameRecord> ParseHistoryLine(std::string_view line) {
    GameRecord r;
    if (readLine(line, r) != LineKind::Record) return std::nullopt;
    return r;
}

HistoryParse ParseHistory(std::string_view bytes) {
    HistoryParse out;
    // Room for every line, but not more than the bytes can hold records (a record line is over 50
    // bytes): a file of line ends alone must not claim a record's memory for each.
    const auto lineEnds = static_cast<std::size_t>(std::count(bytes.begin(), bytes.end(), '\n'));
    out.records.reserve(std::min(lineEnds + 1, bytes.size() / 50 + 1));
    std::size_t lineNumber = 0;
    bool first = true;
    std::size_t at = 0;
    while (at < bytes.size()) {
        const std::size_t end = bytes.find('\n', at);
        const bool ended = end != std::string_view::npos;
        std::string_view line = bytes.substr(at, ended ? end - at : std::string_view::npos);
        at = ended ? end + 1 : bytes.size();
        ++lineNumber;
        // A power cut can leave zero bytes where a record's end was not yet on disk.
        while (!line.empty() && line.back() == '\0') line.remove_suffix(1);
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        if (first) {
            first = false;
            // Saved again by a spreadsheet or an editor as "UTF-8 with BOM": the mark is no text.
            if (line.starts_with(kByteOrderMark)) line.remove_prefix(kByteOrderMark.size());
            if (line == kHistoryHeader) continue;
            // The header cut short as the file was made: no game in it yet.
            if (!ended && kHistoryHeader.starts_with(line)) break;
            out.damage = text::HistoryNotOurs;
            return out;
        }
        // Parsed in place: the file's games are most of the work of opening the results window.
        const LineKind kind = readLine(line, out.records.emplace_back());
        if (kind == LineKind::Record) continue;
        out.records.pop_back();
        if (kind == LineKind::Torn) {
            ++out.tornLines;
        } else if (out.damage.empty()) {
            out.damage = text::HistoryBadLine(lineNumber);
        }
    }
    out.total = out.records.size();
    if (out.records.size() > kHistoryMaxRecords)
        out.records.erase(out.records.begin(),
                          out.records.begin() + static_cast<std::ptrdiff_t>(out.records.size() - kHistoryMaxRecords));
    return out;
}

std::string NewestLines(std::string_view head, std::string_view tail) {
    // The first line, or all of head where it has no line end (a header cut short, or junk).
    if (const std::size_t end = head.find('\n'); end != std::string_view::npos) head = head.substr(0, end + 1);
    // The tail from its first whole line: nothing where no line starts in it.
    const std::size_t cut = tail.find('\n');
    tail.remove_prefix(cut == std::string_view::npos ? tail.size() : cut + 1);
    std::string bytes;
    bytes.reserve(head.size() + tail.size());
    return bytes.append(head).append(tail);
}

}  // namespace pipkorn

// ---- the file on disk ----

namespace pipkorn {

namespace {

// A write that could not happen; the caller turns it into the player's message.
[[noreturn]] void fail(int error) { throw FileError("", std::strerror(error)); }

// The shortest record line with its line end, to bound the records a file of some size can hold.
std::size_t shortestLine() {
    GameRecord r;
    r.when = "0001-01-01 00:00:00";
    r.outcome = GameOutcome::Cleared;
    r.settings.numcols = 1;
    r.settings.numklet = 1;
    return HistoryLine(r).size() + 1;
}

class Fd {
public:
    explicit Fd(int fd) : fd_(fd) {}
    ~Fd() {
        if (fd_ >= 0) ::close(fd_);
    }
    Fd(const Fd&) = delete;
    Fd& operator=(const Fd&) = delete;
    int get() const { return fd_; }

private:
    int fd_;
};

void writeAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t n = ::write(fd, bytes.data(), bytes.size());
        if (n < 0) {
            if (errno == EINTR) continue;
            fail(errno);
        }
        bytes.remove_prefix(static_cast<std::size_t>(n));
    }
    if (::fdatasync(fd) != 0) fail(errno);
}

std::string readAt(int fd, off_t offset, std::size_t size) {
    std::string bytes(size, '\0');
    std::size_t got = 0;
    while (got < size) {
        const ssize_t n = ::pread(fd, bytes.data() + got, size - got, offset + static_cast<off_t>(got));
        if (n < 0) {
            if (errno == EINTR) continue;
            fail(errno);
        }
        if (n == 0) break;
        got += static_cast<std::size_t>(n);
    }
    bytes.resize(got);
    return bytes;
}

std::filesystem::path asideName(const std::filesystem::path& file, int n) {
    return file.parent_path() / (file.stem().string() + "-damaged-" + std::to_string(n) + file.extension().string());
}
constexpr int kMostAside = 100000;

// The file's bytes, or for one past kHistoryMaxBytes its first line and as many whole lines at its
// end as fit the limit: the newest games, and the header that says whose they are.
std::string newestBytes(int fd, std::size_t size) {
    if (size <= kHistoryMaxBytes) return readAt(fd, 0, size);
    return NewestLines(readAt(fd, 0, kByteOrderMark.size() + kHistoryHeader.size() + 2),
                       readAt(fd, static_cast<off_t>(size - kHistoryMaxBytes), kHistoryMaxBytes));
}

// Whether a file past the limit gave less than a full history from its end: the lines before
// could hold games too, so it is kept aside whole.
bool cutShort(std::size_t size, const HistoryParse& read) {
    return size > kHistoryMaxBytes && read.total < kHistoryMaxRecords;
}

// An unusable file (a folder, a file this user cannot read) renamed to "<name>-damaged-<n><ext>",
// the first n not taken: an earlier one is never replaced. Returns the name it took.
std::filesystem::path setAside(const std::filesystem::path& file) {
    for (int n = 1; n < kMostAside; ++n) {
        const auto aside = asideName(file, n);
        if (::renameat2(AT_FDCWD, file.c_str(), AT_FDCWD, aside.c_str(), RENAME_NOREPLACE) == 0) return aside;
        if (errno == EEXIST) continue;
        if (errno != EINVAL && errno != ENOSYS) fail(errno);
        // A file system without that kind of rename: a second name, which is never taken over.
        if (::link(file.c_str(), aside.c_str()) == 0) {
            if (::unlink(file.c_str()) != 0) fail(errno);
            return aside;
        }
        if (errno != EEXIST) fail(errno);
    }
    fail(EEXIST);
}

// The file given a second name of that form, keeping its own; none where the file system has no
// such links.
std::optional<std::filesystem::path> linkAside(const std::filesystem::path& file) {
    for (int n = 1; n < kMostAside; ++n) {
        const auto aside = asideName(file, n);
        if (::link(file.c_str(), aside.c_str()) == 0) return aside;
        if (errno == EEXIST) continue;
        if (errno == EPERM || errno == EOPNOTSUPP || errno == EMLINK) return std::nullopt;
        fail(errno);
    }
    fail(EEXIST);
}

// The damaged file kept aside and bytes put in its place. The new file is whole on disk before
// anything is renamed, and a failure at any step leaves the file as it was, with no new name
// beside it: its games are never left only in a file set aside.
void replaceKeepingAside(const std::filesystem::path& file, std::string_view bytes) {
    StagedFile staged(file, bytes, 0600);
    if (const auto aside = linkAside(file)) {
        try {
            staged.putInPlace();
        } catch (const FileError&) {
            ::unlink(aside->c_str());
            throw;
        }
        return;
    }
    // Without links the file moves aside, and back should the new one not take its place.
    const auto aside = setAside(file);
    try {
        staged.putInPlace();
    } catch (const FileError&) {
        ::renameat2(AT_FDCWD, aside.c_str(), AT_FDCWD, file.c_str(), RENAME_NOREPLACE);
        throw;
    }
}

std::string headerLine() { return std::string(kHistoryHeader) + '\n'; }

// The lines of the newest records to keep, the new line last, behind the header.
std::string rewritten(const std::vector<GameRecord>& records, const std::string& line) {
    const std::size_t keep = std::min(records.size(), kHistoryMaxRecords - 1);
    std::string bytes = headerLine();
    bytes.reserve(bytes.size() + (keep + 1) * 80);
    for (std::size_t i = records.size() - keep; i < records.size(); ++i) bytes.append(HistoryLine(records[i])).append(1, '\n');
    return bytes.append(line).append(1, '\n');
}

// Whether the file's first and last lines are what a history holds; a file that passes is
// appended to without reading the rest.
bool endsLookRight(int fd, std::size_t size) {
    const std::string bytes = readAt(fd, 0, std::min(size, kByteOrderMark.size() + kHistoryHeader.size() + 2));
    std::string_view head = bytes;
    if (head.starts_with(kByteOrderMark)) head.remove_prefix(kByteOrderMark.size());
    if (!head.starts_with(kHistoryHeader)) return false;
    const std::string_view after = head.substr(kHistoryHeader.size());
    if (after.empty() || (after[0] != '\n' && after != "\r\n")) return false;
    // A record line is under 200 bytes: the window holds the last whole line and any torn one.
    const std::size_t window = std::min<std::size_t>(size, 1024);
    std::string tail = readAt(fd, static_cast<off_t>(size - window), window);
    std::string_view lines = tail;
    if (window < size) {
        const std::size_t cut = lines.find('\n');
        if (cut == std::string_view::npos) return false;
        lines.remove_prefix(cut + 1);
    } else {
        lines.remove_prefix(std::min(lines.size(), lines.find('\n') + 1));
    }
    return ParseHistory(headerLine() + std::string(lines)).damage.empty();
}

void appendLine(const std::filesystem::path& file, const std::string& line, HistoryCheck check) {
    const bool shared = InSharedFolder(file);
    for (int attempt = 0; attempt < 8; ++attempt) {
        const int opened =
            ::open(file.c_str(), O_RDWR | O_APPEND | O_CREAT | O_CLOEXEC | O_NONBLOCK | (shared ? O_NOFOLLOW : 0), 0600);
        if (opened < 0) {
            const int error = errno;
            // A folder in the file's place, or a file this user may not even read, goes aside; one
            // that can be read but not written was closed for writing on purpose and stays.
            struct stat there {};
            const bool unusable = ::lstat(file.c_str(), &there) == 0 &&
                                  (error == EISDIR || (error == EACCES && ::access(file.c_str(), R_OK) != 0));
            if (!unusable) fail(error);
            setAside(file);
            continue;
        }
        Fd fd(opened);
        ::flock(fd.get(), LOCK_EX);
        // Another program may have renamed or replaced the file while this one waited for it.
        struct stat st {};
        struct stat now {};
        if (::fstat(fd.get(), &st) != 0) fail(errno);
        if (::stat(file.c_str(), &now) != 0 || now.st_ino != st.st_ino || now.st_dev != st.st_dev) continue;
        if (!S_ISREG(st.st_mode)) {
            setAside(file);
            continue;
        }
        // Root may write anything; a file closed for writing is still meant to stay as it is.
        if ((st.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0) fail(EACCES);
        const auto size = static_cast<std::size_t>(st.st_size);
        if (size == 0) return writeAll(fd.get(), headerLine() + line + '\n');

        // The whole file is read for the run's first record and when its ends look wrong; when its
        // size says it may be full, its line ends are counted first (each record is a line).
        static const std::size_t shortest = shortestLine();
        bool whole = check == HistoryCheck::Whole || size > kHistoryMaxBytes || !endsLookRight(fd.get(), size);
        std::string bytes;
        if (!whole && (size + 1) / shortest >= kHistoryMaxRecords) {
            bytes = readAt(fd.get(), 0, size);
            whole = static_cast<std::size_t>(std::count(bytes.begin(), bytes.end(), '\n')) + 1 > kHistoryMaxRecords;
        }
        if (whole) {
            if (bytes.size() != size) bytes = newestBytes(fd.get(), size);
            const HistoryParse read = ParseHistory(bytes);
            if (!read.damage.empty() || cutShort(size, read))
                return replaceKeepingAside(file, rewritten(read.records, line));
            if (bytes.find('\n') == std::string::npos) {
                // Only the start of the header, cut short as the file was made: nothing to keep.
                if (::ftruncate(fd.get(), 0) != 0) fail(errno);
                return writeAll(fd.get(), headerLine() + line + '\n');
            }
            if (read.total + 1 > kHistoryMaxRecords) return WriteFileAtomically(file, rewritten(read.records, line));
        }
        // A torn last line keeps its own line: the new record starts on the next.
        const bool lineEnded = readAt(fd.get(), static_cast<off_t>(size - 1), 1) == "\n";
        return writeAll(fd.get(), (lineEnded ? "" : "\n") + line + '\n');
    }
    fail(EAGAIN);
}

}  // namespace

std::string HistoryPath() {
    std::error_code ec;
    const auto folder = UserFolder(UserFolderKind::Data, ec);
    return ec ? std::string() : (folder / kFileName).string();
}

HistoryRead ReadHistory(const std::string& path) {
    HistoryRead out;
    if (path.empty()) {
        out.problem = FileProblem{text::HistoryUnreadable(text::HistoryNoFolder), text::HistoryNoFolderWhy};
        return out;
    }
    HistoryParse read;
    std::size_t size = 0;
    try {
        // Not blocking on open, so a pipe put in the file's place cannot hang the program.
        const int opened = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
        if (opened < 0) {
            // A file under a path whose folder is a file does not exist either.
            if (errno == ENOENT || errno == ENOTDIR) return out;
            fail(errno);
        }
        Fd fd(opened);
        struct stat st {};
        if (::fstat(fd.get(), &st) != 0) fail(errno);
        if (S_ISDIR(st.st_mode)) fail(EISDIR);
        if (!S_ISREG(st.st_mode)) fail(EINVAL);
        size = static_cast<std::size_t>(st.st_size);
        read = ParseHistory(newestBytes(fd.get(), size));
    } catch (const FileError& e) {
        out.problem = FileProblem{text::HistoryUnreadable(problemPath(path)), e.detail()};
        return out;
    }
    out.records = std::move(read.records);
    if (read.damage.empty() && cutShort(size, read))
        read.damage = text::HistoryTooLarge(kHistoryMaxBytes >> 20, kHistoryMaxRecords);
    if (!read.damage.empty())
        out.problem = FileProblem{text::HistoryDamaged(problemPath(path)), text::HistoryKeptAside(read.damage)};
    return out;
}

std::optional<FileProblem> AppendHistory(const std::string& path, const GameRecord& record, HistoryCheck check) {
    if (path.empty())
        return FileProblem{text::HistoryNotWritten(text::HistoryNoFolder), text::HistoryNoFolderWhy};
    const std::string line = HistoryLine(record);
    if (!ParseHistoryLine(line)) return FileProblem{text::HistoryNotWritten(problemPath(path)), text::HistoryBadRecord};
    const std::filesystem::path file(path);
    try {
        if (const int error = MakeUserFolder(file)) fail(error);
        appendLine(file, line, check);
    } catch (const FileError& e) {
        return FileProblem{text::HistoryNotWritten(problemPath(path)), e.detail()};
    }
    return std::nullopt;
}

}  // namespace pipkorn
