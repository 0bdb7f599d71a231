// TForm1: the main window, the game's face; it implements the core's Shell.
#pragma once

#include <QMainWindow>
#include <QString>
#include <filesystem>
#include <functional>
#include <memory>
#include <span>

#include "core/game.h"
#include "core/shell.h"
#include "storage/disk_files.h"

namespace pipkorn {
struct GameAccess;
struct SolverPosition;
struct SolverResult;
}  // namespace pipkorn

class QAbstractButton;
class QAction;
class QActionGroup;
class QFileDialog;
class QApplication;
class QFrame;
class QLabel;
class QMenu;
class QPushButton;
class QTableView;
class QTimer;
class QToolButton;
class QWidget;

namespace pipkorn::ui {

// Application-wide set-up that every window relies on: the title, fonts with Cyrillic in place of
// the Windows fonts the design names, the program's picture and the Russian standard texts of Qt.
// The program sets up only what its first frame needs (FirstFrame) and the rest right after that
// frame (finishApplicationSetUp).
enum class SetUp { Whole, FirstFrame };
void setUpApplication(QApplication& app, SetUp part = SetUp::Whole);
void finishApplicationSetUp();
// Qt's own texts in Russian (the buttons of message boxes, the file dialogs), once; called before
// a box that may come before the first frame.
void loadQtTexts();

// The general error box text: the message, with a full stop when it ends in a character that
// sorts after '.'.
QString errorBoxText(const QString& message);

// The general error box: an error that ended a command, shown with the application title as
// caption, the error icon and OK. Modal; returns when the player pressed OK.
void showErrorBox(QWidget* parent, const QString& message);

// Client-area geometry of the main window. The layout rules are stated for the outer size of a
// window with a classic frame, title bar and one-line menu bar; these are that frame's extra
// width and height, so the same margins appear whatever frame the window system draws.
inline constexpr int kFrameWidth = 8;
inline constexpr int kFrameHeight = 46;
inline constexpr int kDesignWidth = 463;
inline constexpr int kDesignHeight = 461;
inline constexpr int kMinWidth = 466;
inline constexpr int kMinHeight = 454;
// The status line's letters, in pixels, wherever its caption fits.
inline constexpr int kStatusPx = 19;

// The action's own word on whether its command may run, kept while the action is hidden.
inline constexpr const char* kAllowed = "allowed";
// A tool button or big button takes on its menu item's command (commands.cpp).
void carry(QAbstractButton* b, QAction* a, bool followVisible);
void allow(QAction* a, bool on);

class ArtLabel;
class Bevel;
struct CommandRow;
class BoardView;
class ColorButton;
class LiveRegion;
class SolveSearch;
class SolvableLamp;
class SoundPlayer;
class TFormAbout;
class TFormResults;
class TFormSettings;
class TFormWin;
class TopTenPanel;
class UndoArrayModel;
class BoardModel;

class TForm1 : public QMainWindow, public pipkorn::Shell {
    Q_OBJECT

public:
    // executable: the program file; the settings file is named after it, beside it or in the
    // user's configuration folder (storage/settings_file.h). A path that already ends in ".INI" names
    // the file beside the program itself.
    explicit TForm1(const QString& executable, QWidget* parent = nullptr);
    ~TForm1() override;

    // Read only: the window changes the game through its commands alone.
    const pipkorn::Game& game() const { return *game_; }
    // The settings file in use.
    QString iniPath() const;

    // Debug mode, decided once from the command line: shows UndoArray and pins the window left
    // of the debug window.
    void setTestMode(bool on);
    void setDebugWindow(QWidget* window) { debugWindow_ = window; }
    // The help and About window that the help commands open.
    void setHelpWindow(TFormAbout* window) { helpWindow_ = window; }
    // The winner's form and the settings dialog, created after this window.
    void setWinnerForm(TFormWin* form) { winForm_ = form; }
    void setSettingsForm(TFormSettings* form);
    TopTenPanel& topTen() const { return *scores_; }
    // Built at their first use: two file dialogs cost more at start-up than the rest of the window.
    QFileDialog* saveDialog();
    QFileDialog* openDialog();
    // "Мои результаты", built when first opened.
    TFormResults* resultsWindow();

    // Commands and events, one handler each, whichever control calls them.
    void MFileOpenClick();
    void MFileSaveClick();
    void MFileExitClick();
    void MGameNewClick();
    void MGameDailyClick();
    void MGameNextClick();
    void MGameUndoClick();
    void MGameHintClick();
    void MGameAutoClick();
    void MGameWinnersClick();
    void MGameResultsClick();
    void MGameSettingsClick();
    void MHelpPravClick();
    void MHelpStoryClick();
    void MHelpAboutClick();
    void ButtonCloseWinClick();
    void ToolButtonScoreClick();
    void Timer1Timer();
    // The solution, its show and the replay; a search runs off the window's thread.
    void MGameSolveClick();
    void MGameSolveShowClick();
    void MGameReplayClick();
    void MGameWatchClick();
    void MGameSoundClick();
    void MViewSkinClick(int skin);
    // A language chosen in "Вид › Язык" ("" for the system's): kept in the settings file and
    // shown at once; the game runs on untouched.
    void MViewLanguageClick(const QString& code);
    // The game's next step is due (TimerStep).
    void TimerStepTimer();
    bool searching() const { return game_->searching(); }
    // Every command of the window, in menu order (commands.cpp).
    static std::span<const CommandRow> commandTable();

