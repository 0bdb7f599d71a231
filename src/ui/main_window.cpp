// TForm1: the main window, its controls and command routing. Its commands (the table, the menus
// and the tool bar made from it) are in commands.cpp, its layout in main_window_layout.cpp, the
// Shell the game talks to in main_window_shell.cpp, the application's set-up in application.cpp.
#include "ui/main_window.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QFile>
#include <QFont>
#include <QHeaderView>
#include <QLabel>
#include <QLocale>
#include <QMenuBar>
#include <QPushButton>
#include <QTableView>
#include <QTimer>
#include <algorithm>
#include <vector>

#include "core/message_box.h"
#include "core/texts.h"
#include "lang/language.h"
#include "ui/access.h"
#include "ui/board_view.h"
#include "ui/commands.h"
#include "ui/help_window.h"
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
    // The language of the settings file, before the first word is made; one the program does not
    // speak reads as the system's, and stays in the file until the player picks another.
    const QString language = QString::fromStdString(files_.language());
    lang::use(lang::choose(language, QLocale::system()));
    Wallpaper1 = new Wallpaper(backgroundTexture(), this);
    Wallpaper1->setObjectName(QStringLiteral("Wallpaper1"));
    Wallpaper1->setMinimumSize(kMinWidth - kFrameWidth, kMinHeight - kFrameHeight);
    setCentralWidget(Wallpaper1);

    buildMenu();
    buildToolBar(Wallpaper1);
    buildGameArea(Wallpaper1);
    buildStatPanel(Wallpaper1);
    setUpAccessibility();
    retranslate();
    const bool known = lang::spoken().contains(language);
    for (QAction* a : languages_->actions()) a->setChecked(a->data().toString() == (known ? language : QString()));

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

