// The drawn parts of "Мои результаты": the calendar's month, the legend and the chart.
#include "ui/results_views.h"

#include <QAbstractTableModel>
#include <QHeaderView>
#include <QKeyEvent>
#include <QPainter>
#include <QPainterPath>
#include <QStyledItemDelegate>
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <optional>

#include "core/texts.h"
#include "ui/qt_text.h"
#include "ui/results_window.h"
#include "ui/theme.h"

namespace pipkorn::ui {

using pipkorn::CalendarDate;
using pipkorn::DayMark;
namespace text = pipkorn::text;

namespace {

// Six rows hold any month: the worst case is six blank cells before the 1st and 31 days after
// them, 37 cells of the 42.
constexpr int kWeeks = 6;
constexpr int kCellWidth = 44;
constexpr int kCellHeight = 32;
// The two extra roles by which MonthModel hands a day's mark and whether it is today to
// DayDelegate.
constexpr int kMarkRole = Qt::UserRole;
constexpr int kTodayRole = Qt::UserRole + 1;

// Ten points 36 degrees apart, alternately on the outer and the inner radius. The angle starts at
// -90 degrees, which is straight up because y grows downwards, so one tip points up.
QPainterPath star(const QRectF& box) {
    QPainterPath path;
    const QPointF c = box.center();
    const qreal outer = std::min(box.width(), box.height()) / 2, inner = outer * 0.45;
    for (int i = 0; i < 10; ++i) {
        const qreal r = i % 2 ? inner : outer;
        const qreal a = -M_PI / 2 + i * M_PI / 5;
        const QPointF pt(c.x() + r * std::cos(a), c.y() + r * std::sin(a));
        // The first point opens the path and the others extend it. closeSubpath() then joins the
        // tenth to the first.
        i ? path.lineTo(pt) : path.moveTo(pt);
    }
    path.closeSubpath();
    return path;
}

}  // namespace

QColor markColour(DayMark mark) {
    const theme::Skin& s = theme::skin();
    switch (mark) {
        case DayMark::SolvedAtBest: return s.markBest;
        case DayMark::Solved: return s.markSolved;
        case DayMark::SolvedWithHelp: return s.markHelped;
        case DayMark::Tried: return s.markTried;
        case DayMark::NotPlayed: break;
    }
    return s.text;
}

// The shape differs for each mark as well as the colour, so marks can be told apart without
// colour. It is drawn in the largest square centred in box. The painter's state is saved and
// restored, so callers keep their pen, brush and hints; the early return comes before save() and
// leaves the two balanced.
void drawMark(QPainter& p, DayMark mark, const QRectF& box) {
    if (mark == DayMark::NotPlayed) return;
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    const QColor ink = markColour(mark);
    const qreal side = std::min(box.width(), box.height());
    const QRectF sq(box.center().x() - side / 2, box.center().y() - side / 2, side, side);
    // A sixth of the side, but at least 1.5 pixels so that small marks stay visible: side 12 gives
    // 2, side 6 would give 1 and is raised to 1.5.
    const qreal pen = std::max<qreal>(1.5, side / 6);
    switch (mark) {
        case DayMark::SolvedAtBest:
            p.setPen(Qt::NoPen);
            p.setBrush(ink);
            // The star reaches one pixel beyond the square on each side, as its thin tips look
            // small beside the disc. A caller must leave that pixel free around the box.
            p.drawPath(star(sq.adjusted(-1, -1, 1, 1)));
            break;
        case DayMark::Solved:
            p.setPen(Qt::NoPen);
            p.setBrush(ink);
            p.drawEllipse(sq.adjusted(1, 1, -1, -1));
            break;
        case DayMark::SolvedWithHelp:
            p.setPen(QPen(ink, pen));
            p.setBrush(Qt::NoBrush);
            // A pen straddles its outline, so the ring is drawn in by half the pen more than the
            // disc and both have the same outer size. With side 12 and pen 2 the outline is 8
            // across and the ink 10, like the disc's 12 - 2.
            p.drawEllipse(sq.adjusted(pen / 2 + 1, pen / 2 + 1, -pen / 2 - 1, -pen / 2 - 1));
            break;
        case DayMark::Tried: {
            p.setPen(QPen(ink, pen, Qt::SolidLine, Qt::RoundCap));
            // Round caps run half a pen past the ends of the strokes; insetting by a whole pen
            // keeps them inside the square.
            const QRectF x = sq.adjusted(pen, pen, -pen, -pen);
            p.drawLine(x.topLeft(), x.bottomRight());
            p.drawLine(x.bottomLeft(), x.topRight());
            break;
        }
        case DayMark::NotPlayed: break;
    }
    p.restore();
}

// ---- the month ----

class MonthModel : public QAbstractTableModel {
public:
    using QAbstractTableModel::QAbstractTableModel;

