// TForm1: the main window, its controls and command routing. Its layout is in
// main_window_layout.cpp, the Shell the game talks to in main_window_shell.cpp, the application's
// set-up in application.cpp.
#include "ui/main_window.h"

#include <QAction>
#include <QAbstractButton>
#include <QActionGroup>
#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QFile>
#include <QFont>
#include <QHeaderView>
#include <QIcon>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QTableView>
#include <QTimer>
#include <QToolButton>

#include "core/texts.h"
#include "ui/access.h"
#include "ui/board_view.h"
#include "ui/help_window.h"
#include "ui/menu_style.h"
#include "ui/pictures.h"
#include "ui/qt_text.h"
#include "ui/solve_search.h"
#include "ui/sound_player.h"
#include "ui/theme.h"
#include "ui/undo_array_model.h"
#include "ui/widgets/art_label.h"
#include "ui/widgets/bevel.h"
#include "ui/widgets/color_button.h"
#include "ui/widgets/solvable_lamp.h"
#include "ui/widgets/tooltip_style.h"
#include "ui/widgets/wallpaper.h"

using pipkorn::Answer;
using pipkorn::Cursor;

namespace pipkorn::ui {

namespace {

// A menu or menu item without a picture.
constexpr int kNoIcon = -1;

// How often a step held by a modal box looks again whether the box has closed.
constexpr int kModalRetryMs = 50;


// Board and statistics panels: green, raised outer and lowered inner bevel.
ColorPanel* greenPanel(QWidget* parent) {
    auto* panel = new ColorPanel(parent);
    panel->setBevelOuter(BevelStyle::Raised);
    panel->setBevelInner(BevelStyle::Lowered);
    panel->setBevelWidth(1);
    panel->setShade(64);
    return panel;
}

ColorButton* colorButton(const QString& caption, const QColor& face, const QFont& font, QWidget* parent) {
    auto* b = new ColorButton(caption, parent);
    b->setFaceColor(face);
    b->setFont(font);
    b->setFocusPolicy(Qt::NoFocus);
    return b;
}

}  // namespace

// A button that carries a menu item's command: it keeps its own picture or caption and tool-tip
// (setDefaultAction would put the menu's on it), takes the action's enabled and checked state,
// and its visibility where it has no other, and a click triggers the action. A hidden action
// counts as disabled in Qt; a big button shown beside it asks whether the command may run.
void carry(QAbstractButton* b, QAction* a, bool followVisible) {
    auto follow = [b, a, followVisible] {
        const QVariant allowed = a->property(kAllowed);
        b->setEnabled(a->isVisible() || !allowed.isValid() ? a->isEnabled() : allowed.toBool());
        b->setCheckable(a->isCheckable());
        b->setChecked(a->isChecked());
        if (followVisible) b->setVisible(a->isVisible());
    };
    follow();
    QObject::connect(a, &QAction::changed, b, follow);
    QObject::connect(b, &QAbstractButton::clicked, a, &QAction::trigger);
}

// The part a statistics label plays, which picks its colour from the skin.
enum class StatPart { Heading, Caption, Value, Score };
constexpr const char* kStatPart = "statPart";

// ---- the window ----

TForm1::TForm1(const QString& executable, QWidget* parent)
    : QMainWindow(parent),
      files_(std::filesystem::path(QFile::encodeName(executable).toStdString())),
      game_(std::make_unique<pipkorn::Game>(*this, files_)) {
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QStringLiteral("Pipkorn"));
    Wallpaper1 = new Wallpaper(backgroundTexture(), this);
    Wallpaper1->setObjectName(QStringLiteral("Wallpaper1"));
    Wallpaper1->setMinimumSize(kMinWidth - kFrameWidth, kMinHeight - kFrameHeight);
    setCentralWidget(Wallpaper1);

    buildMenu();
    buildToolBar(Wallpaper1);
    buildGameArea(Wallpaper1);
    buildStatPanel(Wallpaper1);
    setUpAccessibility();

    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setInterval(1000);
    connect(Timer1, &QTimer::timeout, this, &TForm1::Timer1Timer);

    TimerStep = new QTimer(this);
    TimerStep->setObjectName(QStringLiteral("TimerStep"));
    TimerStep->setSingleShot(true);
    connect(TimerStep, &QTimer::timeout, this, &TForm1::TimerStepTimer);

