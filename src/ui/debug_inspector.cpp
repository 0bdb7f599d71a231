// TFormTest: the debug window with the live inspector of the game state.
#include "ui/debug_inspector.h"

#include <algorithm>

#include <QCloseEvent>
#include <QEvent>
#include <QGuiApplication>
#include <QHeaderView>
#include <QPlainTextEdit>
#include <QScreen>
#include <QSplitter>
#include <QStandardItemModel>
#include <QTableView>
#include <QTimer>
#include <QVBoxLayout>

#include "core/board.h"
#include "core/game.h"
#include <QShortcut>

#include "core/version.h"
#include "ui/activation.h"

namespace pipkorn::ui {

namespace {

constexpr int ClientWidth = 201;
constexpr int ClientHeight = 323;
constexpr int ColumnWidth = 100;
constexpr int RowHeight = 16;

QString fromStd(std::string_view text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }

QScreen* screen0() { return QGuiApplication::primaryScreen(); }

}  // namespace

bool debugModeRequested(const QStringList& arguments) {
    return arguments.size() > 1 && arguments.at(1).toUpper() == QStringLiteral("TEST");
}

TFormTest::TFormTest(const pipkorn::Game& game, QWidget* parent)
    : QWidget(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                          Qt::WindowStaysOnTopHint),
      game_(game),
      model_(new QStandardItemModel(1, 2, this)),
      stat1_(new QTableView),
      splitter1_(new QSplitter(Qt::Vertical)),
      memo1_(new QPlainTextEdit),
      timer1_(new QTimer(this)) {
    setObjectName(QStringLiteral("FormTest"));
    setBackgroundRole(QPalette::Button);
    setAutoFillBackground(true);

    stat1_->setObjectName(QStringLiteral("stat1"));
    stat1_->setModel(model_);
    stat1_->horizontalHeader()->hide();
    stat1_->verticalHeader()->hide();
    stat1_->horizontalHeader()->setMinimumSectionSize(1);
    stat1_->horizontalHeader()->setDefaultSectionSize(ColumnWidth);
    stat1_->verticalHeader()->setMinimumSectionSize(1);
    stat1_->verticalHeader()->setDefaultSectionSize(RowHeight);
    stat1_->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    stat1_->setShowGrid(true);
    stat1_->setSelectionMode(QAbstractItemView::ContiguousSelection);
    stat1_->setSelectionBehavior(QAbstractItemView::SelectItems);
    stat1_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Tab goes on to the notepad; the arrows move from cell to cell.
    stat1_->setTabKeyNavigation(false);
    stat1_->setWordWrap(false);
    stat1_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    stat1_->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    stat1_->setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
    stat1_->setFrameShape(QFrame::NoFrame);

    splitter1_->setObjectName(QStringLiteral("Splitter1"));
    splitter1_->setHandleWidth(4);
    splitter1_->setOpaqueResize(true);
    splitter1_->setChildrenCollapsible(false);
    splitter1_->addWidget(stat1_);
    splitter1_->addWidget(memo1_);
    // Like a table docked at the top over a notepad that takes the rest: only the notepad
    // follows the window's height.
    splitter1_->setStretchFactor(0, 0);
    splitter1_->setStretchFactor(1, 1);
    splitter1_->handle(1)->setCursor(Qt::SizeVerCursor);

    memo1_->setObjectName(QStringLiteral("Memo1"));
    memo1_->setLineWrapMode(QPlainTextEdit::NoWrap);
    // Tab leaves the notepad, so the keyboard reaches the table too.
    memo1_->setTabChangesFocus(true);
    memo1_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    memo1_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(splitter1_);

    timer1_->setObjectName(QStringLiteral("Timer1"));
    timer1_->setInterval(200);
    connect(timer1_, &QTimer::timeout, this, &TFormTest::Timer1Timer);

    // A window that is not modal closes on Esc as a dialog does, wherever its focus is.
    auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), this, this, &QWidget::close, Qt::WindowShortcut);
    escape->setObjectName(QStringLiteral("CloseShortcut"));

    // FormCreate
    memo1_->clear();
    QScreen* screen = screen0();
    const int desktopHeight = screen ? screen->virtualGeometry().height() : 600;
    stat1Height_ = desktopHeight / 5 * 4;
    setFixedSize(ClientWidth, ClientHeight);
    splitter1_->setSizes({stat1Height_, 1});
    retranslate();
}