void TForm1::buildGameArea(QWidget* parent) {
    LabelStat = new ArtLabel(parent);
    LabelStat->setObjectName(QStringLiteral("LabelStat"));
    LabelStat->setFont(theme::pixelFont({theme::kSans}, kStatusPx, true));
    LabelStat->move(16, 32);
    LabelStat->setText(u(pipkorn::text::StatStart));

    auto commandButton = [&](const char* name, const QString& caption, const QColor& face, const QFont& font,
                             const QRect& place, void (TForm1::*command)()) {
        ColorButton* b = colorButton(caption, face, font, parent);
        b->setObjectName(QString::fromLatin1(name));
        b->setGeometry(place);
        connect(b, &QPushButton::clicked, this, command);
        return b;
    };

    ButtonCloseWin = commandButton("ButtonCloseWin", QString(), theme::skin().buttonCloseWin,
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
    std::vector<const CommandRow*> bigButtons;
    for (const CommandRow& row : commandTable())
        if (row.big.name) bigButtons.push_back(&row);
    std::ranges::sort(bigButtons, {}, [](const CommandRow* row) { return row->big.y; });
    for (const CommandRow* row : bigButtons) {
        const QString caption = row->big.caption ? u(*row->big.caption) : withoutAccelerator(captionOf(*row));
        ColorButton* b = colorButton(caption, theme::skin().*row->big.face, big, parent);
        b->setObjectName(QString::fromLatin1(row->big.name));
        b->setGeometry(285, row->big.y, 161, 33);
        carry(b, this->*row->action, false);
        this->*row->big.button = b;
    }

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

    // Each label keeps its part (a StatPart) and takes that part's colour from the skin; the
    // captions take their words in labelStatistics.
    auto label = [&](const char* name, StatPart part, bool bold) {
        auto* l = new QLabel(PanelStat);
        l->setObjectName(QString::fromLatin1(name));
        l->setFont(theme::pixelFont({theme::kSans}, 11, bold));
        l->setProperty(kStatPart, int(part));
        return l;
    };
    auto value = [&](const char* name, int y, StatPart part = StatPart::Value) {
        QLabel* l = label(name, part, true);
        l->setText(QStringLiteral("0"));
        l->adjustSize();
        l->setAlignment(Qt::AlignRight | Qt::AlignTop);
        constexpr int width = 60;
        l->setGeometry(156 - width, y, width, l->height());
        return l;
    };

    // One line of the panel: a yellow caption on the left, its value on the right.
    struct Line {
        const char* captionName;
        int y;
        const char* valueName;
        QLabel* TForm1::*value;
    };
    label("Label1", StatPart::Heading, true)->move(81, 2);
    // The solvability lamp, shown while "Следить за решаемостью" is checked.
    SolvableLamp1 = new SolvableLamp(PanelStat);
    SolvableLamp1->setObjectName(QStringLiteral("SolvableLamp"));
    SolvableLamp1->move(8, 4);
    label("LabelSc", StatPart::Caption, true)->move(8, 16);
    LabelScores = value("LabelScores", 16, StatPart::Score);
    const Line played[] = {{"Label2", 32, "LabelAll", &TForm1::LabelAll},
                           {"Label3", 48, "LabelDig", &TForm1::LabelDig},
                           {"Label4", 64, "LabelMoves", &TForm1::LabelMoves},
                           {"Label5", 80, "LabelHints", &TForm1::LabelHints},
                           {"Label12", 96, "LabelTime", &TForm1::LabelTime}};
    const Line chosen[] = {{"Label7", 128, "LabelKlet", &TForm1::LabelKlet},
                           {"Label8", 144, "LabelCols", &TForm1::LabelCols},
                           {"Label9", 160, "LabelRandom", &TForm1::LabelRandom},
                           {"Label10", 176, "LabelDel", &TForm1::LabelDel},
                           {"Label11", 192, "LabelDelH", &TForm1::LabelDelH}};
    auto lines = [&](std::span<const Line> part) {
        for (const Line& line : part) {
            label(line.captionName, StatPart::Caption, false)->move(8, line.y);
            this->*line.value = value(line.valueName, line.y);
        }
    };
    lines(played);
    label("Label6", StatPart::Heading, true)->move(0, 114);  // its x comes with its words
    lines(chosen);
}

void TForm1::labelStatistics() {
    struct Caption {
        const char* name;
        const char* text;
    };
    static constexpr Caption captions[] = {
        {"Label1", QT_TRANSLATE_NOOP("MainWindow", "Статистика")},
        {"LabelSc", QT_TRANSLATE_NOOP("MainWindow", "СЧЁТ:")},
        {"Label2", QT_TRANSLATE_NOOP("MainWindow", "Всего клеток:")},
        {"Label3", QT_TRANSLATE_NOOP("MainWindow", "Цифр:")},
        {"Label4", QT_TRANSLATE_NOOP("MainWindow", "Сделано ходов:")},
        {"Label5", QT_TRANSLATE_NOOP("MainWindow", "Подсказок:")},
        {"Label12", QT_TRANSLATE_NOOP("MainWindow", "Прошло времени:")},
        {"Label6", QT_TRANSLATE_NOOP("MainWindow", "Установки")},
        {"Label7", QT_TRANSLATE_NOOP("MainWindow", "Число клеток:")},
        {"Label8", QT_TRANSLATE_NOOP("MainWindow", "Число колонок:")},
        {"Label9", QT_TRANSLATE_NOOP("MainWindow", "Случайные числа:")},
        {"Label10", QT_TRANSLATE_NOOP("MainWindow", "Удалять строки:")},
        {"Label11", QT_TRANSLATE_NOOP("MainWindow", "Удалять подсказанные:")},
    };
    for (const Caption& c : captions) {
        auto* l = PanelStat->findChild<QLabel*>(QString::fromLatin1(c.name));
        l->setText(QCoreApplication::translate("MainWindow", c.text));
        l->adjustSize();
    }
    // "Установки" ends where the values do.
    QLabel* settings = PanelStat->findChild<QLabel*>(QStringLiteral("Label6"));
    settings->move(150 - settings->width(), settings->y());
    showSettings(shownSettings_);
}

void TForm1::retranslate() {
    labelCommands();
    labelStatistics();
    ButtonCloseWin->setText(QCoreApplication::translate("MainWindow", "Продолжим !"));
    nameForReaders();
    labelFileDialogs();
}

void TForm1::changeEvent(QEvent* event) {
    QMainWindow::changeEvent(event);
    if (event->type() != QEvent::LanguageChange) return;
    retranslate();
    // The status line, ButtonNew's caption and the lamp's words are the game's to say again.
    if (game_) game_->languageChanged();
}

void TForm1::MViewLanguageClick(const QString& code) {
    // Told as the settings file's other troubles are; the language changes all the same.
    if (const auto problem = files_.saveLanguage(code.toStdString())) showError(pipkorn::ProblemMessage(*problem));
    lang::use(lang::choose(code, QLocale::system()));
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
    for (const CommandRow& row : commandTable())
        if (row.big.button) (this->*row.big.button)->setFaceColor(skin.*row.big.face);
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
}

void TForm1::showSettings(const pipkorn::Settings& s) {
    shownSettings_ = s;
    auto yesNo = [](int on) {
        return on ? QCoreApplication::translate("MainWindow", "Да") : QCoreApplication::translate("MainWindow", "Нет");
    };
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
