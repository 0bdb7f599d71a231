// TFormResults: "Мои результаты", the player's record: the daily calendar a month at a time, the
// streaks, the totals for each board size and the last games as a chart and as a table.
#pragma once

#include <QDialog>
#include <QString>
#include <functional>
#include <string>

#include "core/calendar_date.h"
#include "core/results.h"
#include "core/game_files.h"

class QLabel;
class QTableWidget;
class QTabWidget;

namespace pipkorn::ui {

class CalendarDays;
class ColorButton;
class MarkLegend;
class ResultsChart;

// A mark as words: "лучшее решение", "решена", "решена с подсказками", "не решена", "не сыграна".
std::string markText(pipkorn::DayMark mark);
QString markWords(pipkorn::DayMark mark);

class TFormResults : public QDialog {
    Q_OBJECT

public:
    explicit TFormResults(QWidget* parent = nullptr);

    // The files whose history the window reads each time it opens; without any it shows none. A
    // problem the history had is a note under the records it gave.
    void setFiles(pipkorn::GameFiles* files) { files_ = files; }
    // Today's date for the streak and the line to share; the computer's local date unless set.
    void setToday(std::function<pipkorn::CalendarDate()> today) { today_ = std::move(today); }

    // Reads the records and shows them, the calendar on today's month; each time the window is shown.
    void FormActivate();
    void ButtonPrevMonthClick();
    void ButtonNextMonthClick();
    // Today's daily result onto the clipboard; the status line says what happened.
    void ButtonCopyClick();

    const pipkorn::Results& results() const { return results_; }
    pipkorn::CalendarDate selectedDay() const;
    void selectDay(const pipkorn::CalendarDate& date);

protected:
    void showEvent(QShowEvent* event) override;
    // The window is made once and kept: a new language relabels it, and the records shown.
    void changeEvent(QEvent* event) override;

private:
    void retranslate();
    // The records read last, as words.
    void showRecords();
    void daySelected(const pipkorn::CalendarDate& date);
    void fillTotals();
    void fillGames();

    pipkorn::GameFiles* files_ = nullptr;
    std::function<pipkorn::CalendarDate()> today_;
    pipkorn::Results results_;
    pipkorn::CalendarDate shownToday_;
    bool read_ = false;
    int historyGames_ = 0;
    QString historyProblem_;

    QLabel* dailyHeading_;
    QLabel* streakHeading_;
    QLabel* totalsHeading_;
    QLabel* labelMonth_;
    CalendarDays* days_;
    MarkLegend* legend_;
    QLabel* labelDay_;
    QLabel* labelStreakNow_;
    QLabel* labelStreakBest_;
    QTableWidget* tableTotals_;
    QTabWidget* tabs_;
    ResultsChart* chart_;
    QTableWidget* tableGames_;
    QLabel* labelNote_;
    ColorButton* buttonPrev_;
    ColorButton* buttonNext_;
    ColorButton* buttonCopy_;
    ColorButton* buttonClose_;
};

}  // namespace pipkorn::ui