    search_ = new SolveSearch(this);
    sounds_ = new SoundPlayer(this);
    search_->setObjectName(QStringLiteral("SolveSearch"));
    connect(search_, &SolveSearch::progress, this, [this](quint64 ticket, const pipkorn::SolverProgress& p) {
        run([&] { game_->SearchProgress(ticket, p); });
    });
    connect(search_, &SolveSearch::finished, this, [this](quint64 ticket, const pipkorn::SolverResult& r) {
        run([&] { game_->SearchAnswered(ticket, r); });
    });

    resize(kDesignWidth - kFrameWidth, kDesignHeight - kFrameHeight + menuBar()->sizeHint().height());
    FormCreate();
}

TForm1::~TForm1() {
    search_->cancel();
    setCursor(Cursor::Default);
    // The game talks to this window until the last moment; let it go before the controls do.
    game_.reset();
}

void TForm1::buildMenu() {
    QMenuBar* bar = menuBar();
    // Drawn in the program's colours inside the window, also on desktops with a global menu bar.
    bar->setNativeMenuBar(false);
    bar->setStyle(&menuStyle());
    const QFont menuFont = theme::pixelFont({theme::kSans}, 11, true);
    bar->setFont(menuFont);

    // Every menu, the submenu "Оформление" too, is named and drawn alike; kNoIcon leaves it bare.
    auto named = [&](QMenu* m, const char* name) {
        m->setObjectName(QString::fromLatin1(name));
        m->menuAction()->setObjectName(QString::fromLatin1(name));
        m->setStyle(&menuStyle());
        m->setFont(menuFont);
        return m;
    };
    auto menu = [&](const char* name, const char* caption, int icon) {
        return named(bar->addMenu(menuIcon(icon), QString::fromUtf8(caption)), name);
    };
    auto submenu = [&](QMenu* parent, const char* name, const char* caption) {
        return named(parent->addMenu(QString::fromUtf8(caption)), name);
    };
    auto command = [&](QMenu* m, const char* name, const char* caption, const QKeySequence& keys, int icon,
                       const std::function<void()>& handler) {
        auto* a = new QAction(menuIcon(icon), QString::fromUtf8(caption), this);
        a->setObjectName(QString::fromLatin1(name));
        a->setShortcut(keys);
        a->setShortcutContext(Qt::WindowShortcut);
        connect(a, &QAction::triggered, this, handler);
        m->addAction(a);
        return a;
    };
    auto item = [&](QMenu* m, const char* name, const char* caption, const QKeySequence& keys, int icon,
                    void (TForm1::*handler)()) {
        return command(m, name, caption, keys, icon, [this, handler] { (this->*handler)(); });
    };

    QMenu* file = menu("MFile", "Файл", IconFile);
    MFileOpen = item(file, "MFileOpen", "Открыть", QKeySequence(Qt::CTRL | Qt::Key_O), IconOpen, &TForm1::MFileOpenClick);
    MFileSave = item(file, "MFileSave", "Сохранить", QKeySequence(Qt::CTRL | Qt::Key_S), IconSave, &TForm1::MFileSaveClick);
    file->addSeparator();
    MFileExit = item(file, "MFileExit", "Выход", QKeySequence(Qt::ALT | Qt::Key_F4), IconExit, &TForm1::MFileExitClick);

    QMenu* game = menu("MGame", "Игра", IconGame);
    MGameNew = item(game, "MGameNew", "Новая", QKeySequence(Qt::Key_F2), IconNew, &TForm1::MGameNewClick);
    // Never disabled, as "Новая" is not: it asks first when a game runs.
    MGameDaily = item(game, "MGameDaily", "Задача дня", QKeySequence(), IconDaily, &TForm1::MGameDailyClick);
    MGameNext = item(game, "MGameNext", "Добавить", QKeySequence(Qt::Key_F4), IconAdd, &TForm1::MGameNextClick);
    MGameUndo = item(game, "MGameUndo", "Отменить ход", QKeySequence(Qt::CTRL | Qt::Key_Z), IconUndo, &TForm1::MGameUndoClick);
    MGameHint = item(game, "MGameHint", "Подсказка", QKeySequence(Qt::Key_F5), IconHint, &TForm1::MGameHintClick);
    MGameAuto = item(game, "MGameAuto", "Автоматическая игра", QKeySequence(Qt::CTRL | Qt::Key_F5), IconAuto,
                     &TForm1::MGameAutoClick);
    game->addSeparator();
    MGameWinners = item(game, "MGameWinners", "Победители...", QKeySequence(Qt::Key_F3), IconWinners, &TForm1::MGameWinnersClick);
    MGameResults = item(game, "MGameResults", "Мои результаты…", QKeySequence(), kNoIcon, &TForm1::MGameResultsClick);
    game->addSeparator();
    MGameSettings = item(game, "MGameSettings", "Параметры...", QKeySequence(Qt::Key_F9), IconSettings, &TForm1::MGameSettingsClick);
    game->addSeparator();
    MGameSolve = item(game, "MGameSolve", "Решение", QKeySequence(Qt::Key_F6), IconSolve,
                      &TForm1::MGameSolveClick);
    MGameSolveShow = item(game, "MGameSolveShow", "Показать решение", QKeySequence(Qt::SHIFT | Qt::Key_F6),
                          IconSolveShow, &TForm1::MGameSolveShowClick);
    MGameReplay = item(game, "MGameReplay", "Повтор партии", QKeySequence(Qt::Key_F7), IconReplay,
                       &TForm1::MGameReplayClick);
    MGameWatch = item(game, "MGameWatch", "Следить за решаемостью", QKeySequence(), IconWatch,
                      &TForm1::MGameWatchClick);
    MGameWatch->setCheckable(true);
    MGameSound = item(game, "MGameSound", "Звук", QKeySequence(), IconSound, &TForm1::MGameSoundClick);
    MGameSound->setCheckable(true);

    // "Вид": the skins, three exclusive choices; classic until the settings file says otherwise.
    QMenu* skins = submenu(menu("MView", "&Вид", kNoIcon), "MViewSkin", "Оформление");
    auto* skinGroup = new QActionGroup(this);
    skinGroup->setExclusive(true);
    auto skinItem = [&](const char* name, const char* caption, int skin) {
        QAction* a = command(skins, name, caption, QKeySequence(), kNoIcon, [this, skin] { MViewSkinClick(skin); });
        a->setActionGroup(skinGroup);
        a->setCheckable(true);
        a->setChecked(skin == pipkorn::kSkinClassic);
        return a;
    };
    MViewSkinClassic = skinItem("MViewSkinClassic", "Классическое", pipkorn::kSkinClassic);
    MViewSkinDark = skinItem("MViewSkinDark", "Тёмное", pipkorn::kSkinDark);
    MViewSkinContrast = skinItem("MViewSkinContrast", "Контрастное", pipkorn::kSkinContrast);

    QMenu* help = menu("MHelp", "Справка", IconHelp);
    MHelpPrav = item(help, "MHelpPrav", "Правила игры...", QKeySequence(Qt::Key_F1), IconHelp, &TForm1::MHelpPravClick);
    MHelpStory = item(help, "MHelpStory", "История версий...", QKeySequence(Qt::ALT | Qt::Key_F1), IconHistory,
                      &TForm1::MHelpStoryClick);
    help->addSeparator();
    MHelpAbout = item(help, "MHelpAbout", "О программе...", QKeySequence(Qt::CTRL | Qt::Key_F1), IconAbout,
                      &TForm1::MHelpAboutClick);
}

