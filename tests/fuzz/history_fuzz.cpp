// Fuzz target: any bytes as the history file. Every record read writes back as the very line it
// came from and reads back the same; no record cut short reads as a record; and a record appended
// as the game appends one (after a line end when the file lacks one) adds exactly that record; a
// byte-order mark changes nothing, and a file read from its ends gives its newest records.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "storage/history_file.h"
#include "fuzz_check.h"

namespace {

using namespace pipkorn;

const std::string kHeader = std::string(kHistoryHeader) + "\n";

// The line as the reader takes it: without the zero bytes a power cut leaves, then without a CR.
std::string_view bare(std::string_view line) {
    while (!line.empty() && line.back() == '\0') line.remove_suffix(1);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    return line;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const HistoryParse read = ParseHistory(bytes);
    check(read.records.size() <= kHistoryMaxRecords && read.records.size() <= read.total);

    // A line read as a record is exactly the line the writer makes of it.
    for (std::size_t at = 0; at <= bytes.size();) {
        const std::size_t end = std::min(bytes.find('\n', at), bytes.size());
        const std::string_view line = bare(bytes.substr(at, end - at));
        if (const auto record = ParseHistoryLine(line)) check(HistoryLine(*record) == line);
        at = end + 1;
    }

    // Written out again, the records make a clean file that reads back the same.
    std::string clean = kHeader;
    for (const auto& record : read.records) {
        const std::string line = HistoryLine(record);
        check(ParseHistoryLine(line) == record);
        clean += line + "\n";
    }
    const HistoryParse again = ParseHistory(clean);
    check(again.damage.empty() && again.tornLines == 0 && again.records == read.records);

    // No record cut short, with or without the zeros of a power cut, reads as one.
    if (!read.records.empty()) {
        const std::string line = HistoryLine(read.records.front());
        for (std::size_t cut = 0; cut < line.size(); ++cut) {
            for (const std::string& tail : {std::string(), std::string(3, '\0')}) {
                const HistoryParse torn = ParseHistory(kHeader + line.substr(0, cut) + tail);
                check(torn.records.empty() && torn.damage.empty() && torn.tornLines <= 1);
            }
        }
    }

    // A byte-order mark before the header changes nothing.
    if (!bytes.starts_with("\xEF\xBB\xBF")) {
        const HistoryParse marked = ParseHistory("\xEF\xBB\xBF" + std::string(bytes));
        check(marked.damage.empty() == read.damage.empty() && marked.records == read.records);
    }

    // A file too long to read whole, read from its header and its end (as long as its last byte
    // says): the newest of its games, and no damage where the whole file has none.
    if (size > 0) {
        const std::size_t end = data[size - 1] % size;
        const HistoryParse newest = ParseHistory(NewestLines(bytes, bytes.substr(size - end)));
        if (read.damage.empty()) {
            check(newest.damage.empty() && newest.records.size() <= read.records.size());
            check(std::equal(newest.records.rbegin(), newest.records.rend(), read.records.rbegin()));
        }
    }

    // The append's rule: a file of ours gains exactly the new record, whatever its last line held.
    if (read.damage.empty() && bytes.find('\n') != std::string_view::npos && read.total < kHistoryMaxRecords) {
        GameRecord added;
        added.when = "2026-12-18 09:30:00";
        added.outcome = GameOutcome::TimeUp;
        added.pairs = static_cast<int>(size);
        std::string appended(bytes);
        if (appended.back() != '\n') appended += '\n';
        appended += HistoryLine(added) + "\n";
        const HistoryParse after = ParseHistory(appended);
        check(after.damage.empty() && after.records.size() == read.records.size() + 1);
        check(std::equal(read.records.begin(), read.records.end(), after.records.begin()));
        check(after.records.back() == added);
    }
    return 0;
}
