// The saved-game file: written through a temporary file, read and checked whole before use.
#include "storage/saved_game.h"

#include <sys/stat.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstring>

#include "core/convert.h"
#include "core/course_replay.h"
#include "core/game_state.h"
#include "core/rules.h"
#include "core/snapshot.h"
#include "core/texts.h"
#include "core/version.h"
#include "storage/atomic_file.h"
#include "storage/course_lines.h"
#include "storage/file_error.h"
#include "storage/lines.h"

namespace pipkorn {

namespace {

using namespace snapshot;

constexpr int kHeadLines = kFirstCellLine;
// Score, moves and hours above this are no game anyone played.
constexpr int kMaxCounter = 999999999;
MessageBoxText errorBox(std::string text) { return {text::CapFileError, std::move(text), Icon::Error}; }

SavedGameRead refuse(MessageBoxText box) {
    SavedGameRead read;
    read.refusal = std::move(box);
    return read;
}

SavedGameRead damaged(const std::string& what) { return refuse(errorBox(text::SaveDamaged(what))); }

// A line as it may appear inside a message: printable ASCII only, and not too long.
std::string shown(std::string_view line) {
    constexpr std::size_t kMax = 30;
    std::string out;
    for (std::size_t i = 0; i < line.size() && i < kMax; ++i) {
        const auto c = static_cast<unsigned char>(line[i]);
        out += c >= 0x20 && c < 0x7F ? static_cast<char>(c) : '?';
    }
    if (line.size() > kMax) out += "...";
    return out;
}

// Rows a board of cols columns may have: the sequence holds at most maxklet cells, and one row
// of "+" follows the tail's row.
constexpr int maxRows(int cols) { return (maxklet - 1) / cols + 2; }

constexpr std::size_t maxSnapshotLines() {
    std::size_t most = 0;
    for (int c = kMinCols; c <= kMaxCols; ++c) most = std::max(most, static_cast<std::size_t>(c * maxRows(c)));
    return kHeadLines + most;
}

// A cell as a saved game holds it: any text the game writes but a selection, since a game is
// saved only with no cell selected.
bool knownCell(std::string_view t) { return IsWellFormedCell(t) && KindOf(t[0]) != CellKind::Selected; }

// The path as messages show it: absolute, escaped, cut only past kShownPathChars.
std::string fullPath(const std::filesystem::path& path) {
    std::error_code ec;
    const auto abs = std::filesystem::absolute(path, ec);
    return EscapeControls((ec ? path : abs).lexically_normal().string(), kShownPathChars);
}

}  // namespace

std::string SavedGameBytes(const std::vector<std::string>& lines, const std::optional<Course>& course) {
    std::string bytes;
    const auto put = [&](const std::vector<std::string>& part) {
        for (const auto& line : part) {
            bytes += line;
            bytes += "\r\n";
        }
    };
    put(lines);
    if (course) put(CourseLines(*course));
    return bytes;
}

void WriteSavedGame(const std::filesystem::path& path, const std::vector<std::string>& lines,
                    const std::optional<Course>& course) {
    WriteFileAtomically(path, SavedGameBytes(lines, course));
}

SavedGameRead ParseSavedGame(std::string_view bytes) {
    if (bytes.substr(0, 3) == "\xEF\xBB\xBF")
        return refuse(errorBox(text::SaveWithBom));
    if (bytes.size() > kMaxSavedGameBytes)
        return refuse(errorBox(text::SaveTooLarge));
    // The snapshot, the lines Save may leave after it, and one line more than a course may have,
    // to see that it is too long.
    const auto lines = SplitLines(bytes, 2 * maxSnapshotLines() + kMaxCourseLines + 1);

    // Head: the version, nine counters, the column and row counts.
    std::array<int, kHeadLines> head{};
    for (int n = 0; n < kHeadLines; ++n) {
        if (n > kVersionLine && static_cast<std::size_t>(n) >= lines.size())
            return damaged(text::DamagedCutShort);
        const std::string_view line = static_cast<std::size_t>(n) < lines.size() ? lines[n] : std::string_view();
        try {
            head[n] = StrToInt(line);
        } catch (const ConvertError&) {
            return refuse(GeneralErrorBox(ConvertError(shown(line)).what()));
        }
        if (n == kVersionLine && head[kVersionLine] < kSaveVersion) return refuse(errorBox(text::SaveBadVersion));
    }
    // Messages count lines from 1.
    for (int n = kScoreLine; n <= kSecondsLine; ++n)
        if (head[n] < 0) return damaged(text::DamagedNegative(n + 1));
    // The clock's minutes and seconds never pass 59, and the counters the game goes on adding to
    // must leave room to count.
    for (int n : {kMinutesLine, kSecondsLine})
        if (head[n] > 59)
            return damaged(text::DamagedMinutes(n + 1, head[n]));
    for (int n : {kScoreLine, kMovesLine, kHoursLine})
        if (head[n] > kMaxCounter)
            return damaged(text::DamagedTooLarge(n + 1, head[n]));

    const int lastX = head[kLastXLine];
    const int lastY = head[kLastYLine];
    const int cols = head[kColsLine];
    const int rows = head[kRowsLine];
    if (cols < kMinCols || cols > kMaxCols)
        return damaged(text::DamagedCols(cols, kMinCols, kMaxCols));
    if (rows < 1 || rows > maxRows(cols))
        return damaged(text::DamagedRows(rows, maxRows(cols), cols));
    if (lastX < 0 || lastX >= cols || lastY < 0 || lastY >= rows)
        return damaged(text::DamagedTail(lastX, lastY));

    const std::size_t total = kHeadLines + static_cast<std::size_t>(cols) * static_cast<std::size_t>(rows);
    if (lines.size() < total) return damaged(text::DamagedCutShort);
    for (std::size_t n = kHeadLines; n < total; ++n)
        if (!knownCell(lines[n]))
            return damaged(text::DamagedCell(static_cast<int>(n + 1), shown(lines[n])));

    // The position must be one the game can reach: the cell count follows from the tail, one row
    // of "+" lies below the tail's row, the sequence holds digits and crossed-out cells only and
    // the cells after it are "+", and the digit count matches the board. The game relies on all
    // of this, and a file it wrote always has it.
    const int cntAll = head[kAllLine];
    const int cntDig = head[kDigitsLine];
    if (cntAll != lastY * cols + lastX + 1)
        return damaged(text::DamagedCount(cntAll, lastX, lastY));
    if (cntAll > maxklet) return damaged(text::DamagedTooLong(maxklet));
    if (rows != lastY + 2)
        return damaged(text::DamagedRowsAfterTail(rows, lastY));
    int digits = 0;
    for (int c = 0; c < cols; ++c) {
        for (int r = 0; r < rows; ++r) {
            const std::size_t n = kHeadLines + static_cast<std::size_t>(c) * rows + r;
            const bool inSequence = r * cols + c < cntAll;
            if (inSequence == (lines[n] == CELLnot))
                return damaged(text::DamagedPlace(std::string(lines[n]), static_cast<int>(n + 1), inSequence));
            if (isLiveDigit(lines[n][0])) ++digits;
        }
    }
    if (cntDig != digits)
        return damaged(text::DamagedDigits(cntDig, digits));
    if (digits == 0) return damaged(text::DamagedNoDigits);

    SavedGameRead read;
    read.lines.assign(lines.begin(), lines.begin() + static_cast<std::ptrdiff_t>(total));
    // The snapshot is what counts: a course that does not lead to it is dropped, and so is one
    // followed by anything but empty lines past the lines split off.
    const std::vector<std::string_view> rest(lines.begin() + static_cast<std::ptrdiff_t>(total), lines.end());
    const std::size_t splitEnd = static_cast<std::size_t>(lines.back().data() + lines.back().size() - bytes.data());
    const bool junkBeyond = bytes.find_first_not_of("\r\n", splitEnd) != std::string_view::npos;
    if (auto course = ParseCourse(rest); course && !junkBeyond && CourseReaches(*course, read.lines))
        read.course = std::move(course);
    return read;
}

SavedGameRead ReadSavedGame(const std::filesystem::path& path) {
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0) {
        if (errno == ENOENT || errno == ENOTDIR) return refuse(errorBox(text::FileNotFound(fullPath(path))));
        return refuse(GeneralErrorBox("Cannot open file \"" + fullPath(path) + "\". " + std::strerror(errno)));
    }
    if (!S_ISREG(st.st_mode))
        return refuse(GeneralErrorBox("Cannot open file \"" + fullPath(path) + "\". Not a regular file"));
    if (static_cast<std::uintmax_t>(st.st_size) > kMaxSavedGameBytes)
        return refuse(errorBox(text::SaveTooLargeAt(fullPath(path))));
    try {
        const auto bytes = ReadWholeFile(path, kMaxSavedGameBytes);
        if (!bytes) return refuse(errorBox(text::FileNotFound(fullPath(path))));
        return ParseSavedGame(*bytes);
    } catch (const FileError& e) {
        std::string message = e.what();
        if (!e.detail().empty()) message += ". " + e.detail();
        return refuse(GeneralErrorBox(message));
    }
}

}  // namespace pipkorn