void TForm1::buildToolBar(QWidget* parent) {
    ClrBevel2 = new Bevel(Bevel::Shape::TopLine, BevelStyle::Lowered, parent);
    ClrBevel2->setObjectName(QStringLiteral("ClrBevel2"));
    ClrBevel2->setGeometry(1, 1, 453, 17);

    auto button = [&](const char* name, int x, MenuIconId icon, const char* hint) {
        auto* b = new QToolButton(parent);
        b->setObjectName(QString::fromLatin1(name));
        b->setGeometry(x, 4, 33, 25);
        b->setAutoRaise(true);
        b->setFocusPolicy(Qt::NoFocus);
        b->setIconSize(QSize(16, 16));
        b->setIcon(QIcon(toolBarPicture(icon)));
        b->setToolTip(lines(hint));
        return b;
    };
    // The tool buttons of the menu's commands show and hide with their menu items.
    auto tool = [&](const char* name, int x, MenuIconId icon, const char* hint, QAction* command) {
        QToolButton* b = button(name, x, icon, hint);
        carry(b, command, true);
        return b;
    };
    ToolButtonNew = tool("ToolButtonNew", 8, IconNew, "Новая игра\r\nF2", MGameNew);
    ToolButtonOpen = tool("ToolButtonOpen", 40, IconOpen, "Открыть сохраненную игру\r\nCtrl + O", MFileOpen);
    ToolButtonSave = tool("ToolButtonSave", 72, IconSave, "Сохранить текущую игру\r\nCtrl + S", MFileSave);
    ToolButtonNext = tool("ToolButtonNext", 112, IconAdd, "Добавить\r\nF4", MGameNext);
    ToolButtonUndo = tool("ToolButtonUndo", 144, IconUndo, "Отменить ход\r\nCtrl + Z", MGameUndo);
    ToolButtonHint = tool("ToolButtonHint", 176, IconHint, "Подсказка\r\nF5", MGameHint);
    ToolButtonAuto = tool("ToolButtonAuto", 208, IconAuto, "Автоматическая игра\r\nCtrl+F5", MGameAuto);
    // Its own command, which the menu has not: it opens the top ten or closes it.
    ToolButtonScore = button("ToolButtonScore", 248, IconWinners, "Победители...\r\nF3");
    connect(ToolButtonScore, &QToolButton::clicked, this, &TForm1::ToolButtonScoreClick);
    ToolButtonSet = tool("ToolButtonSet", 280, IconSettings, "Парамерты...\r\nF9", MGameSettings);
    ToolButtonHelp = tool("ToolButtonHelp", 320, IconHelp, "Правила игры\r\nF1", MHelpPrav);
    ToolButtonAbout = tool("ToolButtonAbout", 352, IconAbout, "О программе", MHelpAbout);

    ClrBevel1 = new Bevel(Bevel::Shape::TopLine, BevelStyle::Lowered, parent);
    ClrBevel1->setObjectName(QStringLiteral("ClrBevel1"));
    ClrBevel1->setGeometry(1, 30, 453, 17);
    ClrBevel1->lower();
    ClrBevel2->lower();
}