void TFormTest::retranslate() {
    setWindowTitle(tr("Типа, отладка"));
    stat1_->setAccessibleName(tr("Переменные игры"));
    memo1_->setAccessibleName(tr("Заметки"));
}

void TFormTest::FormActivate() {
    QScreen* screen = screen0();
    if (screen) {
        const QRect sg = screen->geometry();
        // The frame is known only once the window is shown; before that it counts as none.
        const QSize frame = frameGeometry().size() - size();
        const int outerWidth = width() + frame.width();
        const int clientHeight = std::max(1, sg.height() - frame.height());
        setFixedSize(width(), clientHeight);
        move(sg.x() + sg.width() - outerWidth, sg.y());
        if (!placed_) {
            // The table gets its creation height the first time there is room for it;
            // after that the splitter keeps what the tester made of it.
            placed_ = true;
            splitter1_->setSizes({stat1Height_, std::max(1, clientHeight - stat1Height_ - splitter1_->handleWidth())});
        }
    }
    timer1_->start();
}

void TFormTest::FormClose() { timer1_->stop(); }

void TFormTest::Timer1Timer() { UpdateSSS(); }

void TFormTest::SetInspectorRow(int row, const QString& key, const QString& value) {
    if (row < 0) return;
    if (model_->rowCount() < row + 1) model_->setRowCount(row + 1);
    model_->setData(model_->index(row, 0), key);
    model_->setData(model_->index(row, 1), value);
}

void TFormTest::UpdateSSS() {
    const pipkorn::GameState& s = game_.state();
    if (!s.fTest) return;
    const auto num = [](long long v) { return QString::number(v); };
    const auto txt = [](std::string_view v) { return fromStd(v); };
    int row = 0;
    const auto put = [&](const char* key, const QString& value) { SetInspectorRow(++row, QString::fromLatin1(key), value); };
    put("gameName", QStringLiteral("Pipkorn"));
    put("gameVer", QStringLiteral(PIPKORN_VERSION));
    put("gamePKNVer", QString::fromLatin1(pipkorn::kSaveVersionText));
    put("gameDate", QStringLiteral(PIPKORN_VERSION_DATE));
    put("maxklet", num(pipkorn::maxklet));
    put("numcols", num(s.numcols));
    put("numklet", num(s.numklet));
    put("CELL1st", txt(pipkorn::CELL1st));
    put("CELL2nd", txt(pipkorn::CELL2nd));
    put("CELLnot", txt(pipkorn::CELLnot));
    put("fRandom", num(s.fRandom));
    // The two rules as the game in hand plays them, which a daily puzzle or automatic play may
    // hold apart from the player's settings.
    put("fDelete", num(s.params.fDelete));
    put("fDeleteH", num(s.params.fDeleteH));
    put("fSelect", num(s.fSelect));
    put("fplaying", num(s.fplaying));
    put("ffirst", txt(s.ffirst));
    put("fsecond", txt(s.fsecond));
    put("firstcol", num(s.firstcol));
    put("firstrow", num(s.firstrow));
    put("secondrow", num(s.secondrow));
    put("secondcol", num(s.secondcol));
    put("LastX", num(s.LastX));
    put("LastY", num(s.LastY));
    put("CntMoves", num(s.CntMoves));
    put("CntDig", num(s.CntDig));
    put("CntTimeS", num(s.CntTimeS));
    put("CntAll", num(s.CntAll));
    put("UndoCounter", num(s.UndoCounter));
}

int TFormTest::inspectorRows() const { return model_->rowCount(); }

QString TFormTest::inspectorText(int row, int col) const { return model_->data(model_->index(row, col)).toString(); }

void TFormTest::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    // Modeless: a new language relabels it while it is open.
    if (event->type() == QEvent::LanguageChange) retranslate();
    if (becameActive(*this, *event)) FormActivate();
}

void TFormTest::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // Shown beside an active main window it may never become active itself; it still
    // belongs at the right edge and refreshes from the moment it appears.
    FormActivate();
}

void TFormTest::closeEvent(QCloseEvent* event) {
    FormClose();
    QWidget::closeEvent(event);
}

}  // namespace pipkorn::ui