    // Switches the model to another month or other results. The results are not copied: data()
    // reads them through the pointer at each call, so they must outlive their use here; null shows
    // every day as not played. The reset makes the view drop its current cell, so
    // CalendarDays::select() sets that afterwards.
    void show(int year, int month, const pipkorn::Results* results, const CalendarDate& today) {
        beginResetModel();
        year_ = year;
        month_ = month;
        results_ = results;
        today_ = today;
        // Blank cells before the 1st. Weekday() counts from Monday as 1, so a month that begins on
        // a Thursday has 4 - 1 = 3.
        lead_ = pipkorn::Weekday({year, month, 1}) - 1;
        endResetModel();
    }
    int year() const { return year_; }
    int month() const { return month_; }

    // The day in a cell, or nothing for the blank cells before and after the month. With lead_ 3,
    // row 0 column 3 gives 0 + 3 - 3 + 1 = 1, while column 2 gives 0 and so no date.
    std::optional<CalendarDate> dateAt(const QModelIndex& index) const {
        if (!index.isValid()) return std::nullopt;
        const int day = index.row() * 7 + index.column() - lead_ + 1;
        if (day < 1 || day > pipkorn::DaysInMonth(year_, month_)) return std::nullopt;
        return CalendarDate{year_, month_, day};
    }
    // The inverse of dateAt(): with lead_ 3 the 31st is cell 33, row 4 column 5. A date outside
    // the month shown gives an invalid index.
    QModelIndex indexOf(const CalendarDate& date) const {
        if (date.year != year_ || date.month != month_) return {};
        const int cell = date.day - 1 + lead_;
        return index(cell / 7, cell % 7);
    }

    int rowCount(const QModelIndex& parent = {}) const override { return parent.isValid() ? 0 : kWeeks; }
    int columnCount(const QModelIndex& parent = {}) const override { return parent.isValid() ? 0 : 7; }

    Qt::ItemFlags flags(const QModelIndex& index) const override {
        // Blank cells are neither enabled nor selectable, so the user cannot make one the current
        // day.
        return dateAt(index) ? Qt::ItemIsEnabled | Qt::ItemIsSelectable : Qt::NoItemFlags;
    }

    QVariant data(const QModelIndex& index, int role) const override {
        const std::optional<CalendarDate> date = dateAt(index);
        // A blank cell answers every role with an empty value; DayDelegate recognises it by its
        // empty day number.
        if (!date) return {};
        const DayMark mark = results_ ? results_->markOn(*date) : DayMark::NotPlayed;
        switch (role) {
            case Qt::DisplayRole: return QString::number(date->day);
            case Qt::AccessibleTextRole:
            case Qt::ToolTipRole:
                return qs(text::DayTip(date->day, date->month, pipkorn::Weekday(*date), *date == today_, markText(mark)));
            case kMarkRole: return int(mark);
            case kTodayRole: return *date == today_;
            default: return {};
        }
    }