void TForm1::buildGameArea(QWidget* parent) {
    LabelStat = new ArtLabel(parent);
    LabelStat->setObjectName(QStringLiteral("LabelStat"));
    LabelStat->setFont(theme::pixelFont({theme::kSans}, kStatusPx, true));
    LabelStat->move(16, 32);
    LabelStat->setText(QString::fromUtf8(pipkorn::text::StatStart));

    auto commandButton = [&](const char* name, const QString& caption, const QColor& face, const QFont& font,
                             const QRect& place, void (TForm1::*command)()) {
        ColorButton* b = colorButton(caption, face, font, parent);
        b->setObjectName(QString::fromLatin1(name));
        b->setGeometry(place);
        connect(b, &QPushButton::clicked, this, command);
        return b;
    };

    ButtonCloseWin = commandButton("ButtonCloseWin", QStringLiteral("Продолжим !"), theme::skin().buttonCloseWin,
                                   theme::pixelFont({theme::kSans}, 11), QRect(kDesignWidth + 20, 40, 105, 25),
                                   &TForm1::ButtonCloseWinClick);

    PanelGame = greenPanel(parent);
    PanelGame->setObjectName(QStringLiteral("PanelGame"));
    PanelGame->setGeometry(14, 64, 255, 332);

    Grid1 = new BoardView(PanelGame);
    Grid1->setObjectName(QStringLiteral("Grid1"));
    // Hidden until the first game, which gives it its model (setBoardShown): not before the first frame.
    boardModel_ = new BoardModel(*game_, Grid1);
    Grid1->hide();
    connect(Grid1, &BoardView::cellPressed, this, [this](pipkorn::MouseButton button, int col, int row) {
        notePress();
        run([&] { game_->press(button, col, row); });
    });
    connect(Grid1, &BoardView::escapePressed, this, [this] {
        notePress();
        run([this] { game_->escapeOnBoard(); });
    });

    // The big buttons carry their menu items' commands; the game shows and hides them apart
    // from the menu (Commands::bigButtons), and so does the top-ten panel.
    const QFont big = theme::pixelFont({theme::kSans}, 13, true);
    auto bigButton = [&](const char* name, const QString& caption, const QColor& face, const QRect& place,
                         QAction* command) {
        ColorButton* b = colorButton(caption, face, big, parent);
        b->setObjectName(QString::fromLatin1(name));
        b->setGeometry(place);
        carry(b, command, false);
        return b;
    };
    ButtonNew = bigButton("ButtonNew", QString::fromUtf8(pipkorn::text::NewAtStart), theme::skin().buttonNew,
                          QRect(285, 64, 161, 33), MGameNew);
    ButtonUndo = bigButton("ButtonUndo", QStringLiteral("Отменить ход"), theme::skin().buttonUndo,
                           QRect(285, 103, 161, 33), MGameUndo);
    ButtonNext = bigButton("ButtonNext", QStringLiteral("Добавить"), theme::skin().buttonNext,
                           QRect(285, 143, 161, 33), MGameNext);

    UndoArray = new QTableView(parent);
    UndoArray->setObjectName(QStringLiteral("UndoArray"));
    // Attached when debug mode first shows the table (setTestMode): not before the first frame.
    undoModel_ = new UndoArrayModel(game_->undoStore(), UndoArray);
    UndoArray->horizontalHeader()->hide();
    UndoArray->verticalHeader()->hide();
    UndoArray->horizontalHeader()->setMinimumSectionSize(1);
    UndoArray->verticalHeader()->setMinimumSectionSize(1);
    UndoArray->horizontalHeader()->setDefaultSectionSize(22);
    UndoArray->verticalHeader()->setDefaultSectionSize(22);
    UndoArray->setShowGrid(true);
    // The 22 px cells clip a long text such as "0104" rather than eliding it to "…".
    UndoArray->setTextElideMode(Qt::ElideNone);
    UndoArray->setWordWrap(false);
    UndoArray->setEditTriggers(QAbstractItemView::NoEditTriggers);
    UndoArray->setSelectionMode(QAbstractItemView::ContiguousSelection);
    UndoArray->setGeometry(0, 288, 193, 105);
    UndoArray->hide();
    UndoArray->setEnabled(false);
}

