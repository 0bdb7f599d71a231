// The drawn parts of "Мои результаты": the calendar's month, the legend of its marks and the chart
// of the last games. Every mark has a shape of its own besides its colour, so the marks are told
// apart without colour too.
#pragma once

#include <QTableView>
#include <QWidget>
#include <functional>
#include <optional>
#include <vector>

#include "core/calendar_date.h"
#include "core/results.h"

class QPainter;

namespace pipkorn::ui {

class MonthModel;

// A mark's shape in `box`: a star at the best, a disc for solved, a ring with help, a cross for
// tried and not solved; nothing for a day not played.
void drawMark(QPainter& p, pipkorn::DayMark mark, const QRectF& box);
QColor markColour(pipkorn::DayMark mark);

// The month a table of weeks, Monday first. The arrows move by a day and a week and run on into
// the next or the previous month; Page Up and Page Down turn a month, Home and End go to its
// first and last day. Each day reads to a screen reader as its date and its mark.
class CalendarDays : public QTableView {
public:
    explicit CalendarDays(QWidget* parent = nullptr);

    void setResults(const pipkorn::Results* results, const pipkorn::CalendarDate& today);
    // Shows the date's month with the date current; `onSelected` hears of it.
    void select(const pipkorn::CalendarDate& date);
    pipkorn::CalendarDate selected() const { return selected_; }
    // The same day of the month `by` months on (its last day where the month is shorter).
    void turnMonth(int by);
    void setOnSelected(std::function<void(const pipkorn::CalendarDate&)> f) { onSelected_ = std::move(f); }

    QSize sizeHint() const override;

protected:
    void changeEvent(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;

private:
    MonthModel* model_;
    const pipkorn::Results* results_ = nullptr;
    pipkorn::CalendarDate today_;
    pipkorn::CalendarDate selected_;
    bool selecting_ = false;
    std::function<void(const pipkorn::CalendarDate&)> onSelected_;
};

// The four marks with their words, as a picture; its accessible name says the same.
class MarkLegend : public QWidget {
public:
    explicit MarkLegend(QWidget* parent = nullptr);
    QSize sizeHint() const override;

protected:
    void changeEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void retranslate();
};

// The last games: above, the time each took (a disc for a win, a cross for a game not won);
// below, for the daily puzzles cleared, the pairs over the proven best, in the day's mark. Its
// figures are in the table beside it; its accessible description sums them up.
class ResultsChart : public QWidget {
public:
    // Where the chart draws, from its size, its font and its games; the painting and the tests
    // read the same places.
    struct Layout {
        struct Label {
            QString text;
            QRect box;
        };
        QRect times;  // the upper plot, its axes along the left and bottom edges
        QRect extra;  // the lower plot
        // The ends of the two scales, each its top then its 0; none while there are no games.
        std::vector<Label> labels;
        // The centre of each game's mark in the upper plot, in the games' order, and in the lower
        // one for a cleared daily puzzle.
        std::vector<QPointF> timePoints;
        std::vector<std::optional<QPointF>> extraPoints;
    };

    explicit ResultsChart(QWidget* parent = nullptr);
    void setGames(std::vector<pipkorn::ChartGame> games);
    const std::vector<pipkorn::ChartGame>& games() const { return games_; }
    Layout layout() const;

protected:
    void changeEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    std::vector<pipkorn::ChartGame> games_;
};

}  // namespace pipkorn::ui
