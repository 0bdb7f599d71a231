// The player's history: one finished game a line in a CSV file that a spreadsheet opens, in the
// user's data folder. Appended to, never rewritten for a new game; docs/FILES.md describes it.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/game_files.h"
#include "core/game_record.h"

namespace pipkorn {

// The file keeps at most this many games; an append past it drops the oldest.
inline constexpr std::size_t kHistoryMaxRecords = 100000;
// Of a larger file only the header and this much of its end are read: the newest games.
inline constexpr std::size_t kHistoryMaxBytes = 64u << 20;
// The first line, naming the columns in the order of every record line.
inline constexpr std::string_view kHistoryHeader =
    "ended,daily,outcome,helped,pairs,adds,hints,seconds,score,best_pairs,best_adds,"
    "columns,cells,random,delete_empty_rows,hint_crosses_out,flash";

// history.csv in the user's data folder (UserFolder, storage/user_folder.h); empty when there is
// none (no home and no temporary folder).
std::string HistoryPath();

// The file's games, the newest kHistoryMaxRecords. A missing file is an empty history. Torn lines
// (a record cut short by a crash) are skipped without a word; a file that is not ours, holds other
// lines or cannot be read gives a problem, and is kept aside by the next append. Reading never
// changes or moves the file.
HistoryRead ReadHistory(const std::string& path);

// How much of the file an append looks at before it writes. Whole reads the file, to find any
// damage and count its games; Ends reads only the header and the last line, and the whole file
// only when its size says it may be full. The first append of a run asks for Whole.
enum class HistoryCheck { Whole, Ends };

// Adds one record at the end of the file (creating the file, and its folders closed to others,
// when missing) in one write, flushed to disk; a file that does not end with a line end gets
// one first. A damaged file is replaced by a new one holding the games that could be read from
// it, written whole before the damaged one is kept aside as history-damaged-<n>.csv (the first
// free n); an unreadable one is renamed so at once. When the file would pass
// kHistoryMaxRecords, it is rewritten atomically with the newest. A failed rewrite leaves the
// file as it was. The problem says why nothing was written; a record whose dates are not in the
// file's form is refused.
std::optional<FileProblem> AppendHistory(const std::string& path, const GameRecord& record,
                                         HistoryCheck check = HistoryCheck::Whole);

// One record as its line, without the line end. Counts below zero are written as 0, a best line
// below zero as empty fields, the settings' switches as 0 or 1.
std::string HistoryLine(const GameRecord& record);
// A record line (without its line end) back; none unless it is exactly a line HistoryLine writes.
std::optional<GameRecord> ParseHistoryLine(std::string_view line);

// What a file's bytes hold, for the readers above, the fuzz target and the benchmark.
struct HistoryParse {
    std::vector<GameRecord> records;  // the newest kHistoryMaxRecords, oldest first
    std::size_t total = 0;            // records in the file
    std::size_t tornLines = 0;        // lines skipped as a record cut short
    // Why the file is not a history, as a text for the player ("строка 3: ..."); empty when it is.
    std::string damage;
};
HistoryParse ParseHistory(std::string_view bytes);

// What a file too long to read whole is read as: the header line from its first bytes (head) and
// the whole lines of its last bytes (tail), the newest games.
std::string NewestLines(std::string_view head, std::string_view tail);

}  // namespace pipkorn