void TForm1::buildStatPanel(QWidget* parent) {
    PanelStat = greenPanel(parent);
    PanelStat->setObjectName(QStringLiteral("PanelStat"));
    PanelStat->setGeometry(285, 187, 161, 209);

    // Each label keeps its part (a StatPart) and takes that part's colour from the skin.
    auto label = [&](const char* name, const QString& text, StatPart part, bool bold) {
        auto* l = new QLabel(text, PanelStat);
        l->setObjectName(QString::fromLatin1(name));
        l->setFont(theme::pixelFont({theme::kSans}, 11, bold));
        l->setProperty(kStatPart, int(part));
        l->adjustSize();
        return l;
    };
    auto caption = [&](const char* name, const char* text, int y, StatPart part = StatPart::Caption, bool bold = false) {
        QLabel* l = label(name, QString::fromUtf8(text), part, bold);
        l->move(8, y);
        return l;
    };
    auto value = [&](const char* name, int y, StatPart part = StatPart::Value) {
        QLabel* l = label(name, QStringLiteral("0"), part, true);
        l->setAlignment(Qt::AlignRight | Qt::AlignTop);
        constexpr int width = 60;
        l->setGeometry(156 - width, y, width, l->height());
        return l;
    };

    // One line of the panel: a yellow caption on the left, its value on the right.
    struct Line {
        const char* captionName;
        const char* caption;
        int y;
        const char* valueName;
        QLabel* TForm1::*value;
    };
    label("Label1", QStringLiteral("Статистика"), StatPart::Heading, true)->move(81, 2);
    // The solvability lamp, shown while "Следить за решаемостью" is checked.
    SolvableLamp1 = new SolvableLamp(PanelStat);
    SolvableLamp1->setObjectName(QStringLiteral("SolvableLamp"));
    SolvableLamp1->move(8, 4);
    caption("LabelSc", "СЧЁТ:", 16, StatPart::Caption, true);
    LabelScores = value("LabelScores", 16, StatPart::Score);
    for (const Line& line : {Line{"Label2", "Всего клеток:", 32, "LabelAll", &TForm1::LabelAll},
                             Line{"Label3", "Цифр:", 48, "LabelDig", &TForm1::LabelDig},
                             Line{"Label4", "Сделано ходов:", 64, "LabelMoves", &TForm1::LabelMoves},
                             Line{"Label5", "Подсказок:", 80, "LabelHints", &TForm1::LabelHints},
                             Line{"Label12", "Прошло времени:", 96, "LabelTime", &TForm1::LabelTime}}) {
        caption(line.captionName, line.caption, line.y);
        this->*line.value = value(line.valueName, line.y);
    }
    QLabel* settings = label("Label6", QStringLiteral("Установки"), StatPart::Heading, true);
    settings->move(150 - settings->width(), 114);
    caption("Label7", "Число клеток:", 128);
    LabelKlet = value("LabelKlet", 128);
    for (const Line& line : {Line{"Label8", "Число колонок:", 144, "LabelCols", &TForm1::LabelCols},
                             Line{"Label9", "Случайные числа:", 160, "LabelRandom", &TForm1::LabelRandom},
                             Line{"Label10", "Удалять строки:", 176, "LabelDel", &TForm1::LabelDel},
                             Line{"Label11", "Удалять подсказанные:", 192, "LabelDelH", &TForm1::LabelDelH}}) {
        caption(line.captionName, line.caption, line.y);
        this->*line.value = value(line.valueName, line.y);
    }
}

