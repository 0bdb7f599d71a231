// The player's history: the record line, torn and hostile files, the cap, the folders and where
// the file lives.
#include "storage/history_file.h"

#include <gtest/gtest.h>

#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <functional>
#include <map>
#include <memory>

#include "core/texts.h"
#include "storage/disk_files.h"
#include "common/read_only_folder.h"
#include "common/refuse_calls.h"
#include "support.h"

namespace pipkorn {

// A problem as a failed check shows it.
void PrintTo(const FileProblem& problem, std::ostream* out) { *out << problem.message << " / " << problem.detail; }

namespace {

using namespace std::string_literals;
using test::EnvVar;
using test::readBytes;
using test::TempDir;
using test::writeBytes;

const std::string kHeader = std::string(kHistoryHeader) + "\n";

// A record of its own for every n, in every field.
GameRecord record(int n) {
    GameRecord r;
    r.when = "2026-12-" + std::to_string(10 + n % 19) + " 1" + std::to_string(n % 10) + ":0" + std::to_string(n % 10) +
             ":5" + std::to_string(n % 10);
    r.outcome = static_cast<GameOutcome>(n % 4);
    r.helped = n % 3 == 0;
    r.pairs = n;
    r.adds = n % 7;
    r.hints = n % 5;
    r.seconds = 60 + n;
    r.score = 2 * n;
    r.settings.numcols = static_cast<std::uint16_t>(1 + n % 20);
    r.settings.numklet = static_cast<std::uint16_t>(1 + n % 100);
    r.settings.fRandom = n % 2;
    r.settings.fDelete = n / 2 % 2;
    r.settings.fDeleteH = n / 4 % 2;
    r.settings.fFlash = n / 8 % 2;
    if (n % 2 == 1) {
        r.daily = "2026-11-" + std::to_string(10 + n % 19);
        r.bestPairs = 20 + n % 9;
        r.bestAdds = n % 3;
    }
    return r;
}

std::string lines(int from, int to) {
    std::string out;
    for (int n = from; n < to; ++n) out += HistoryLine(record(n)) + "\n";
    return out;
}

// Every entry of a folder with its bytes ("/" for a folder).
std::map<std::string, std::string> contents(const std::filesystem::path& folder) {
    std::map<std::string, std::string> out;
    for (const auto& e : std::filesystem::directory_iterator(folder))
        out[e.path().filename().string()] = e.is_directory() ? "/" : readBytes(e.path());
    return out;
}

std::vector<GameRecord> records(int from, int to) {
    std::vector<GameRecord> out;
    for (int n = from; n < to; ++n) out.push_back(record(n));
    return out;
}

// The columns in order, and one record of each kind as its bytes: the format other programs read.
TEST(History, LinesAreTheDocumentedColumns) {
    GameRecord daily;
    daily.when = "2026-12-17 21:05:09";
    daily.daily = "2026-12-17";
    daily.outcome = GameOutcome::Cleared;
    daily.pairs = 27;
    daily.adds = 2;
    daily.seconds = 754;
    daily.score = 27;
    daily.bestPairs = 25;
    daily.bestAdds = 1;
    daily.settings = Settings{9, 27, 0, 1, 0, 0};
    EXPECT_EQ(HistoryLine(daily), "2026-12-17 21:05:09,2026-12-17,cleared,0,27,2,0,754,27,25,1,9,27,0,1,0,0");
    GameRecord plain;
    plain.when = "2027-01-02 03:04:05";
    plain.outcome = GameOutcome::MachineCleared;
    plain.helped = true;
    plain.pairs = 40;
    plain.hints = 3;
    plain.score = 40;
    plain.settings = Settings{20, 100, 1, 0, 1, 1};
    EXPECT_EQ(HistoryLine(plain), "2027-01-02 03:04:05,,machine_cleared,1,40,0,3,0,40,,,20,100,1,0,1,1");
    plain.outcome = GameOutcome::GivenUp;
    EXPECT_TRUE(HistoryLine(plain).find(",given_up,") != std::string::npos);
    plain.outcome = GameOutcome::TimeUp;
    EXPECT_TRUE(HistoryLine(plain).find(",time_up,") != std::string::npos);
    EXPECT_EQ(kHistoryHeader,
              "ended,daily,outcome,helped,pairs,adds,hints,seconds,score,best_pairs,best_adds,columns,cells,random,"
              "delete_empty_rows,hint_crosses_out,flash");
}

// Every field comes back: all outcomes, with and without help, daily and not, through the file.
TEST(History, EveryFieldRoundTripsThroughTheFile) {
    TempDir dir;
    const std::string path = (dir / "Pipkorn" / "history.csv").string();
    const auto all = records(0, 48);
    for (const auto& r : all) {
        EXPECT_EQ(ParseHistoryLine(HistoryLine(r)), r) << HistoryLine(r);
        ASSERT_EQ(AppendHistory(path, r, HistoryCheck::Ends), std::nullopt);
    }
    EXPECT_EQ(readBytes(path), kHeader + lines(0, 48));
    const HistoryRead read = ReadHistory(path);
    EXPECT_FALSE(read.problem);
    EXPECT_EQ(read.records, all);
    // The extremes of each number.
    GameRecord big = record(1);
    big.pairs = big.adds = big.hints = big.seconds = big.score = big.bestPairs = big.bestAdds = INT_MAX;
    big.settings.numcols = big.settings.numklet = 65535;
    EXPECT_EQ(ParseHistoryLine(HistoryLine(big)), big);
}

// The writer puts only what the reader takes back; the reader takes only what the writer puts.
TEST(History, WriterNormalizesAndReaderIsExact) {
    GameRecord odd = record(3);
    odd.pairs = -4;
    odd.bestAdds = -1;  // half a best line is none
    odd.settings.fRandom = 7;
    odd.settings.fFlash = -1;
    GameRecord expected = odd;
    expected.pairs = 0;
    expected.bestPairs = -1;
    expected.settings.fRandom = 1;
    expected.settings.fFlash = 1;
    EXPECT_EQ(ParseHistoryLine(HistoryLine(odd)), expected);

    const std::string good = HistoryLine(record(5));
    ASSERT_TRUE(ParseHistoryLine(good));
    const auto replaced = [&](std::size_t field, const std::string& value) {
        std::vector<std::string> parts;
        std::size_t start = 0;
        for (std::size_t comma; (comma = good.find(',', start)) != std::string::npos; start = comma + 1)
            parts.push_back(good.substr(start, comma - start));
        parts.push_back(good.substr(start));
        parts.at(field) = value;
        std::string out;
        for (std::size_t i = 0; i < parts.size(); ++i) out += (i ? "," : "") + parts[i];
        return out;
    };
    const std::pair<std::size_t, const char*> bad[] = {
        {0, "2026-02-30 10:00:00"}, {0, "2026-12-17 24:00:00"}, {0, "2026-12-17 10:60:00"}, {0, "2026-12-17T10:00:00"},
        {0, "2026-12-17 10:00"},    {1, "2026-13-01"},          {1, "17.12.2026"},          {2, "Cleared"},
        {2, "won"},                 {3, "2"},                   {3, ""},                    {4, "007"},
        {4, "+7"},                  {4, "-7"},                  {4, " 7"},                  {4, "2147483648"},
        {4, ""},                    {9, ""},                    {10, ""},                   {11, "65536"},
        {16, "01"},                 {16, ""},
    };
    for (const auto& [field, value] : bad) EXPECT_FALSE(ParseHistoryLine(replaced(field, value))) << field << " " << value;
    EXPECT_FALSE(ParseHistoryLine(good + ",0"));
    EXPECT_FALSE(ParseHistoryLine(good.substr(0, good.rfind(','))));
    EXPECT_FALSE(ParseHistoryLine(""));
    // A record whose dates are not in the file's form is refused before the file is touched.
    TempDir dir;
    GameRecord wrong = record(2);
    wrong.when = "17.12.2026 10:00";
    const auto problem = AppendHistory((dir / "history.csv").string(), wrong);
    ASSERT_TRUE(problem);
    EXPECT_EQ(problem->detail, text::HistoryBadRecord);
    EXPECT_FALSE(std::filesystem::exists(dir / "history.csv"));
}

// A crash can cut a record anywhere, and a power cut can leave zero bytes in place of its end:
// such a line is skipped without a word, wherever it lies, and no cut record reads as another.
TEST(History, EveryCutOfARecordIsATornLineNotARecord) {
    for (const int n : {0, 1, 2, 7}) {
        const std::string line = HistoryLine(record(n));
        for (std::size_t cut = 0; cut < line.size(); ++cut) {
            const std::string torn = line.substr(0, cut);
            EXPECT_FALSE(ParseHistoryLine(torn)) << torn;
            for (const std::string& file :
                 {kHeader + lines(10, 12) + torn, kHeader + lines(10, 11) + torn + "\n" + lines(11, 12),
                  kHeader + lines(10, 12) + torn + std::string(40, '\0')}) {
                const HistoryParse read = ParseHistory(file);
                EXPECT_EQ(read.damage, "") << torn;
                EXPECT_EQ(read.records, records(10, 12)) << torn;
            }
        }
        // Only its line end lost: the record is whole and counts.
        EXPECT_EQ(ParseHistory(kHeader + line).records, std::vector<GameRecord>{record(n)});
    }
    // The header cut short as the file was made holds no game; an empty file neither.
    for (std::size_t cut = 0; cut <= kHistoryHeader.size(); ++cut) {
        const HistoryParse read = ParseHistory(kHistoryHeader.substr(0, cut));
        EXPECT_EQ(read.damage, "");
        EXPECT_TRUE(read.records.empty());
    }
    // Lines ended CR LF (a file passed through another editor) read the same.
    EXPECT_EQ(ParseHistory(std::string(kHistoryHeader) + "\r\n" + HistoryLine(record(4)) + "\r\n").records,
              records(4, 5));
}

// Hostile files: what the reader gives, and what the next append leaves in the folder. Nothing
// of a damaged file is lost: it is kept aside byte for byte, and its games move to the new file.
TEST(History, HostileFilesAreReadAndThenKeptAside) {
    const std::string junk = "\x7f" "ELF\x02\x01\x01\0\0\xff\xfe binary\n\x01\x02\x03\n"s;
    struct Case {
        const char* name;
        std::string bytes;
        std::vector<GameRecord> read;  // what the reader gives
        bool damaged;                  // reported, and kept aside by the next append
    };
    const Case cases[] = {
        {"torn last line", kHeader + lines(0, 3) + HistoryLine(record(3)).substr(0, 30), records(0, 3), false},
        {"torn line mid-file", kHeader + lines(0, 2) + "2026-12-1\n" + lines(2, 3), records(0, 3), false},
        {"zeros of a power cut", kHeader + lines(0, 3) + std::string(70, '\0'), records(0, 3), false},
        {"blank lines", kHeader + "\n" + lines(0, 2) + "\n\n" + lines(2, 3), records(0, 3), false},
        {"binary junk after the header", kHeader + lines(0, 2) + junk + lines(2, 3), records(0, 3), true},
        {"binary junk", junk + lines(0, 3), {}, true},
        {"a huge line", kHeader + lines(0, 1) + std::string(3 << 20, '7') + "\n" + lines(1, 3), records(0, 3), true},
        {"a line that does not parse", kHeader + lines(0, 2) + "2026-12-17 10:00:00,,won,0\n" + lines(2, 3),
         records(0, 3), true},
        {"another header", "when,result\n2026-12-17,1\n", {}, true},
        {"a byte-order mark before the header", "\xEF\xBB\xBF" + kHeader + lines(0, 3), records(0, 3), false},
        {"a header without records", kHeader, {}, false},
        {"an empty file", "", {}, false},
        {"the header cut short", std::string(kHistoryHeader.substr(0, 20)), {}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir dir;
        const auto path = dir / "history.csv";
        writeBytes(path, c.bytes);
        const HistoryRead read = ReadHistory(path.string());
        EXPECT_EQ(read.records, c.read);
        ASSERT_EQ(read.problem.has_value(), c.damaged);
        if (c.damaged) {
            EXPECT_EQ(read.problem->message, text::HistoryDamaged(path.string()));
            EXPECT_NE(read.problem->detail, "");
        }
        // Reading moves nothing.
        EXPECT_EQ(contents(dir.path()), (std::map<std::string, std::string>{{"history.csv", c.bytes}}));

        ASSERT_EQ(AppendHistory(path.string(), record(9)), std::nullopt);
        std::vector<GameRecord> after = c.read;
        after.push_back(record(9));
        const HistoryRead again = ReadHistory(path.string());
        EXPECT_FALSE(again.problem);
        EXPECT_EQ(again.records, after);
        if (c.damaged) {
            EXPECT_EQ(contents(dir.path()), (std::map<std::string, std::string>{
                                                {"history-damaged-1.csv", c.bytes},
                                                {"history.csv", kHeader + (c.read.empty() ? "" : lines(0, 3)) +
                                                                    HistoryLine(record(9)) + "\n"}}));
        } else {
            // Appended after what was there, on a line of its own; the header cut short is started anew.
            const std::string kept = c.name == std::string("the header cut short") ? "" : c.bytes;
            const std::string expected = kept.empty()                                  ? kHeader
                                         : kept.back() == '\n'                         ? kept
                                                                                       : kept + "\n";
            EXPECT_EQ(contents(dir.path()), (std::map<std::string, std::string>{
                                                {"history.csv", expected + HistoryLine(record(9)) + "\n"}}));
        }
    }
}

// The first append of a run reads the whole file; later ones only its ends, so damage in the
// middle waits for the next run, while damage at either end is found at once.
TEST(History, QuickAppendsLookAtTheEndsOnly) {
    TempDir dir;
    const auto path = dir / "history.csv";
    // Longer than the window at the end the quick check reads.
    const std::string middle = kHeader + lines(0, 2) + "junk\n" + lines(2, 40);
    writeBytes(path, middle);
    ASSERT_EQ(AppendHistory(path.string(), record(40), HistoryCheck::Ends), std::nullopt);
    EXPECT_EQ(readBytes(path), middle + lines(40, 41));
    ASSERT_EQ(AppendHistory(path.string(), record(41), HistoryCheck::Whole), std::nullopt);
    EXPECT_EQ(readBytes(dir / "history-damaged-1.csv"), middle + lines(40, 41));
    EXPECT_EQ(readBytes(path), kHeader + lines(0, 42));

    // A torn last line passes the quick check, and the new record starts on a line of its own.
    const std::string torn = kHeader + lines(0, 40) + HistoryLine(record(40)).substr(0, 25);
    writeBytes(path, torn);
    ASSERT_EQ(AppendHistory(path.string(), record(41), HistoryCheck::Ends), std::nullopt);
    EXPECT_EQ(readBytes(path), torn + "\n" + lines(41, 42));
    EXPECT_FALSE(std::filesystem::exists(dir / "history-damaged-2.csv"));

    for (const std::string& bad : {kHeader + lines(0, 2) + "junk\n", "ended,daily\n" + lines(0, 2),
                                   kHeader + lines(0, 2) + "junk"}) {
        writeBytes(path, bad);
        std::filesystem::remove(dir / "history-damaged-1.csv");
        ASSERT_EQ(AppendHistory(path.string(), record(7), HistoryCheck::Ends), std::nullopt);
        EXPECT_EQ(readBytes(dir / "history-damaged-1.csv"), bad);
    }
}

// A damaged file, or one at the cap, is replaced only once the new file is whole on disk: a
// failure at any step, in a child process that meets it, leaves the folder as it was, and the
// next game carries every readable game forward.
TEST(History, FailedRewriteLeavesTheFileAsItWas) {
    using Path = std::filesystem::path;
    const int cap = static_cast<int>(kHistoryMaxRecords);
    const std::string damaged = kHeader + lines(0, 60) + "typed by hand\n";
    const std::string atCap = kHeader + lines(0, cap);
    // What the calls refuse: rename() (the new file taking the name), links (a second name for
    // the damaged file), and every flush to disk.
#ifdef SYS_rename
    const std::vector<long> rename = {SYS_rename};
#else
    const std::vector<long> rename = {SYS_renameat};
#endif
    std::vector<long> linksAndRename = test::LinkCalls();
    linksAndRename.insert(linksAndRename.end(), rename.begin(), rename.end());
    struct Fault {
        const char* name;
        const std::string* bytes;
        // Set up in the child; false when this system cannot lay the fault out.
        std::function<bool(const Path& dir)> lay;
        bool written;  // the fault is one the write goes around
    };
    const auto refuse = [](std::vector<long> calls, int error) {
        return [calls, error](const Path&) { return test::RefuseCalls(calls, error); };
    };
    const auto fullDisk = [](const Path&) {
        ::signal(SIGXFSZ, SIG_IGN);
        const rlimit limit{2000, 2000};
        return ::setrlimit(RLIMIT_FSIZE, &limit) == 0;
    };
    std::unique_ptr<test::ReadOnlyFolder> readOnly;
    const auto readOnlyFolder = [&](const Path& dir) {
        readOnly = std::make_unique<test::ReadOnlyFolder>(dir);
        return readOnly->error().empty();
    };
    const Fault faults[] = {
        {"full disk", &damaged, fullDisk, false},
        {"read-only folder", &damaged, readOnlyFolder, false},
        {"flush refused", &damaged, refuse({SYS_fsync, SYS_fdatasync}, EIO), false},
        {"rename refused", &damaged, refuse(rename, EPERM), false},
        {"no links, and the rename refused", &damaged, refuse(linksAndRename, EPERM), false},
        {"no links", &damaged, refuse(test::LinkCalls(), EPERM), true},
        {"full disk at the cap", &atCap, fullDisk, false},
        {"rename refused at the cap", &atCap, refuse(rename, EPERM), false},
    };
    for (const Fault& fault : faults) {
        SCOPED_TRACE(fault.name);
        TempDir dir;
        const auto path = dir / "history.csv";
        writeBytes(path, *fault.bytes);
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            if (!fault.lay(dir.path())) ::_exit(2);
            const auto problem = AppendHistory(path.string(), record(cap + 1));
            ::_exit(problem.has_value() == !fault.written && (!problem || !problem->detail.empty()) ? 0 : 1);
        }
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFEXITED(status));
        // A read-only folder of an ordinary user is a change of its mode, which outlives the child.
        std::filesystem::permissions(dir.path(), std::filesystem::perms::owner_all, std::filesystem::perm_options::add);
        if (WEXITSTATUS(status) == 2) {
            ADD_FAILURE() << "the fault could not be laid out";
            continue;
        }
        EXPECT_EQ(WEXITSTATUS(status), 0) << (fault.written ? "not written" : "no problem given");

        const bool isDamaged = fault.bytes == &damaged;
        const std::string kept = isDamaged ? kHeader + lines(0, 60) : atCap;
        const std::map<std::string, std::string> asWas = {{"history.csv", *fault.bytes}};
        const std::map<std::string, std::string> rewritten = {
            {"history-damaged-1.csv", *fault.bytes}, {"history.csv", kept + lines(cap + 1, cap + 2)}};
        if (fault.written) {
            EXPECT_EQ(contents(dir.path()), rewritten);
            continue;
        }
        ASSERT_EQ(contents(dir.path()), asWas);
        ASSERT_EQ(AppendHistory(path.string(), record(cap + 2)), std::nullopt);
        if (isDamaged) {
            EXPECT_EQ(contents(dir.path()), (std::map<std::string, std::string>{
                                                {"history-damaged-1.csv", damaged},
                                                {"history.csv", kHeader + lines(0, 60) + lines(cap + 2, cap + 3)}}));
        } else {
            EXPECT_EQ(readBytes(path), kHeader + lines(1, cap) + lines(cap + 2, cap + 3));
        }
    }
}

// A file past the size limit gives its newest games from its end; the next game carries them
// forward. Where its end holds less than a full history, the lines before it may hold games
// too, so the whole file is kept aside.
TEST(History, FilePastTheSizeLimitGivesItsNewestGames) {
    const int cap = static_cast<int>(kHistoryMaxRecords);
    const std::string pad(kHistoryMaxBytes + (1 << 20), '\n');
    {
        TempDir dir;
        const auto path = dir / "history.csv";
        writeBytes(path, kHeader + pad + lines(0, cap));
        const HistoryRead read = ReadHistory(path.string());
        EXPECT_FALSE(read.problem);
        EXPECT_EQ(read.records, records(0, cap));
        ASSERT_EQ(AppendHistory(path.string(), record(cap), HistoryCheck::Ends), std::nullopt);
        EXPECT_EQ(contents(dir.path()), (std::map<std::string, std::string>{{"history.csv", kHeader + lines(1, cap + 1)}}));
    }
    {
        TempDir dir;
        const auto path = dir / "history.csv";
        const std::string bytes = kHeader + lines(0, 5) + std::string(kHistoryMaxBytes, 'x') + "\n" + lines(5, 9);
        writeBytes(path, bytes);
        const HistoryRead read = ReadHistory(path.string());
        ASSERT_TRUE(read.problem);
        EXPECT_EQ(read.problem->message, text::HistoryDamaged(path.string()));
        EXPECT_EQ(read.records, records(5, 9));
        ASSERT_EQ(AppendHistory(path.string(), record(9)), std::nullopt);
        EXPECT_EQ(readBytes(dir / "history-damaged-1.csv"), bytes);
        EXPECT_EQ(readBytes(path), kHeader + lines(5, 10));
    }
}

// What a long file is read as: its header line and the whole lines of its end.
TEST(History, NewestLinesAreTheHeaderAndTheWholeLinesOfTheEnd) {
    const std::string line = HistoryLine(record(1)) + "\n";
    struct Case {
        const char* name;
        std::string head, tail, read;
    };
    const Case cases[] = {
        {"header and lines", kHeader + "2026-", "10:00:00\n" + line + line, kHeader + line + line},
        {"the tail starts on a line", kHeader, "\n" + line, kHeader + line},
        {"no line ends in the tail", kHeader, "2026-12-11 10:00", kHeader},
        {"the header cut short", "ended,", "d,", "ended,"},
        {"junk without a line end", "junk", "more junk\n" + line, "junk" + line},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(NewestLines(c.head, c.tail), c.read);
    }
}

// A file kept aside never takes the name of one kept before.
TEST(History, KeptAsideFilesNeverReplaceEarlierOnes) {
    TempDir dir;
    const auto path = dir / "history.csv";
    writeBytes(dir / "history-damaged-1.csv", "first");
    writeBytes(dir / "history-damaged-3.csv", "third");
    for (const char* bytes : {"second", "fourth"}) {
        writeBytes(path, bytes);
        ASSERT_EQ(AppendHistory(path.string(), record(1)), std::nullopt);
    }
    EXPECT_EQ(contents(dir.path()), (std::map<std::string, std::string>{
                                        {"history-damaged-1.csv", "first"},
                                        {"history-damaged-2.csv", "second"},
                                        {"history-damaged-3.csv", "third"},
                                        {"history-damaged-4.csv", "fourth"},
                                        {"history.csv", kHeader + lines(1, 2)}}));
}

// A file that cannot be read at all is reported, and the next append keeps it aside; one that can
// be read but not written stays as it is, and the append reports it.
TEST(History, UnreadableFilesAndReadOnlyOnes) {
    {
        TempDir dir;
        const auto path = dir / "history.csv";
        std::filesystem::create_directory(path);
        writeBytes(path / "inside", "x");
        const HistoryRead read = ReadHistory(path.string());
        ASSERT_TRUE(read.problem);
        EXPECT_EQ(read.problem->message, text::HistoryUnreadable(path.string()));
        ASSERT_EQ(AppendHistory(path.string(), record(2)), std::nullopt);
        EXPECT_EQ(readBytes(dir / "history-damaged-1.csv" / "inside"), "x");
        EXPECT_EQ(ReadHistory(path.string()).records, records(2, 3));
    }
    {
        TempDir dir;
        const auto path = dir / "history.csv";
        writeBytes(path, kHeader + lines(0, 2));
        std::filesystem::permissions(path, std::filesystem::perms::owner_read);
        const auto problem = AppendHistory(path.string(), record(2));
        ASSERT_TRUE(problem);
        EXPECT_EQ(problem->message, text::HistoryNotWritten(path.string()));
        EXPECT_EQ(readBytes(path), kHeader + lines(0, 2));
        EXPECT_EQ(ReadHistory(path.string()).records, records(0, 2));
    }
}

// A folder that cannot be written: the append says why and nothing is left behind; the game only
// shows the problem.
TEST(History, ReadOnlyFolderGivesAProblem) {
    TempDir dir;
    std::filesystem::create_directory(dir / "data");
    test::ReadOnlyFolder readOnly(dir / "data");
    ASSERT_EQ(readOnly.error(), "");
    for (const auto& path : {dir / "data" / "history.csv", dir / "data" / "Pipkorn" / "history.csv"}) {
        const auto problem = AppendHistory(path.string(), record(1));
        ASSERT_TRUE(problem) << path;
        EXPECT_EQ(problem->message, text::HistoryNotWritten(path.string()));
        EXPECT_NE(problem->detail, "");
        EXPECT_FALSE(ReadHistory(path.string()).problem);
    }
    EXPECT_TRUE(std::filesystem::is_empty(dir / "data"));
}

ino_t inode(const std::filesystem::path& file) {
    struct stat st {};
    return ::stat(file.c_str(), &st) == 0 ? st.st_ino : 0;
}

// At the cap the oldest games go whole and the newest stay, the new one last: by a rewrite of the
// whole file, which happens only then. The size check finds a full file also on a quick append.
TEST(History, CapKeepsTheNewestRecords) {
    TempDir dir;
    const auto path = dir / "history.csv";
    const int cap = static_cast<int>(kHistoryMaxRecords);
    const std::string full = kHeader + lines(0, cap - 1);
    writeBytes(path, full);
    const ino_t before = inode(path);
    ASSERT_EQ(AppendHistory(path.string(), record(cap - 1), HistoryCheck::Ends), std::nullopt);
    EXPECT_EQ(inode(path), before);  // appended in place: nothing dropped yet
    EXPECT_EQ(readBytes(path), full + lines(cap - 1, cap));
    ASSERT_EQ(AppendHistory(path.string(), record(cap), HistoryCheck::Ends), std::nullopt);
    EXPECT_NE(inode(path), before);
    EXPECT_EQ(readBytes(path), kHeader + lines(1, cap + 1));
    EXPECT_EQ(test::entryCount(dir.path()), 1);

    // A file already past the cap: the reader gives the newest, the next append keeps them.
    writeBytes(path, kHeader + lines(0, cap + 1));
    const HistoryRead read = ReadHistory(path.string());
    EXPECT_FALSE(read.problem);
    ASSERT_EQ(read.records.size(), kHistoryMaxRecords);
    EXPECT_EQ(read.records.front(), record(1));
    EXPECT_EQ(read.records.back(), record(cap));
    ASSERT_EQ(AppendHistory(path.string(), record(cap + 1), HistoryCheck::Ends), std::nullopt);
    EXPECT_EQ(readBytes(path), kHeader + lines(2, cap + 2));
}

// Where the file lives: the XDG data folder when absolute, else ~/.local/share, else the
// temporary folder; folders it creates are closed to others.
TEST(History, PathFollowsTheDataFolders) {
    TempDir dir;
    const auto tmp = dir / "tmp";
    std::filesystem::create_directory(tmp);
    EnvVar tmpdir("TMPDIR", tmp.c_str());
    {
        EnvVar xdg("XDG_DATA_HOME", (dir / "data").c_str());
        EnvVar home("HOME", (dir / "home").c_str());
        EXPECT_EQ(HistoryPath(), (dir / "data" / "Pipkorn" / "history.csv").string());
    }
    {
        EnvVar xdg("XDG_DATA_HOME", "relative/data");
        EnvVar home("HOME", (dir / "home").c_str());
        EXPECT_EQ(HistoryPath(), (dir / "home" / ".local" / "share" / "Pipkorn" / "history.csv").string());
        // The missing folders on the way are made, each closed to others.
        DiskFiles files(dir / "pipkorn");
        ASSERT_EQ(files.appendRecord(record(4)), std::nullopt);
        EXPECT_EQ(ReadHistory(HistoryPath()).records, records(4, 5));
        const HistoryRead read = files.readHistory();
        EXPECT_EQ(read.records, records(4, 5));
        EXPECT_FALSE(read.problem);
        for (const auto& folder : {dir / "home", dir / "home" / ".local", dir / "home" / ".local" / "share",
                                   dir / "home" / ".local" / "share" / "Pipkorn"}) {
            struct stat st {};
            ASSERT_EQ(::stat(folder.c_str(), &st), 0);
            EXPECT_EQ(st.st_mode & 0777, 0700u) << folder;
        }
    }
    {
        EnvVar xdg("XDG_DATA_HOME", nullptr);
        EnvVar home("HOME", "");
        EXPECT_EQ(HistoryPath(), (tmp / "Pipkorn" / "history.csv").string());
        EnvVar noTmp("TMPDIR", (dir / "no such folder").c_str());
        EXPECT_EQ(HistoryPath(), "");
        const auto problem = AppendHistory(HistoryPath(), record(1));
        ASSERT_TRUE(problem);
        EXPECT_EQ(problem->detail, text::HistoryNoFolderWhy);
        EXPECT_TRUE(ReadHistory(HistoryPath()).problem);
    }
}

// Without HOME the file lies in the temporary folder, taken only when its folder is the user's
// own and closed, with no link in the file's place: the settings file's rule.
TEST(History, MissingHomeUsesTheUsersOwnFolderInTheTemporaryFolder) {
    for (const auto& c : test::kSharedFolderCases) {
        SCOPED_TRACE(c.name);
        TempDir dir;
        const auto tmp = dir / "tmp";
        std::filesystem::create_directory(tmp);
        // Open to all, as the system's temporary folder is.
        std::filesystem::permissions(tmp, std::filesystem::perms::all | std::filesystem::perms::sticky_bit);
        EnvVar noHome("HOME", nullptr);
        EnvVar noXdg("XDG_DATA_HOME", nullptr);
        EnvVar tmpdir("TMPDIR", tmp.c_str());
        if (!c.plant(tmp, "history.csv")) GTEST_SKIP() << c.name << " needs root";
        const std::string path = HistoryPath();
        ASSERT_EQ(path, (tmp / "Pipkorn" / "history.csv").string());
        const auto problem = DiskFiles(dir / "pipkorn").appendRecord(record(1));
        EXPECT_EQ(problem.has_value(), c.refused);
        if (c.refused) {
            EXPECT_TRUE(test::nothingWrittenThroughAPlant(tmp, "history.csv"));
        } else {
            EXPECT_EQ(ReadHistory(path).records, records(1, 2));
            struct stat st {};
            ASSERT_EQ(::lstat((tmp / "Pipkorn").c_str(), &st), 0);
            EXPECT_EQ(st.st_mode & 0777, 0700u);
            ASSERT_EQ(::lstat(path.c_str(), &st), 0);
            EXPECT_EQ(st.st_mode & 0777, 0600u);
        }
    }
}

// Two programs that end games at once: every record arrives whole, on a line of its own.
TEST(History, AppendsFromTwoProcessesInterleaveWholeLines) {
    TempDir dir;
    const std::string path = (dir / "history.csv").string();
    constexpr int kEach = 150;
    std::vector<pid_t> children;
    for (int child = 0; child < 2; ++child) {
        const pid_t pid = ::fork();
        ASSERT_GE(pid, 0);
        if (pid == 0) {
            for (int n = 0; n < kEach; ++n)
                if (AppendHistory(path, record(child * kEach + n), n ? HistoryCheck::Ends : HistoryCheck::Whole))
                    ::_exit(1);
            ::_exit(0);
        }
        children.push_back(pid);
    }
    for (const pid_t pid : children) {
        int status = 0;
        ASSERT_EQ(::waitpid(pid, &status, 0), pid);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    }
    const HistoryParse read = ParseHistory(readBytes(path));
    EXPECT_EQ(read.damage, "");
    EXPECT_EQ(read.tornLines, 0u);
    ASSERT_EQ(read.records.size(), 2u * kEach);
    // Each program's records in its own order.
    std::vector<int> next = {0, kEach};
    for (const auto& r : read.records) {
        const int child = r.pairs < kEach ? 0 : 1;
        EXPECT_EQ(r, record(next[child]++));
    }
}

}  // namespace
}  // namespace pipkorn
