// The flows that reach the files: start, new settings, closing, saving and opening a game, with
// the files kept in memory so every question, refusal and failure can be staged.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>

#include "core/texts.h"
#include "memory_files.h"
#include "support.h"
#include "common/game_access.h"

namespace pipkorn::test {
namespace {

// The text comes in two parts, what failed and why. A failed game save joins them with a full stop
// and a line feed, while the settings notice at start joins them with a bare \r, so tests spell
// out the joined form they expect.
const FileProblem kCannotWrite{"Unable to write to /games/a.pkn", "Permission denied"};

// The shell and the files are declared before the game because its constructor takes both, and
// members are built in order of declaration and destroyed in reverse. Tests change the fakes after
// construction, for instance by setting an answer or a write problem, and the game sees the change
// at its next call.
class FilesFlowTest : public testing::Test {
protected:
    FilesFlowTest() { shell.attach(game); }
    void click(int col, int row) { game.press(MouseButton::Left, col, row); }
    // A running game with one pair taken, ready to be saved.
    void playSomething() {
        // 7 and 3 add up to 10, so the two clicks take them and leave the 6 in row 0 and the pair
        // 4, 4 in row 1. Later tests rely on these leftovers: the 6 at (2, 0) can be selected and
        // the two fours can be taken.
        setPosition(game, 3, {"736", "44"});
        click(0, 0);
        click(1, 0);
        // A failed ASSERT returns from this helper alone. The calling test still runs on, with the
        // failure already recorded.
        ASSERT_EQ(s.CntMoves, 1);
    }