    QVariant headerData(int section, Qt::Orientation orientation, int role) const override {
        // The range check also guards the two weekday tables, which are indexed by section from
        // Monday as 0.
        if (orientation != Qt::Horizontal || section < 0 || section >= 7) return {};
        if (role == Qt::DisplayRole) return qs(text::WeekdaysShort[section]);
        if (role == Qt::AccessibleTextRole) return qs(text::Weekdays[section]);
        return {};
    }

    // Every day's words and the weekdays' headings again, in the language now shown.
    void retranslate() {
        // No words are stored: data() and headerData() build them at each call, so it is enough to
        // tell the view which ones to ask for again. The day numbers are the same in every
        // language and their role is left out.
        emit headerDataChanged(Qt::Horizontal, 0, 6);
        emit dataChanged(index(0, 0), index(kWeeks - 1, 6), {Qt::ToolTipRole, Qt::AccessibleTextRole});
    }

private:
    int year_ = 1970;
    int month_ = 1;
    // Agrees with the two defaults above: 1 January 1970 was a Thursday, with three cells before
    // it.
    int lead_ = 3;
    const pipkorn::Results* results_ = nullptr;
    CalendarDate today_;
};

namespace {

// A day: its number at the top left, bold for today, and its mark's shape below on the right.
class DayDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    // Paints the whole cell itself without the base class, in layers: background, shade of the
    // current day, number, mark, and the frame last so that nothing covers it.
    void paint(QPainter* p, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        const QRect r = option.rect;
        const QPalette& pal = option.palette;
        p->fillRect(r, pal.color(QPalette::Base));
        const QString day = index.data(Qt::DisplayRole).toString();
        if (day.isEmpty()) return;
        const bool current = option.state & QStyle::State_Selected;
        if (current) {
            QColor shade = pal.color(QPalette::Highlight);
            // Mostly transparent (60 of 255), so the number and the mark keep their contrast on
            // the shade.
            shade.setAlpha(60);
            p->fillRect(r, shade);
        }
        QFont f = option.font;
        const bool today = index.data(kTodayRole).toBool();
        f.setBold(today);
        f.setUnderline(today);
        p->setFont(f);
        p->setPen(pal.color(QPalette::Text));
        p->drawText(r.adjusted(4, 2, -2, -2), Qt::AlignLeft | Qt::AlignTop, day);
        // Half the cell's shorter side, about 16 pixels in a 44 x 32 cell. The 3 pixels kept at
        // the right and bottom leave room for the star's extra pixel beside the frame.
        const qreal side = std::min(r.width(), r.height()) * 0.5;
        drawMark(*p, DayMark(index.data(kMarkRole).toInt()),
                 QRectF(r.right() - side - 3, r.bottom() - side - 3, side, side));
        if (current) {
            // The current day's frame, in the text's colour so that it shows in every skin.
            p->setPen(QPen(pal.color(QPalette::Text), 2));
            p->setBrush(Qt::NoBrush);
            // A pen 2 wide reaches one pixel to each side of its line, so the inset of 1 keeps the
            // frame within the cell.
            p->drawRect(QRectF(r).adjusted(1, 1, -1, -1));
        }
    }
};

}  // namespace

