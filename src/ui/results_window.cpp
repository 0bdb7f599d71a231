// TFormResults: "Мои результаты", the player's record.
#include "ui/results_window.h"

#include <QApplication>
#include <QClipboard>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QTabBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>
#include <iterator>
#include <utility>

#include "core/texts.h"
#include "ui/qt_text.h"
#include "ui/results_views.h"
#include "ui/theme.h"
#include "ui/widgets/color_button.h"
#include "ui/window_place.h"

namespace pipkorn::ui {

using pipkorn::CalendarDate;
using pipkorn::DayMark;
namespace text = pipkorn::text;

namespace {

// Plain by default; the headings ask for bold themselves.
QFont uiFont(int px, bool bold = false) {
    return theme::pixelFont({"MS Sans Serif", "Liberation Sans", "DejaVu Sans"}, px, bold);
}

// Used twice for a row of the games table, for the game's own figures and for its best, so the two
// columns read alike.
QString line(int pairs, int adds) { return qs(text::LineShort(pairs, adds)); }

// "2026-12-18 10:05:00" as the player reads it: "18.12.2026 10:05".
QString whenText(const std::string& when) {
    // substr from 0 takes what there is when the string is shorter than ten characters, so a
    // damaged record gives no date here rather than an exception.
    const auto date = pipkorn::ParseIsoDate(std::string_view(when).substr(0, 10));
    // Sixteen characters are the date, a separator and "10:05"; a shorter string would leave the
    // substr(11, 5) below without its full time. What cannot be read as a date is shown just as it
    // was stored.
    if (!date || when.size() < 16) return qs(when);
    return qs(text::DateText(*date) + " " + when.substr(11, 5));
}

// The helped flag counts only for a game the player cleared; the other outcomes read the same with
// or without it.
QString outcomeWords(const pipkorn::GameRecord& g) {
    switch (g.outcome) {
        case pipkorn::GameOutcome::Cleared:
            return qs(g.helped ? text::OutcomeHelped : text::OutcomeCleared);
        case pipkorn::GameOutcome::MachineCleared: return qs(text::OutcomeMachine);
        case pipkorn::GameOutcome::GivenUp: return qs(text::OutcomeGivenUp);
        case pipkorn::GameOutcome::TimeUp: return qs(text::OutcomeTimeUp);
    }
    // Reached only by a value outside the cases above; the cell then stays blank.
    return {};
}

// Takes a range of text::Text, so the headings of both tables go through it. The order of the
// array is the order of the columns.
QStringList words(const auto& texts) {
    QStringList list;
    for (const text::Text& t : texts) list << qs(t);
    return list;
}

// A read-only table of figures: rows chosen whole, Tab goes on to the next control. Its name and
// its columns' headings are set by retranslate.
QTableWidget* figureTable(const char* name, int columns, QWidget* parent) {
    auto* t = new QTableWidget(0, columns, parent);
    t->setObjectName(QString::fromLatin1(name));
    t->verticalHeader()->hide();
    t->setEditTriggers(QAbstractItemView::NoEditTriggers);
    t->setSelectionBehavior(QAbstractItemView::SelectRows);
    t->setSelectionMode(QAbstractItemView::SingleSelection);
    t->setTabKeyNavigation(false);
    t->setWordWrap(false);
    t->horizontalHeader()->setHighlightSections(false);
    // Taken once, from the font the table has when it is made; a later change of font does not
    // alter the row height.
    t->verticalHeader()->setDefaultSectionSize(t->fontMetrics().height() + 6);
    return t;
}

// A row of a table; the columns of figures in `numbers` (a bit a column) are set to the right.
void setRow(QTableWidget* t, int row, const QStringList& cells, unsigned numbers) {
    // The row must already be inside the table's row count, so both callers set the count before
    // they fill.
    for (int c = 0; c < cells.size(); ++c) {
        // The table owns the item from setItem on and deletes the one that was in the cell before.
        auto* item = new QTableWidgetItem(cells[c]);
        // The shift binds before the &, so bit 0 is the first column: with 0b1111110 column 0
        // gives 0 and goes left, column 1 gives 1 and goes right.
        item->setTextAlignment((numbers >> c & 1 ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter);
        t->setItem(row, c, item);
    }
}

}  // namespace

// A null day in daySelected is passed as NotPlayed and so gets its words here too; a value outside
// the enum ends at the same words.
std::string markText(DayMark mark) {
    switch (mark) {
        case DayMark::SolvedAtBest: return text::MarkAtBest;
        case DayMark::Solved: return text::MarkSolved;
        case DayMark::SolvedWithHelp: return text::MarkHelped;
        case DayMark::Tried: return text::MarkTried;
        case DayMark::NotPlayed: break;
    }
    return text::MarkNotPlayed;
}

QString markWords(DayMark mark) { return qs(markText(mark)); }

// Makes the controls, lays them out and only then calls retranslate, which writes to nearly all of
// them and so needs them made. No history is read here: read_ is still false, so the tables and
// the chart stay empty until showEvent calls FormActivate.
TFormResults::TFormResults(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("FormResults"));
    setFont(uiFont(12));
    // Built on the classic skin's ground, which followSkin moves to the skin chosen; the text
    // takes the application palette's (a skin's black is also its maroon, which followSkin could
    // not tell apart), the buttons' captions follow their faces, and the drawn parts read the
    // skin as they paint.
    QPalette pal = palette();
    pal.setColor(QPalette::Window, theme::classic().form);
    setPalette(pal);
    setAutoFillBackground(true);