    // Shell
    void setStatus(const std::string& text) override;
    void showStatistics(const pipkorn::GameState& state) override;
    void showTime(const std::string& text) override;
    void showCommands(const pipkorn::Commands& commands) override;
    void setNewCaption(const std::string& text) override;
    void setClockRunning(bool running) override;
    void setBoardShown(bool shown) override;
    void beep() override;
    void playSound(pipkorn::Sound sound) override;
    pipkorn::Answer ask(const std::string& caption, const std::string& text, pipkorn::Icon icon,
                        pipkorn::Buttons buttons) override;
    pipkorn::Cursor cursor() const override { return cursor_; }
    void setCursor(pipkorn::Cursor shape) override;
    void repaintWindow() override;
    void repaintBoard() override;
    void schedule(int ms) override;
    void openTopTen(const std::string& caption) override;
    void addTopTenPlace(int place, const std::string& name) override;
    void topTenOpened() override;
    void removeTopTenPlace() override;
    void closeTopTen(const std::string& caption) override;
    std::string askWinnerName() override;
    std::string today() const override;
    // The settings labels of the statistics panel.
    void showSettings(const pipkorn::Settings& settings) override;
    void showError(const std::string& message) override;
    void tellWhenShown(const std::string& caption, const std::string& text, pipkorn::Icon icon) override;
    std::optional<std::string> chooseFile(pipkorn::FileChoice purpose) override;
    void startSearch(std::uint64_t ticket, const pipkorn::SolverPosition& from, const pipkorn::SearchRun& run) override;
    void cancelSearch(bool keep) override;
    void dropSearch() override;
    void setBoardBusy(bool busy) override;
    void showLamp(const pipkorn::Lamp& lamp) override;

    // QWidget::setCursor stays reachable next to the Shell's.
    using QMainWindow::setCursor;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    // Tests reach the game past its commands (tests/common/game_access.h).
    friend struct pipkorn::GameAccess;

    void FormCreate();
    void FormResize();
    // ButtonCloseWin where an open top-ten panel keeps it, or out of sight beyond the right edge.
    void placeCloseButton(bool open);
    // The status line in its classic size, or smaller while its caption would run past the
    // window's edge (the daily puzzle's lines are the long ones).
    void fitStatus();
    // The menus and the tool bar, from commandTable (commands.cpp); the big buttons come with the
    // game area.
    void buildMenu();
    void buildToolBar(QWidget* parent);
    void buildGameArea(QWidget* parent);
    void buildStatPanel(QWidget* parent);
    // Every colour of this window from the skin chosen, and the other windows told to follow.
    void applySkin();
    void placeDebugWindow();
    // Runs a command: errors that escape it end it in the general error box; the views follow.
    void run(const std::function<void()>& command);
    void syncViews();

    // The top-ten panel, the file dialogs and the settings dialog (main_window_shell.cpp).
    void setUpPersistence();
    // Where the file dialogs open: the folder of the game file chosen last (kept in the settings
    // file), else the documents folder, else home.
    QString startFolder() const;
    // For screen readers (main_window_access.cpp): names, the keyboard's way through the window,
    // and the caption line as a live region.
    void setUpAccessibility();
    // Every text of the window made again in the language shown (from the constructor and on
    // QEvent::LanguageChange); the texts the game gives (the status line, ButtonNew, the lamp's
    // words) stay as the game last gave them.
    void retranslate();
    // The words made from the command table: captions, tool-tips, spoken names (commands.cpp).
    void labelCommands();
    // The statistics panel's captions and the settings' "Да"/"Нет".
    void labelStatistics();
    // What a screen reader reads of the controls that are not commands (main_window_access.cpp).
    void nameForReaders();
    // The file dialogs' titles and filters, once they exist (main_window_shell.cpp).
    void labelFileDialogs();
    // A board press is told once the views caught up with it: a pair crossed out, or a
    // selection dropped. The lamp speaks when its answer changes.
    void notePress();
    void announcePress();
    void announceLamp(const pipkorn::Lamp& lamp);