CalendarDays::CalendarDays(QWidget* parent) : QTableView(parent), model_(new MonthModel(this)) {
    setModel(model_);
    setItemDelegate(new DayDelegate(this));
    verticalHeader()->hide();
    horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    horizontalHeader()->setDefaultSectionSize(kCellWidth);
    horizontalHeader()->setHighlightSections(false);
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    verticalHeader()->setDefaultSectionSize(kCellHeight);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setSelectionBehavior(QAbstractItemView::SelectItems);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Tab leaves the calendar for the next widget instead of walking through the days; the arrow
    // keys do that.
    setTabKeyNavigation(false);
    setShowGrid(true);
    setCornerButtonEnabled(false);
    setFocusPolicy(Qt::StrongFocus);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

// Exactly seven columns and six rows with the heading and the frame. The size policy is fixed and
// the scroll bars are off, so anything smaller would cut days off.
QSize CalendarDays::sizeHint() const {
    const int frame = 2 * frameWidth();
    return {7 * kCellWidth + frame, kWeeks * kCellHeight + horizontalHeader()->sizeHint().height() + frame};
}

void CalendarDays::setResults(const pipkorn::Results* results, const CalendarDate& today) {
    results_ = results;
    today_ = today;
    // Called here even if the month stays the same: select() rebuilds the model only for a
    // different month, and new results for the current one would otherwise not appear.
    model_->show(today.year, today.month, results, today);
    select(today);
}

// The one way the selected day changes, whether by key, click, month turn or new results. It shows
// the date's month if needed, moves the current cell and then reports the date, even when it is
// the same as before.
void CalendarDays::select(const CalendarDate& date) {
    // setCurrentIndex() calls currentChanged() before it returns; the flag keeps that from
    // starting a second selection and a second report.
    selecting_ = true;
    if (date.year != model_->year() || date.month != model_->month())
        model_->show(date.year, date.month, results_, today_);
    selected_ = date;
    setCurrentIndex(model_->indexOf(date));
    selecting_ = false;
    // Comes last, so the callback finds the new day selected and the flag down, and may itself
    // call select().
    if (onSelected_) onSelected_(date);
}

// Counts months from year 0, so crossing a year needs no special case: January 2024 turned by -1
// is 24288 - 1 = 24287, year 2023, month 12. The day is cut to the new month's length, 31 January
// becoming 29 February 2024, and the earlier day is not remembered.
void CalendarDays::turnMonth(int by) {
    const int months = selected_.year * 12 + selected_.month - 1 + by;
    const int year = months / 12, month = months % 12 + 1;
    if (year < 1 || year > 9999) return;
    select({year, month, std::min(selected_.day, pipkorn::DaysInMonth(year, month))});
}

void CalendarDays::changeEvent(QEvent* event) {
    QTableView::changeEvent(event);
    if (event->type() == QEvent::LanguageChange) model_->retranslate();
}

// Moves by dates rather than cells, so Left on the 1st goes to the last day of the previous month
// and turns the page. Home and End stay within the month.
void CalendarDays::keyPressEvent(QKeyEvent* event) {
    const CalendarDate at = selected_;
    std::optional<CalendarDate> to;
    switch (event->key()) {
        case Qt::Key_Left: to = pipkorn::AddDays(at, -1); break;
        case Qt::Key_Right: to = pipkorn::AddDays(at, 1); break;
        case Qt::Key_Up: to = pipkorn::AddDays(at, -7); break;
        case Qt::Key_Down: to = pipkorn::AddDays(at, 7); break;
        case Qt::Key_PageUp:
        case Qt::Key_PageDown:
            event->accept();
            turnMonth(event->key() == Qt::Key_PageUp ? -1 : 1);
            return;
        case Qt::Key_Home: to = CalendarDate{at.year, at.month, 1}; break;
        case Qt::Key_End: to = CalendarDate{at.year, at.month, pipkorn::DaysInMonth(at.year, at.month)}; break;
        default: break;
    }
    // Keys that name no date, and steps that would leave the years 1 to 9999, go to the table
    // view.
    if (!to || to->year < 1 || to->year > 9999) {
        QTableView::keyPressEvent(event);
        return;
    }
    event->accept();
    select(*to);
}

void CalendarDays::currentChanged(const QModelIndex& current, const QModelIndex& previous) {
    QTableView::currentChanged(current, previous);
    if (selecting_) return;
    // A click on a day of the month shown.
    if (const std::optional<CalendarDate> date = model_->dateAt(current); date && *date != selected_) select(*date);
}

// ---- the legend ----

namespace {

// In drawing order, two to a line. MarkLegend::retranslate() pairs these by position with the
// names of their shapes, so the two lists must change together.
constexpr DayMark kLegendMarks[] = {DayMark::SolvedAtBest, DayMark::Solved, DayMark::SolvedWithHelp, DayMark::Tried};
constexpr int kLegendMark = 12;
constexpr int kLegendGap = 14;

}  // namespace

MarkLegend::MarkLegend(QWidget* parent) : QWidget(parent) {
    retranslate();
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
}

void MarkLegend::retranslate() {
    // The legend is painted, so a screen reader gets nothing from it but this name and
    // description, which put the shapes into words.
    QStringList words;
    const text::Text shapes[] = {text::ShapeStar, text::ShapeDisc, text::ShapeRing, text::ShapeCross};
    for (int i = 0; i < 4; ++i) words << qs(text::LegendEntry(shapes[i], markText(kLegendMarks[i])));
    setAccessibleName(qs(text::LegendName));
    setAccessibleDescription(words.join(u(text::LegendJoin)));
}

void MarkLegend::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() != QEvent::LanguageChange) return;
    retranslate();
    // Words of another language differ in width, so the layout must ask sizeHint() again before
    // the repaint is of use.
    updateGeometry();
    update();
}