    // The window is the parent and so deletes the label. A caption left empty is filled later, by
    // retranslate or by showRecords.
    auto label = [&](const char* name, const QString& text = {}, bool bold = false) {
        auto* l = new QLabel(text, this);
        l->setObjectName(QString::fromLatin1(name));
        if (bold) l->setFont(uiFont(12, true));
        return l;
    };
    auto button = [&](const char* name, const QString& caption = {}) {
        auto* b = new ColorButton(caption, this);
        b->setObjectName(QString::fromLatin1(name));
        b->setFaceColor(theme::classic().form);
        b->setTextColorFocusFrame(true);
        // Push buttons in a QDialog are auto-default unless told otherwise, and Enter pressed in
        // the calendar or a table would then click one of them.
        b->setAutoDefault(false);
        b->setMinimumHeight(25);
        return b;
    };

    // The daily calendar.
    dailyHeading_ = label("LabelDailyHeading", {}, true);
    buttonPrev_ = button("ButtonPrevMonth", QStringLiteral("<"));
    buttonNext_ = button("ButtonNextMonth", QStringLiteral(">"));
    for (ColorButton* b : {buttonPrev_, buttonNext_}) b->setFixedWidth(32);
    labelMonth_ = label("LabelMonth", {}, true);
    labelMonth_->setAlignment(Qt::AlignCenter);
    days_ = new CalendarDays(this);
    days_->setObjectName(QStringLiteral("CalendarDays"));
    // The way from the calendar back to the window: a selection made there ends in daySelected,
    // which writes labelMonth_ and labelDay_. Nothing may select a day before labelDay_ is made
    // below.
    days_->setOnSelected([this](const CalendarDate& date) { daySelected(date); });
    legend_ = new MarkLegend(this);
    legend_->setFixedWidth(days_->sizeHint().width());
    legend_->setObjectName(QStringLiteral("MarkLegend"));
    labelDay_ = label("LabelDay");
    labelDay_->setWordWrap(true);
    labelDay_->setFixedWidth(days_->sizeHint().width());
    // Room for two lines is kept even when the day's text takes one, so going from day to day does
    // not push the layout up and down.
    labelDay_->setMinimumHeight(2 * labelDay_->fontMetrics().height());
    labelDay_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    connect(buttonPrev_, &QPushButton::clicked, this, &TFormResults::ButtonPrevMonthClick);
    connect(buttonNext_, &QPushButton::clicked, this, &TFormResults::ButtonNextMonthClick);

    // The streaks and the totals.
    streakHeading_ = label("LabelStreakHeading", {}, true);
    labelStreakNow_ = label("LabelStreakNow");
    labelStreakBest_ = label("LabelStreakBest");
    totalsHeading_ = label("LabelTotalsHeading", {}, true);
    // The array of headings sets the number of columns. A heading added there needs a cell in
    // fillTotals and, if it holds figures, a bit in kNumbers.
    tableTotals_ = figureTable("TableTotals", int(std::size(text::TotalsColumns)), this);
    tableTotals_->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);

