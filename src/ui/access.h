// What a screen reader reads of the main window: the board's cells, the statistics, the caption
// line, and the announcements made through that line.
#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <string_view>

class QAbstractItemView;
class QLabel;
class QWidget;

namespace pipkorn::ui {

// A board cell as a screen reader reads it: "строка 2, столбец 5: 7", "…: зачёркнута",
// "…: выбрана, 7", "…: подсказка, 7", "…: пусто". col and row count from 0; ffirst and fsecond
// are the digits behind the selected cells "a" and "b".
QString cellAccessibleText(int col, int row, std::string_view text, std::string_view ffirst,
                           std::string_view fsecond);

// The accessible interfaces of our own: the statistics values and the caption line. Installed
// once, before the first window; an object asked for earlier keeps Qt's interface.
void installAccessibleFactories();

// Makes a label one value of the statistics: it reads as "caption: value", whatever its text.
void setStatisticCaption(QLabel* value, const QString& caption);

// Tells screen readers that these cells of the view changed their text. Qt reports a changed
// model only as a table event that AT-SPI drops, so a reader would keep the old words.
void cellsRenamed(QAbstractItemView* view, int firstRow, int firstCol, int lastRow, int lastCol);

// The caption line as a live region. What is said during one command gathers here and goes out
// as one announcement when the window catches up with the game (flush): the words said, then the
// caption when it changed since the last announcement. The label reads as a status bar whose text
// is the last announcement; each announcement is a text change of it (AT-SPI
// object:text-changed), which is what Qt 6.4 offers in place of an announcement event.
class LiveRegion : public QObject {
    Q_OBJECT

public:
    explicit LiveRegion(QLabel* label);

    // The caption shown now; only the last one before a flush counts.
    void captionChanged(const QString& text);
    // Words said once, before the caption, at the next flush.
    void say(const QString& words);
    void flush();
    QString lastAnnouncement() const { return last_; }

signals:
    // Each announcement as it goes out (whether or not a reader listens).
    void announced(const QString& words);

private:
    QPointer<QLabel> label_;
    QString caption_;         // as shown now
    QString spokenCaption_;   // as last announced
    QString pending_;
    QString last_;
};

}  // namespace pipkorn::ui