    FakeShell shell;
    MemoryFiles files;
    Game game{shell, files};
    GameState& s = GameAccess::state(game);
};

// ---- saving ----

TEST_F(FilesFlowTest, SaveWithoutAGameSaysSoAndAsksForNoFile) {
    game.MFileSaveClick();
    ASSERT_EQ(shell.boxes.size(), 1u);
    EXPECT_EQ(shell.boxes[0].caption, text::CapNothingToSave);
    EXPECT_EQ(shell.boxes[0].text, text::NothingToSave);
    EXPECT_EQ(shell.boxes[0].icon, Icon::Information);
    EXPECT_TRUE(files.games.empty());
    // No entry in the log means the refusal comes before the file dialog, so the player is not
    // made to pick a name for nothing.
    EXPECT_EQ(std::count(shell.log.begin(), shell.log.end(), "choose save"), 0);
}

TEST_F(FilesFlowTest, SaveWritesTheSnapshotAndLeavesTheGameAsItWas) {
    playSomething();
    const Position before = positionOf(game);
    // The undo depth is compared apart from the position, because saving must neither add a step
    // to the stack nor clear it.
    const int depth = s.UndoCounter;
    shell.chosenFile = "/games/a.pkn";
    game.MFileSaveClick();
    ASSERT_EQ(files.games.count("/games/a.pkn"), 1u);
    EXPECT_TRUE(shell.boxes.empty());
    EXPECT_EQ(positionOf(game), before);
    EXPECT_EQ(s.UndoCounter, depth);

    // What was written opens as the same position.
    click(0, 1);
    // The two fours are equal and make a second pair, which moves the game away from what was
    // saved. Without this step the comparison after opening would pass even if nothing had been
    // loaded.
    click(1, 1);
    ASSERT_NE(positionOf(game), before);
    // A game is still running, so opening asks first and needs this Yes. The chosen file is still
    // the path written above.
    shell.answers = {Answer::Yes};
    game.MFileOpenClick();
    EXPECT_EQ(positionOf(game), before);
    EXPECT_EQ(s.fplaying, 1);
}

// A save passes two points where the game can change under it: the file dialog and the closing of
// the top ten. The cases with an open panel show the order: the dialog comes first, then a check,
// and the panel closes after that. The last case shows that the state must be checked again before
// writing.
TEST_F(FilesFlowTest, SaveWritesNothingWhenTheGameCannotBeSaved) {
    struct Case {
        const char* name;
        // The two hooks run inside the shell's calls, one while the file is being chosen and one
        // while the panel closes. An empty function means nothing happens there.
        std::function<void()> duringDialog;
        std::function<void()> whilePanelHides;
        bool selecting;
        bool cancelled;
    };
    const Case cases[] = {
        {"cancelled", nullptr, nullptr, false, true},
        {"a cell selected", nullptr, nullptr, true, false},
        {"the game stopped meanwhile", [this] { GameAccess::stopPlaying(game); }, nullptr, false, false},
        {"another game laid out meanwhile", [this] { game.InitGame(); }, nullptr, false, false},
        {"a cell selected meanwhile", [this] { click(2, 0); }, nullptr, false, false},
        {"another game laid out while the panel hides", nullptr, [this] { game.InitGame(); }, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        files.games.clear();
        // Boxes, errors and files are expected to be empty below, so leftovers of the previous
        // case must go first.
        shell.clearRecords();
        playSomething();
        // After the pair is taken, (2, 0) holds the 6. The click leaves it selected, and a game
        // with a half-made move is not saved.
        if (c.selecting) click(2, 0);
        shell.chosenFile = c.cancelled ? std::nullopt : std::optional<std::string>("/games/a.pkn");
        // This is assigned in every round, also when empty, so the hook of the previous case
        // cannot run again.
        shell.onChooseFile = c.duringDialog;
        // The panel is opened on purpose: whether it is still open afterwards tells how far the
        // save went.
        game.MGameWinnersClick();
        shell.onHideScores = c.whilePanelHides;
        game.MFileSaveClick();
        EXPECT_TRUE(files.games.empty());
        EXPECT_TRUE(shell.boxes.empty());
        EXPECT_TRUE(shell.errors.empty());
        // In the last case the panel has already begun to close when the game is replaced, so an
        // open panel can be expected just in the other five. Those close it here, so that the next
        // round starts from the board.
        if (!c.whilePanelHides) {
            EXPECT_TRUE(s.fScores) << "the top ten was closed for a save that never came";
            game.ButtonCloseWinClick();
        }
        EXPECT_TRUE(invariantsHold(game));
    }
}

TEST_F(FilesFlowTest, AFailedWriteIsOneErrorBoxWithTheReasonOnALineOfItsOwn) {
    playSomething();
    const Position before = positionOf(game);
    files.writeProblem = kCannotWrite;
    shell.chosenFile = "/games/a.pkn";
    game.MFileSaveClick();
    // The game adds the full stop and the line break between the two parts. A problem without a
    // reason gets neither, as the settings test with an empty second part shows.
    EXPECT_EQ(shell.errors, std::vector<std::string>{"Unable to write to /games/a.pkn.\nPermission denied"});
    EXPECT_EQ(positionOf(game), before);
    EXPECT_EQ(s.fplaying, 1);
}

// ---- opening ----

TEST_F(FilesFlowTest, OpenDuringAGameAsksFirstAndNoKeepsTheGame) {
    playSomething();
    const Position before = positionOf(game);
    // The path exists, so a game that ignored the No would find an entry to open.
    files.games["/games/a.pkn"] = {};
    shell.chosenFile = "/games/a.pkn";
    shell.answers = {Answer::No};
    game.MFileOpenClick();
    ASSERT_EQ(shell.boxes.size(), 1u);
    EXPECT_EQ(shell.boxes[0].caption, text::CapAttention);
    EXPECT_EQ(shell.boxes[0].text, text::AskOpen);
    EXPECT_EQ(shell.boxes[0].buttons, Buttons::YesNo);
    // The question comes before the file dialog, so after No the dialog must not appear at all.
    EXPECT_EQ(std::count(shell.log.begin(), shell.log.end(), "choose open"), 0);
    EXPECT_EQ(positionOf(game), before);
}

TEST_F(FilesFlowTest, ARefusedFileIsShownAndTheRunningGameStays) {
    playSomething();
    const Position before = positionOf(game);
    shell.answers = {Answer::Yes};
    shell.chosenFile = "/games/missing.pkn";
    game.MGameWinnersClick();
    game.MFileOpenClick();
    // The panel goes before the file dialog comes.
    const auto closed = std::find(shell.log.begin(), shell.log.end(), "top ten closed");
    // If the panel was never closed, find gives end(), which is not less than any position, so the
    // check fails in that case too.
    EXPECT_LT(closed, std::find(shell.log.begin(), shell.log.end(), "choose open"));
    EXPECT_FALSE(s.fScores);
    // The first box is the question about the running game, answered Yes, and the second is the
    // refusal. The game must survive that Yes: it may be replaced once a file has been read, not
    // before.
    ASSERT_EQ(shell.boxes.size(), 2u);
    EXPECT_EQ(shell.boxes[1].caption, "Ошибка!");
    EXPECT_EQ(shell.boxes[1].text, "Файл не найден:\r/games/missing.pkn");
    EXPECT_EQ(shell.boxes[1].icon, Icon::Error);
    EXPECT_EQ(positionOf(game), before);
    EXPECT_EQ(s.fplaying, 1);
}

TEST_F(FilesFlowTest, OpenWithoutAGameAsksNothingAndCancelChangesNothing) {
    // An empty choice stands for a cancelled dialog. With no game to lose, the dialog comes
    // without a question.
    shell.chosenFile = std::nullopt;
    game.MFileOpenClick();
    EXPECT_TRUE(shell.boxes.empty());
    EXPECT_EQ(std::count(shell.log.begin(), shell.log.end(), "choose open"), 1);
    EXPECT_EQ(s.fplaying, 0);
}

// ---- settings ----

TEST_F(FilesFlowTest, StartTakesTheSettingsAndTheTopTenFromTheFile) {
    // 500 lies above kMaxKlet, so both the game and the settings shown in the window must carry
    // the limit instead of the stored number.
    files.settings = {5, 500, 1, 1, 0, 1};
    files.winners[0] = {"Аня", "40", "01.12.2026"};
    game.LoadSettingsAndWinners();
    EXPECT_EQ(s.numcols, 5);
    EXPECT_EQ(s.numklet, kMaxKlet);  // played within the limits
    EXPECT_EQ(s.fRandom, 1);
    EXPECT_EQ(s.fFlash, 1);
    EXPECT_EQ(shell.shownSettings.numklet, kMaxKlet);
    EXPECT_EQ(s.Winners[0].Name, "Аня");
    EXPECT_TRUE(shell.told.empty());
}

TEST_F(FilesFlowTest, AnUnusableSettingsFileIsToldOnceAndNothingIsWrittenUntilSettingsAreSaved) {
    files.openProblem = FileProblem{"Cannot open file \"/opt/p.INI\"", "Permission denied"};
    // These values differ from the built-in 9 and 27, and the table has an entry, so anything read
    // despite the open problem would show in the checks below.
    files.settings = {5, 50, 1, 1, 1, 1};
    files.winners[0] = {"Аня", "40", "01.12.2026"};
    game.LoadSettingsAndWinners();
    ASSERT_EQ(shell.told.size(), 1u);
    EXPECT_EQ(shell.told[0].caption, text::CapAttention);
    EXPECT_EQ(shell.told[0].text, text::SettingsUnavailable("Cannot open file \"/opt/p.INI\"\rPermission denied"));
    EXPECT_TRUE(shell.boxes.empty());
    // Built-in settings and a free table.
    EXPECT_EQ(s.numcols, 9);
    EXPECT_EQ(s.numklet, 27);
    EXPECT_EQ(s.Winners[0].Score, EmptyScore);
    // Closing normally writes the table. After a failed open the game holds a free table, and
    // writing that would replace the entry still in the file.
    game.FormClose();
    EXPECT_EQ(files.winnersWrites, 0);

    // Settings saved where they can be: from then on the table is kept too.
    EXPECT_TRUE(game.SaveSettings({9, 27, 0, 1, 0, 0}));
    game.FormClose();
    EXPECT_EQ(files.winnersWrites, 1);
    EXPECT_TRUE(shell.errors.empty());
}

TEST_F(FilesFlowTest, SavingSettingsDuringAGameAsksAndNoKeepsEverything) {
    playSomething();
    const Position before = positionOf(game);
    shell.answers = {Answer::No};
    // False tells the caller that the settings were not taken. The question comes before any
    // writing, so No leaves the file untouched as well as the game.
    EXPECT_FALSE(game.SaveSettings({4, 12, 1, 1, 1, 1}));
    ASSERT_EQ(shell.boxes.size(), 1u);
    EXPECT_EQ(shell.boxes[0].text, text::AskStopForSettings);
    EXPECT_EQ(shell.boxes[0].icon, Icon::Question);
    EXPECT_EQ(files.settingsWrites, 0);
    EXPECT_EQ(s.fplaying, 1);
    EXPECT_EQ(positionOf(game), before);
    // The width of 3 comes from the position laid out by hand, so it shows that the offered 4
    // never reached the board.
    EXPECT_EQ(s.numcols, 3);
}

TEST_F(FilesFlowTest, SavingSettingsStopsTheGameWritesAndReadsThemBack) {
    playSomething();
    shell.answers = {Answer::Yes};
    EXPECT_TRUE(game.SaveSettings({4, 500, 1, 1, 1, 1}));
    EXPECT_EQ(s.fplaying, 0);
    EXPECT_EQ(shell.status, text::StatStopped);
    // Stored as typed, played within the limits.
    EXPECT_EQ(files.settings.numklet, 500);
    // The limit is applied on reading back, not on writing: 500 goes into the file and comes back
    // into play as kMaxKlet.
    EXPECT_EQ(s.numklet, kMaxKlet);
    EXPECT_EQ(s.numcols, 4);
    EXPECT_EQ(s.fDeleteH, 1);
    EXPECT_EQ(shell.shownSettings.numcols, 4);
}

// While the top ten is up, the status line belongs to it and the caption of the board waits in
// SavedStat. Stopping the game must therefore change the waiting caption and not the visible one,
// both with the panel open and while it is closing.
TEST_F(FilesFlowTest, SettingsSavedUnderTheTopTenKeepThePanelsCaption) {
    for (bool moving : {false, true}) {
        SCOPED_TRACE(moving ? "panel closing" : "panel open");
        playSomething();
        shell.answers = {Answer::Yes};
        game.MGameWinnersClick();
        // In the closing round the save runs inside a shell hook, so this flag also proves that
        // the hook was called.
        bool saved = false;
        const auto save = [&] {
            saved = game.SaveSettings({9, 27, 0, 0, 0, 0});
            EXPECT_EQ(shell.status, text::StatTopTen);
            EXPECT_EQ(s.SavedStat(), text::StatStopped);
        };
        if (moving) {
            shell.onHideScores = save;
            game.ButtonCloseWinClick();
        } else {
            save();
            EXPECT_TRUE(s.fScores);
            game.ButtonCloseWinClick();
        }
        EXPECT_TRUE(saved);
        // The stopped game's caption comes back with the board.
        EXPECT_FALSE(s.fScores);
        EXPECT_EQ(s.fplaying, 0);
        EXPECT_EQ(shell.status, text::StatStopped);
        EXPECT_TRUE(shell.topTen.empty());
    }
}

TEST(FilesFlowStart, StartShowsTheCommandsOfNoGameWhetherTheFileServesOrNot) {
    // The window's controls stand as built until the game speaks: at start it hands over the
    // commands of no game, the settings file usable or not.
    for (const bool usable : {true, false}) {
        SCOPED_TRACE(usable ? "usable file" : "unusable file");
        FakeShell shell;
        // The state is set before the game exists and is unlike that of no game, so the comparison
        // below can pass only if the game sends its commands itself. The count of one rules out
        // sending them twice.
        shell.commands = {.undo = true, .play = true, .replay = true, .machinePlaying = true, .bigButtons = false};
        MemoryFiles files;
        if (!usable) files.openProblem = FileProblem{"Cannot open file \"/opt/p.INI\"", "Permission denied"};
        Game game{shell, files};
        game.LoadSettingsAndWinners();
        EXPECT_EQ(shell.commands, Commands{});
        EXPECT_EQ(shell.commandChanges.size(), 1u);
    }
}

TEST_F(FilesFlowTest, SettingsThatCannotBeWrittenChangeNothingAndSaySoOnce) {
    files.settings = {9, 27, 0, 1, 0, 0};
    game.LoadSettingsAndWinners();
    // The reason is empty, so the expected message is the first part alone, without the full stop
    // and line break that would otherwise join the two.
    files.writeProblem = FileProblem{"Unable to write to /opt/p.INI", ""};
    EXPECT_FALSE(game.SaveSettings({4, 12, 1, 0, 1, 1}));
    EXPECT_EQ(shell.errors, std::vector<std::string>{"Unable to write to /opt/p.INI"});
    EXPECT_EQ(s.numcols, 9);
    EXPECT_EQ(s.numklet, 27);
    // The fourth value is 1 in the file and 0 in the refused settings, so fDelete still being 1
    // shows that the game kept the old ones.
    EXPECT_EQ(s.fDelete, 1);
}

TEST_F(FilesFlowTest, TheSoundSwitchIsKeptAndReadAtTheNextStart) {
    // A second preference is set beforehand to show that writing the sound switch does not drop
    // the others.
    files.preferences.watch = true;
    game.LoadSettingsAndWinners();
    EXPECT_FALSE(game.preferences().sound);
    game.MGameSoundClick(true);
    EXPECT_EQ(files.preferencesWrites, 1);
    EXPECT_EQ(files.preferences, (Preferences{.watch = true, .sound = true}));

    FakeShell next;
    // A new game on the same files stands for the next start, with its own shell so that its
    // sounds are counted apart.
    Game later{next, files};
    later.LoadSettingsAndWinners();
    EXPECT_TRUE(later.preferences().sound);
    // 1 and 5 are neither equal nor a sum of 10, so the second click is refused. With sound on,
    // the refusal plays its sound in place of the plain beep.
    setPosition(later, 4, {"1955"});
    later.press(MouseButton::Left, 0, 0);
    later.press(MouseButton::Left, 2, 0);  // 1 and 5: refused
    EXPECT_EQ(next.sounds, std::vector<Sound>{Sound::Refused});
    EXPECT_EQ(next.beeps, 0);

    // A settings file that could not be opened at start keeps nothing, but the switch still works.
    FakeShell broken;
    MemoryFiles unusable;
    unusable.openProblem = FileProblem{"Cannot open file \"/opt/p.INI\"", "Permission denied"};
    Game cut{broken, unusable};
    cut.LoadSettingsAndWinners();
    // The switch changes the preference in memory even though it cannot be stored, so it lasts for
    // this run.
    cut.MGameSoundClick(true);
    EXPECT_TRUE(cut.preferences().sound);
    EXPECT_EQ(unusable.preferencesWrites, 0);
}

// ---- closing ----

TEST_F(FilesFlowTest, CloseStopsTheGameAndWritesTheTopTen) {
    game.LoadSettingsAndWinners();
    playSomething();
    // The entry is set after loading, because loading replaces the whole table with the one from
    // the file.
    s.Winners[0] = {"Аня", "40", "01.12.2026"};
    game.FormClose();
    EXPECT_EQ(s.fplaying, 0);
    EXPECT_EQ(files.winnersWrites, 1);
    EXPECT_EQ(files.winners[0].Name, "Аня");

    // A table that cannot be written is said once; closing goes on.
    files.writeProblem = kCannotWrite;
    // No game runs any more, yet the table is written again. The single error counts over both
    // closes, so the first one reported nothing.
    game.FormClose();
    EXPECT_EQ(shell.errors.size(), 1u);
}

}  // namespace
}  // namespace pipkorn::test