    // The last games: the chart, and behind it the same figures as a table.
    tabs_ = new QTabWidget(this);
    tabs_->setObjectName(QStringLiteral("TabsGames"));
    chart_ = new ResultsChart(tabs_);
    chart_->setObjectName(QStringLiteral("ChartGames"));
    tableGames_ = figureTable("TableGames", int(std::size(text::GamesColumns)), tabs_);
    // retranslate names the tabs by index, 0 for the chart and 1 for the table, so the order of
    // these two calls matters.
    tabs_->addTab(chart_, QString());
    tabs_->addTab(tableGames_, QString());
    tabs_->tabBar()->setObjectName(QStringLiteral("TabsGamesBar"));

    labelNote_ = label("LabelResultsNote");
    labelNote_->setWordWrap(true);
    buttonCopy_ = button("ButtonCopy");
    buttonClose_ = button("ButtonClose");
    connect(buttonCopy_, &QPushButton::clicked, this, &TFormResults::ButtonCopyClick);
    // The same way out as Escape: the dialog is hidden, not deleted, and can be shown again.
    connect(buttonClose_, &QPushButton::clicked, this, &QDialog::reject);

    // The month's line as wide as the month.
    auto* monthLine = new QWidget(this);
    monthLine->setFixedWidth(days_->sizeHint().width());
    auto* month = new QHBoxLayout(monthLine);
    month->setContentsMargins(0, 0, 0, 0);
    month->addWidget(buttonPrev_);
    // The stretch gives the month's name all the width the two 32 pixel buttons leave.
    month->addWidget(labelMonth_, 1);
    month->addWidget(buttonNext_);
    auto* calendar = new QVBoxLayout;
    calendar->addWidget(dailyHeading_);
    calendar->addWidget(monthLine);
    calendar->addWidget(days_);
    calendar->addWidget(legend_);
    calendar->addWidget(labelDay_);
    calendar->addStretch(1);
    auto* figures = new QVBoxLayout;
    figures->addWidget(streakHeading_);
    figures->addWidget(labelStreakNow_);
    figures->addWidget(labelStreakBest_);
    figures->addSpacing(8);
    figures->addWidget(totalsHeading_);
    figures->addWidget(tableTotals_, 1);
    auto* bottom = new QHBoxLayout;
    bottom->addWidget(labelNote_, 1);
    bottom->addWidget(buttonCopy_);
    bottom->addWidget(buttonClose_);
    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(10, 10, 10, 10);
    grid->setHorizontalSpacing(14);
    grid->addLayout(calendar, 0, 0);
    grid->addLayout(figures, 0, 1);
    grid->addWidget(tabs_, 1, 0, 1, 2);
    grid->addLayout(bottom, 2, 0, 1, 2);
    // Extra width goes to the figures and extra height to the tabs; the calendar keeps the width
    // it asks for.
    grid->setColumnStretch(1, 1);
    grid->setRowStretch(1, 1);
    tabs_->setMinimumHeight(230);
    resize(840, 640);
    retranslate();

    // Tab follows the order the controls were made in, the page of the tabs shown included:
    // the month's buttons, the days, the totals, the tabs and their page, the buttons below.
}