// Two marks a line, so the legend is no wider than the month.
QSize MarkLegend::sizeHint() const {
    int words = 0;
    for (DayMark mark : kLegendMarks) words = std::max(words, fontMetrics().horizontalAdvance(markWords(mark)));
    // Both columns take the width of the longest wording: at 80 pixels that is 2 x (12 + 4 + 80 +
    // 14) = 220.
    return {2 * (kLegendMark + 4 + words + kLegendGap), 2 * (std::max(kLegendMark, fontMetrics().height()) + 2)};
}

void MarkLegend::paintEvent(QPaintEvent*) {
    QPainter p(this);
    const int half = width() / 2, row = height() / 2;
    for (int i = 0; i < 4; ++i) {
        // The remainder picks the column and the quotient the line: entry 3 stands on the right of
        // the second line.
        const int x = i % 2 * half, y = i / 2 * row;
        drawMark(p, kLegendMarks[i], QRectF(x, y + (row - kLegendMark) / 2.0, kLegendMark, kLegendMark));
        p.setPen(palette().color(QPalette::WindowText));
        p.drawText(QRect(x + kLegendMark + 4, y, half - kLegendMark - 4, row), Qt::AlignLeft | Qt::AlignVCenter,
                   markWords(kLegendMarks[i]));
    }
}

// ---- the chart ----

ResultsChart::ResultsChart(QWidget* parent) : QWidget(parent) {
    setAccessibleName(qs(text::ChartName));
    // Tab reaches it, so a screen reader hears its summary; the figures are on the tab beside it.
    setFocusPolicy(Qt::StrongFocus);
    setMinimumSize(400, 170);
}

void ResultsChart::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() != QEvent::LanguageChange) return;
    setAccessibleName(qs(text::ChartName));
    // The parameter is taken by value, so the games move out of the member and back in; nothing is
    // lost, and the summary is rebuilt in the new language.
    setGames(std::move(games_));
}

// Takes over the games and sums them up for the accessible description. The quickest time counts
// games won only and is an empty text when there are none. Games with an overBest() value are
// counted as daily, and those at the best are counted among them.
void ResultsChart::setGames(std::vector<pipkorn::ChartGame> games) {
    games_ = std::move(games);
    int won = 0, daily = 0, atBest = 0;
    std::optional<int> quickest;
    for (const pipkorn::ChartGame& g : games_) {
        if (g.won) {
            ++won;
            if (!quickest || g.game.seconds < *quickest) quickest = g.game.seconds;
        }
        if (const auto over = g.overBest()) {
            ++daily;
            atBest += pipkorn::MarkOf(g.game) == DayMark::SolvedAtBest;
        }
    }
    setAccessibleDescription(qs(text::ChartSummary(int(games_.size()), won,
                                                   quickest ? pipkorn::ClockText(*quickest) : std::string(), daily,
                                                   atBest)));
    update();
}