void TForm1::MViewSkinClick(int skin) {
    game_->MViewSkinClick(skin);
    applySkin();
}

void TForm1::applySkin() {
    const int chosen = game_->preferences().skin;
    theme::setSkin(theme::SkinId(chosen));
    const theme::Skin& skin = theme::skin();
    for (QAction* a : {MViewSkinClassic, MViewSkinDark, MViewSkinContrast})
        a->setChecked(a == (chosen == pipkorn::kSkinDark ? MViewSkinDark : chosen == pipkorn::kSkinContrast ? MViewSkinContrast : MViewSkinClassic));

    auto paint = [](QWidget* w, QPalette::ColorRole role, const QColor& color) {
        QPalette pal = w->palette();
        pal.setColor(role, color);
        w->setPalette(pal);
    };
    paint(this, QPalette::Window, skin.face);
    paint(menuBar(), QPalette::Window, skin.form);
    static_cast<Wallpaper*>(Wallpaper1)->setPicture(backgroundTexture());
    for (QWidget* panel : {PanelGame, PanelStat}) static_cast<ColorPanel*>(panel)->setColor(QColor::fromRgb(skin.board));
    for (Bevel* bevel : {ClrBevel1, ClrBevel2}) bevel->setColor(skin.face);
    Grid1->applySkin();
    LabelStat->setTextColor(skin.statusText);
    LabelStat->setOutlineColor(skin.statusOutline);
    LabelStat->setShadowColor(skin.statusShadow);
    ButtonNew->setFaceColor(skin.buttonNew);
    ButtonUndo->setFaceColor(skin.buttonUndo);
    ButtonNext->setFaceColor(skin.buttonNext);
    ButtonCloseWin->setFaceColor(skin.buttonCloseWin);
    for (ColorButton* b : {ButtonUndo, ButtonNext}) b->setTextColor(skin.buttonText);
    for (QLabel* l : PanelStat->findChildren<QLabel*>()) {
        const QVariant part = l->property(kStatPart);
        if (!part.isValid()) continue;
        const QColor colours[] = {skin.statHeading, skin.statCaption, skin.statValue, skin.statScore};
        paint(l, QPalette::WindowText, colours[part.toInt()]);
    }
    applyTooltipStyle();
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w != this) theme::followSkin(w);
    update();
}

void TForm1::FormCreate() {

    setWindowTitle(QString::fromUtf8(pipkorn::text::AppTitle));

    setUpPersistence();
    run([this] { game_->LoadSettingsAndWinners(); });
    MGameSound->setChecked(game_->preferences().sound);
    applySkin();
    showSettings(game_->state());
    game_->UpdateUndoButton();
}

