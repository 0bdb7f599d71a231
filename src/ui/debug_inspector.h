// TFormTest: the debug window with the live inspector of the game state.
#pragma once

#include <QString>
#include <QStringList>
#include <QWidget>

class QPlainTextEdit;
class QSplitter;
class QStandardItemModel;
class QTableView;
class QTimer;

namespace pipkorn {
class Game;
}

namespace pipkorn::ui {

// Debug mode for the run: the first argument after the program's name, in upper case, is "TEST".
// Later arguments are ignored.
bool debugModeRequested(const QStringList& arguments);

class TFormTest : public QWidget {
    Q_OBJECT
public:
    // Number of key rows under the empty top row.
    static constexpr int InspectorKeys = 28;

    explicit TFormTest(const pipkorn::Game& game, QWidget* parent = nullptr);

    // Puts the window at the right edge of the screen, full height, and starts the refresh.
    void FormActivate();
    // Rewrites all inspector rows from the game; does nothing outside debug mode.
    void UpdateSSS();
    // Grows the table to row + 1 rows when needed and writes the key and value into that row.
    void SetInspectorRow(int row, const QString& key, const QString& value);
    // One refresh tick.
    void Timer1Timer();

    // Row count and cell text of the inspector table (for the main window and tests).
    int inspectorRows() const;
    QString inspectorText(int row, int col) const;

    QTableView* stat1() const { return stat1_; }
    QTimer* timer1() const { return timer1_; }

protected:
    void changeEvent(QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void retranslate();
    void FormClose();

    const pipkorn::Game& game_;
    QStandardItemModel* model_;
    QTableView* stat1_;
    QSplitter* splitter1_;
    QPlainTextEdit* memo1_;
    QTimer* timer1_;
    int stat1Height_;
    bool placed_ = false;
};

}  // namespace pipkorn::ui