// Works out all positions without painting: the two plot boxes, the scale labels and one place per
// game. The point lists run parallel to games_, which paintEvent() relies on.
ResultsChart::Layout ResultsChart::layout() const {
    Layout out;
    const QFontMetrics fm = fontMetrics();
    const int line = fm.height();
    const int n = int(games_.size());

    // The time scale comes from the games won; one that took longer, won or not, sits at the top.
    // In 64 bits: the longest time a record holds, rounded up to a minute, is past an int.
    std::int64_t top = 60;
    // Without a single win every game counts for the scale, as there is nothing else to take it
    // from.
    bool anyWon = false;
    for (const auto& g : games_) anyWon |= g.won;
    for (const auto& g : games_)
        if (g.won || !anyWon) top = std::max<std::int64_t>(top, g.game.seconds);
    // Up to a whole minute: 61 gives 120 / 60 x 60 = 120, while 60 stays 60. It starts from 60, so
    // it is never zero when the points are divided by it.
    top = (top + 59) / 60 * 60;
    // The lower scale reaches at least 3, so a small excess does not fill the plot and the
    // division below never meets zero.
    int most = 3;
    for (const auto& g : games_)
        if (const auto over = g.overBest()) most = std::max(most, over->first);
    const QString topText = qs(pipkorn::ClockText(top)), mostText = QString::number(most);

    // The scales are as wide as their widest label, and never narrower than a clock's.
    int labelWidth = fm.horizontalAdvance(QStringLiteral("00:00:00"));
    if (n > 0)
        for (const QString& text : {topText, mostText}) labelWidth = std::max(labelWidth, fm.horizontalAdvance(text));
    const int left = labelWidth + 8, right = width() - 10;
    // The upper plot gets two thirds of the height left after the text lines and margins. For a
    // height of 170 and lines of 15 that is 109 x 2 / 3 = 72 pixels, from 21 to 92; the lower plot
    // then runs from 117 to 163, with its heading in the gap.
    out.times = QRect(left, line + 6, right - left, (height() - 3 * line - 16) * 2 / 3);
    out.extra = QRect(left, out.times.bottom() + line + 10, right - left, height() - out.times.bottom() - line - 16);
    // With no games the boxes alone are enough for the axes and the message, and the division by n
    // below is avoided.
    if (n == 0) return out;

    const QRect &times = out.times, &extra = out.extra;
    // The labels are centred on the heights where the largest and the zero value are plotted, 4
    // below the top and 5 above the bottom of each box.
    out.labels = {{topText, QRect(0, times.top() + 4 - line / 2, left - 4, line)},
                  {QStringLiteral("0"), QRect(0, times.bottom() - 5 - line / 2, left - 4, line)},
                  {mostText, QRect(0, extra.top() + 4 - line / 2, left - 4, line)},
                  {QStringLiteral("0"), QRect(0, extra.bottom() - 5 - line / 2, left - 4, line)}};

    // The points keep clear of the axes.
    const QRect timesIn = times.adjusted(0, 4, 0, -5), extraIn = extra.adjusted(0, 4, 0, -5);
    // Each game has an equal slot and its point sits in the middle: three games across 300 pixels
    // stand at 50, 150 and 250.
    const qreal step = qreal(times.width()) / n;
    for (int i = 0; i < n; ++i) {
        const pipkorn::ChartGame& g = games_[std::size_t(i)];
        const qreal x = times.left() + (i + 0.5) * step;
        // Larger values lie higher: 90 seconds on a scale of 120 is three quarters of the way up.
        // The clamp holds a lost game longer than the scale at the top edge.
        const qreal y = timesIn.bottom() - timesIn.height() * std::clamp(qreal(g.game.seconds) / qreal(top), 0.0, 1.0);
        out.timePoints.emplace_back(x, y);
        std::optional<QPointF> e;
        if (const auto over = g.overBest())
            e = QPointF(x, extraIn.bottom() - extraIn.height() * std::clamp(qreal(over->first) / most, 0.0, 1.0));
        // An empty entry is stored too, so that extraPoints[i] still belongs to games_[i].
        out.extraPoints.push_back(e);
    }
    return out;
}