void TFormResults::retranslate() {
    setWindowTitle(qs(text::ResultsTitle));
    dailyHeading_->setText(qs(text::DailyHeading));
    buttonPrev_->setAccessibleName(qs(text::PrevMonth));
    buttonPrev_->setAccessibleDescription(qs(text::PrevMonthKey));
    buttonNext_->setAccessibleName(qs(text::NextMonth));
    buttonNext_->setAccessibleDescription(qs(text::NextMonthKey));
    days_->setAccessibleName(qs(text::CalendarName));
    days_->setAccessibleDescription(qs(text::CalendarKeys));
    streakHeading_->setText(qs(text::StreakHeading));
    totalsHeading_->setText(qs(text::TotalsHeading));
    tableTotals_->setAccessibleName(qs(text::TotalsHeading));
    tableTotals_->setHorizontalHeaderLabels(words(text::TotalsColumns));
    tabs_->setAccessibleName(qs(text::LastGames));
    tabs_->setTabText(0, qs(text::TabChart));
    tabs_->setTabText(1, qs(text::TabTable));
    tabs_->tabBar()->setAccessibleName(qs(text::TabsName));
    // Qt names the tab bar's scroll arrows in its own words only as it makes them.
    for (auto [arrow, words] : {std::pair{"ScrollLeftButton", "Scroll Left"}, std::pair{"ScrollRightButton", "Scroll Right"}})
        if (auto* button = tabs_->tabBar()->findChild<QWidget*>(QString::fromLatin1(arrow)))
            button->setAccessibleName(QTabBar::tr(words));
    tableGames_->setAccessibleName(qs(text::LastGamesTable));
    tableGames_->setHorizontalHeaderLabels(words(text::GamesColumns));
    buttonCopy_->setText(qs(text::CopyResult));
    buttonCopy_->setAccessibleName(qs(text::CopyResult));
    buttonCopy_->setAccessibleDescription(qs(text::CopyResultWhat));
    buttonClose_->setText(qs(text::CloseResults));
    buttonClose_->setAccessibleName(qs(text::CloseResults));
    for (ColorButton* b : {buttonCopy_, buttonClose_}) {
        b->setMinimumWidth(0);
        // Reckoned anew from the caption just set, so a shorter word in another language makes the
        // button narrower again. A hint of 60 gives 76.
        b->setMinimumWidth(b->sizeHint().width() + 16);
    }
    // The records as read, in the new words; the history is read again only when shown again.
    if (read_) showRecords();
}

// The constructor's own setFont and setPalette already send change events here, before the
// controls exist; the test for LanguageChange keeps those from reaching retranslate.
void TFormResults::changeEvent(QEvent* event) {
    QDialog::changeEvent(event);
    if (event->type() == QEvent::LanguageChange) retranslate();
}

// The records are read before the window is painted, so it does not open on the figures of the
// last time.
void TFormResults::showEvent(QShowEvent* event) {
    FormActivate();
    QDialog::showEvent(event);
    centreOnScreen(*this);
    days_->setFocus(Qt::OtherFocusReason);
}

// The only place where the history is read. results_ must be summarised before days_ gets its
// address, and days_ must have it before showRecords asks for the selected day.
void TFormResults::FormActivate() {
    const pipkorn::HistoryRead read = files_ ? files_->readHistory() : pipkorn::HistoryRead{};
    // One date is kept for the whole showing: the streak, the calendar and the line to copy agree
    // even when midnight passes. Opened at 23:59 and copied at 00:01, the line is still that of
    // the day it was opened.
    shownToday_ = today_ ? today_() : pipkorn::LocalToday();
    results_ = pipkorn::Summarise(read.records, shownToday_);
    read_ = true;
    historyGames_ = int(read.records.size());
    // Kept as text, so after a change of language the problem still reads as it did when the
    // history was read, while the words around it are new.
    historyProblem_ = read.problem ? qs(read.problem->message) : QString();
    days_->setResults(&results_, shownToday_);
    showRecords();
}

// Works from the members alone, so retranslate can call it without touching the files. It also
// puts the note about the history back in place of a message left by ButtonCopyClick.
void TFormResults::showRecords() {
    labelStreakNow_->setText(qs(text::StreakNow(results_.currentStreak)));
    labelStreakBest_->setText(qs(text::StreakLongest(results_.longestStreak)));
    fillTotals();
    fillGames();
    // Called directly because the date itself may not have changed, and its line must still be
    // written again from the new records or in the new language.
    daySelected(days_->selected());
    QString note = qs(text::HistoryHolds(historyGames_));
    if (!historyProblem_.isEmpty()) note += u' ' + historyProblem_;
    labelNote_->setText(note);
}