void TForm1::showSettings(const pipkorn::Settings& s) {
    auto yesNo = [](int on) { return on ? QStringLiteral("Да") : QStringLiteral("Нет"); };
    LabelKlet->setText(QString::number(s.numklet));
    LabelCols->setText(QString::number(s.numcols));
    LabelRandom->setText(yesNo(s.fRandom));
    LabelDel->setText(yesNo(s.fDelete));
    LabelDelH->setText(yesNo(s.fDeleteH));
}

void TForm1::setTestMode(bool on) {
    game_->setTestMode(on);
    if (on && UndoArray->model() != undoModel_) UndoArray->setModel(undoModel_);
    UndoArray->setVisible(on);
    UndoArray->setEnabled(on);
    if (on) undoModel_->sync();
    FormResize();
}

// ---- commands ----

void TForm1::run(const std::function<void()>& command) {
    try {
        command();
    } catch (const std::exception& e) {
        showErrorBox(this, QString::fromUtf8(e.what()));
    }
    syncViews();
}

void TForm1::syncViews() {
    Grid1->sync();
    if (UndoArray->isVisible()) undoModel_->sync();
    announcePress();
    liveRegion_->flush();
}

// ---- the solution, its show and the replay ----

void TForm1::MGameSolveClick() { run([this] { game_->MGameSolveClick(); }); }

void TForm1::MGameSolveShowClick() { run([this] { game_->MGameSolveShowClick(); }); }

void TForm1::MGameWatchClick() { run([this] { game_->MGameWatchClick(MGameWatch->isChecked()); }); }

void TForm1::MGameSoundClick() { run([this] { game_->MGameSoundClick(MGameSound->isChecked()); }); }

void TForm1::MGameReplayClick() { run([this] { game_->MGameReplayClick(); }); }

void TForm1::TimerStepTimer() {
    // A modal box or dialog holds the game's time still, as a question holds the player: the
    // step is looked at again shortly.
    if (modal_ > 0 || QApplication::activeModalWidget()) {
        TimerStep->start(kModalRetryMs);
        return;
    }
    run([this] { game_->advance(); });
}

void TForm1::keyPressEvent(QKeyEvent* event) {
    // Esc anywhere in the window goes to the game, which stops what it runs (the board reads
    // its own keys).
    bool stopped = false;
    if (event->key() == Qt::Key_Escape) run([&] { stopped = game_->escape(); });
    if (stopped) {
        event->accept();
        return;
    }
    QMainWindow::keyPressEvent(event);
}

void TForm1::MFileExitClick() {
    run([this] { game_->giveWay(); });
    close();
}
void TForm1::MGameNewClick() { run([this] { game_->MGameNewClick(); }); }
void TForm1::MGameDailyClick() { run([this] { game_->MGameDailyClick(); }); }
void TForm1::MGameNextClick() { run([this] { game_->MGameNextClick(); }); }
void TForm1::MGameUndoClick() { run([this] { game_->MGameUndoClick(); }); }
void TForm1::MGameHintClick() { run([this] { game_->MGameHintClick(); }); }
void TForm1::MGameAutoClick() { run([this] { game_->MGameAutoClick(); }); }
void TForm1::MHelpPravClick() {
    run([this] {
        game_->giveWay();
        if (helpWindow_) helpWindow_->MHelpPravClick();
    });
}
void TForm1::MHelpStoryClick() {
    run([this] {
        game_->giveWay();
        if (helpWindow_) helpWindow_->MHelpStoryClick();
    });
}
void TForm1::MHelpAboutClick() {
    run([this] {
        game_->giveWay();
        if (helpWindow_) helpWindow_->MHelpAboutClick();
    });
}
void TForm1::Timer1Timer() { run([this] { game_->tick(); }); }

void TForm1::closeEvent(QCloseEvent* event) {
    // A search goes on while the player answers: "Нет" leaves it running.
    bool canClose = true;
    run([&] { canClose = game_->FormCloseQuery(); });
    if (!canClose) {
        event->ignore();
        return;
    }
    run([this] {
        game_->giveWay();
        game_->FormClose();
    });
    event->accept();
}

}  // namespace pipkorn::ui