void ResultsChart::paintEvent(QPaintEvent*) {
    QPainter p(this);
    const QPalette& pal = palette();
    const QColor ink = pal.color(QPalette::Text);
    p.fillRect(rect(), pal.color(QPalette::Base));
    const QFontMetrics fm = fontMetrics();
    const int line = fm.height();
    const Layout at = layout();
    const QRect &times = at.times, &extra = at.extra;
    // QRect::right() is the last pixel inside, hence the + 1 for the edge itself.
    const int left = times.left(), right = times.right() + 1;

    p.setPen(ink);
    p.drawText(QRect(left + 6, 2, width() - left - 8, line), Qt::AlignLeft, qs(text::ChartTimes));
    p.drawText(QRect(left + 6, times.bottom() + 6, width() - left - 8, line), Qt::AlignLeft, qs(text::ChartOverBest));
    // The key of the upper plot, at its top right.
    {
        const QString won = markWords(DayMark::Solved), lost = markWords(DayMark::Tried);
        // The key is set from the left, so its full width is taken off the right edge first: both
        // words, two marks with their 4-pixel spaces, and one gap.
        int x = right - fm.horizontalAdvance(won) - fm.horizontalAdvance(lost) - 2 * (kLegendMark + 4) - kLegendGap;
        for (const auto& [mark, words] : {std::pair{DayMark::Solved, won}, std::pair{DayMark::Tried, lost}}) {
            drawMark(p, mark, QRectF(x, 2 + (line - kLegendMark) / 2.0, kLegendMark, kLegendMark));
            x += kLegendMark + 4;
            p.setPen(ink);
            p.drawText(QRect(x, 2, fm.horizontalAdvance(words) + 2, line), Qt::AlignLeft, words);
            x += fm.horizontalAdvance(words) + kLegendGap;
        }
    }
    for (const QRect& box : {times, extra}) {
        p.setPen(ink);
        p.drawLine(box.bottomLeft(), box.bottomRight());
        p.drawLine(box.bottomLeft(), box.topLeft());
    }
    if (hasFocus()) {
        p.setPen(QPen(ink, 1, Qt::DotLine));
        p.drawRect(rect().adjusted(1, 1, -2, -2));
    }
    const int n = int(games_.size());
    if (n == 0) {
        p.drawText(times, Qt::AlignCenter, qs(text::ChartEmpty));
        return;
    }

    p.setPen(ink);
    for (const Layout::Label& label : at.labels) p.drawText(label.box, Qt::AlignRight, label.text);
    // Marks shrink as the games crowd together, within 5 to 9 pixels: across 300 pixels, 20 games
    // give 13.5 and so 9, 100 games give 2.7 and so 5, where neighbours overlap.
    const qreal side = std::clamp<qreal>(qreal(times.width()) / n * 0.9, 5, 9);
    auto box = [side](const QPointF& c) { return QRectF(c.x() - side / 2, c.y() - side / 2, side, side); };
    for (int i = 0; i < n; ++i) {
        const pipkorn::ChartGame& g = games_[std::size_t(i)];
        // The upper plot tells only won from lost, matching its key; the lower one shows the
        // game's full mark, and only where there is a best to compare with.
        drawMark(p, g.won ? DayMark::Solved : DayMark::Tried, box(at.timePoints[std::size_t(i)]));
        if (const auto& e = at.extraPoints[std::size_t(i)]) drawMark(p, pipkorn::MarkOf(g.game), box(*e));
    }
}

}  // namespace pipkorn::ui