    pipkorn::DiskFiles files_;
    std::unique_ptr<pipkorn::Game> game_;
    pipkorn::Cursor cursor_ = pipkorn::Cursor::Default;
    // The commands as the widgets show them (all visible when the window is built).
    pipkorn::Commands commands_;
    // The settings the statistics panel shows, to show them again in another language.
    pipkorn::Settings shownSettings_{};
    // The items of "Вид › Язык", each with its language's code as its data.
    QActionGroup* languages_ = nullptr;
    QWidget* debugWindow_ = nullptr;
    TFormAbout* helpWindow_ = nullptr;
    TFormWin* winForm_ = nullptr;
    TFormSettings* settingsForm_ = nullptr;
    TFormResults* resultsForm_ = nullptr;
    TopTenPanel* scores_ = nullptr;
    QFileDialog* SaveDialog1 = nullptr;
    QFileDialog* OpenDialog1 = nullptr;
    // The folder of the game file chosen last in either dialog, this session; empty until then.
    QString gameFolder_;
    bool placingDebug_ = false;
    // Modal calls under way: the game's steps wait until the last one has returned, even while
    // its box is already gone but its event loop still runs.
    int modal_ = 0;
    struct ModalCall {
        explicit ModalCall(int& depth) : depth_(depth) { ++depth_; }
        ~ModalCall() { --depth_; }
        ModalCall(const ModalCall&) = delete;
        ModalCall& operator=(const ModalCall&) = delete;
        int& depth_;
    };
    bool shownBefore_ = false;

    QWidget* Wallpaper1 = nullptr;
    Bevel* ClrBevel1 = nullptr;
    Bevel* ClrBevel2 = nullptr;
    ArtLabel* LabelStat = nullptr;
    ColorButton* ButtonCloseWin = nullptr;
    QWidget* PanelGame = nullptr;
    BoardView* Grid1 = nullptr;
    ColorButton* ButtonNew = nullptr;
    ColorButton* ButtonUndo = nullptr;
    ColorButton* ButtonNext = nullptr;
    QWidget* PanelStat = nullptr;
    QTableView* UndoArray = nullptr;
    UndoArrayModel* undoModel_ = nullptr;
    BoardModel* boardModel_ = nullptr;
    QTimer* Timer1 = nullptr;
    // The one timer of the game's steps: single-shot, started by schedule().
    QTimer* TimerStep = nullptr;
    SolveSearch* search_ = nullptr;
    SoundPlayer* sounds_ = nullptr;
    SolvableLamp* SolvableLamp1 = nullptr;
    LiveRegion* liveRegion_ = nullptr;
    struct PressSeen {
        bool pending = false;
        int moves = 0;
        int select = 0;
    } press_;
    int spokenLamp_ = -1;  // the LampAnswer last announced, -1 for none since the lamp went on

    QLabel* LabelScores = nullptr;
    QLabel* LabelAll = nullptr;
    QLabel* LabelDig = nullptr;
    QLabel* LabelMoves = nullptr;
    QLabel* LabelHints = nullptr;
    QLabel* LabelTime = nullptr;
    QLabel* LabelKlet = nullptr;
    QLabel* LabelCols = nullptr;
    QLabel* LabelRandom = nullptr;
    QLabel* LabelDel = nullptr;
    QLabel* LabelDelH = nullptr;

    QAction* MFileOpen = nullptr;
    QAction* MFileSave = nullptr;
    QAction* MFileExit = nullptr;
    QAction* MGameNew = nullptr;
    QAction* MGameDaily = nullptr;
    QAction* MGameNext = nullptr;
    QAction* MGameUndo = nullptr;
    QAction* MGameHint = nullptr;
    QAction* MGameAuto = nullptr;
    QAction* MGameWinners = nullptr;
    QAction* MGameResults = nullptr;
    QAction* MGameSettings = nullptr;
    QAction* MGameSolve = nullptr;
    QAction* MGameSolveShow = nullptr;
    QAction* MGameReplay = nullptr;
    QAction* MGameWatch = nullptr;
    QAction* MGameSound = nullptr;
    QAction* MViewSkinClassic = nullptr;
    QAction* MViewSkinDark = nullptr;
    QAction* MViewSkinContrast = nullptr;
    QAction* MHelpPrav = nullptr;
    QAction* MHelpStory = nullptr;
    QAction* MHelpAbout = nullptr;

    QToolButton* ToolButtonNew = nullptr;
    QToolButton* ToolButtonOpen = nullptr;
    QToolButton* ToolButtonSave = nullptr;
    QToolButton* ToolButtonNext = nullptr;
    QToolButton* ToolButtonUndo = nullptr;
    QToolButton* ToolButtonHint = nullptr;
    QToolButton* ToolButtonAuto = nullptr;
    QToolButton* ToolButtonScore = nullptr;
    QToolButton* ToolButtonSet = nullptr;
    QToolButton* ToolButtonHelp = nullptr;
    QToolButton* ToolButtonAbout = nullptr;
};

}  // namespace pipkorn::ui