void TFormResults::fillTotals() {
    // Tests whether there is a figure, not whether it is zero: a best score of 0 is shown as 0, a
    // missing one as NoFigure.
    auto best = [](const std::optional<int>& v, bool clock) {
        if (!v) return u(text::NoFigure);
        return clock ? qs(pipkorn::ClockText(*v)) : QString::number(*v);
    };
    // The cells stand in the order of TotalsColumns. Games given up and games out of time share a
    // column: 2 and 1 show as 3.
    auto cells = [&](const QString& board, const pipkorn::Totals& t) {
        return QStringList{board,
                           QString::number(t.played),
                           QString::number(t.cleared),
                           QString::number(t.machineCleared),
                           QString::number(t.givenUp + t.timeUp),
                           best(t.bestSeconds, true),
                           best(t.bestScore, false)};
    };
    // One row more than there are sizes, for the totals of all boards at the top: two sizes make
    // three rows, and no games at all still leave one.
    tableTotals_->setRowCount(int(results_.bySize.size()) + 1);
    constexpr unsigned kNumbers = 0b1111110;
    setRow(tableTotals_, 0, cells(qs(text::TotalsAll), results_.all), kNumbers);
    int row = 1;
    for (const auto& [size, totals] : results_.bySize)
        setRow(tableTotals_, row++, cells(qs(text::BoardSizeText(size.cols, size.cells)), totals), kNumbers);
}

void TFormResults::fillGames() {
    // The chart gets a copy of the same list the table is filled from, so the two tabs show the
    // same games.
    chart_->setGames(results_.last);
    tableGames_->setRowCount(int(results_.last.size()));
    int row = 0;
    for (const pipkorn::ChartGame& c : results_.last) {
        const pipkorn::GameRecord& g = c.game;
        // A game whose daily field holds no date gets an empty cell.
        const auto daily = pipkorn::ParseIsoDate(g.daily);
        QString over;
        if (const auto o = c.overBest()) over = qs(text::OverBest(o->first, o->second));
        // Bits 0 and 4 of the mask put the row's number and the time to the right. A negative
        // bestPairs means there is no best to show and leaves the cell blank; 0 is a real figure
        // and is shown.
        setRow(tableGames_, row, {QString::number(row + 1), whenText(g.when),
                                  daily ? qs(text::DateText(*daily)) : QString(), outcomeWords(g),
                                  qs(pipkorn::ClockText(g.seconds)), line(g.pairs, g.adds),
                                  g.bestPairs >= 0 ? line(g.bestPairs, g.bestAdds) : QString(), over},
               0b0010001);
        ++row;
    }
    // Needs the rows filled first, since the widths come from their contents; this table, unlike
    // the totals, does not follow its contents by itself.
    tableGames_->resizeColumnsToContents();
    tableGames_->scrollToBottom();
}

CalendarDate TFormResults::selectedDay() const { return days_->selected(); }

void TFormResults::selectDay(const CalendarDate& date) { days_->select(date); }

// Writes the month's heading and the line under the calendar. Called through the calendar's
// callback and by showRecords.
void TFormResults::daySelected(const CalendarDate& date) {
    labelMonth_->setText(qs(text::MonthHeading(date.month, date.year)));
    const pipkorn::DayResult* day = results_.dayResult(date);
    // A day without a result gets a default record, so the call below can read its fields without
    // a test for each.
    const pipkorn::GameRecord game = day ? day->game : pipkorn::GameRecord{};
    // Whether the day counts as solved rests on the order of DayMark's values: the marks for a
    // solved day must not stand below SolvedWithHelp.
    labelDay_->setText(qs(text::DayLine(text::DateText(date), markText(day ? day->mark : DayMark::NotPlayed),
                                        day && day->mark >= DayMark::SolvedWithHelp, game.pairs, game.adds,
                                        pipkorn::ClockText(game.seconds), game.bestPairs, game.bestAdds)));
}

void TFormResults::ButtonPrevMonthClick() { days_->turnMonth(-1); }

void TFormResults::ButtonNextMonthClick() { days_->turnMonth(1); }

// Shares the result of shownToday_, whichever day is selected in the calendar. With no line to
// share the clipboard keeps what it held and only the note changes.
void TFormResults::ButtonCopyClick() {
    if (const std::optional<std::string> shared = pipkorn::ShareText(results_, shownToday_)) {
        QApplication::clipboard()->setText(qs(*shared));
        labelNote_->setText(qs(text::Copied(*shared)));
        return;
    }
    labelNote_->setText(qs(text::NothingToCopy(text::DateText(shownToday_))));
}

}  // namespace pipkorn::ui
