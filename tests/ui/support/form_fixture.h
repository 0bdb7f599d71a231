// The main window as the UI tests build and drive it: controls found by name, board clicks,
// a new game, and a board left with one winning pair.
#pragma once

#include <QString>
#include <QtGlobal>
#include <functional>
#include <memory>

#include "common/game_access.h"
#include "support/file_bytes.h"
#include "ui/main_window.h"

class QTableView;

// Finds the control of that objectName under root; a missing one ends the test program, since
// every check after it would only crash.
template <class T>
T* child(const QObject* root, const char* name) {
    T* w = root->findChild<T*>(QString::fromLatin1(name));
    if (!w) qFatal("no control named %s", name);
    return w;
}

// The program's look and palette, as main() sets them up before any window.
void setUpTestApplication();

// Clears every live digit but two fives side by side at the top left: the next pair wins.
void leaveLastPair(pipkorn::Game& game);

// Holds the test's main window; a test class derives from it next to QObject.
class FormFixture {
protected:
    // The window of a program file at executable (its settings file lies beside it), not shown yet.
    pipkorn::ui::TForm1& createForm(const QString& executable);
    void showForm();
    // Created and shown, as the program opens it.
    void openForm(const QString& executable) {
        createForm(executable);
        showForm();
    }

    pipkorn::ui::TForm1& form() { return *form_; }
    pipkorn::Game& game() { return pipkorn::GameAccess::game(*form_); }
    pipkorn::GameState& state() { return pipkorn::GameAccess::state(game()); }
    template <class T>
    T* child(const char* name) {
        return ::child<T>(form_.get(), name);
    }
    QTableView* grid();
    QString label(const char* name);
    QString status() { return label("LabelStat"); }
    // A click on a board cell where the player's mouse would give it.
    void press(int col, int row, Qt::MouseButton button = Qt::LeftButton);
    // ButtonNew clicked, as the player starts a game.
    void newGame();
    // The game's steps (TimerStep) one after the other without waiting for their time, the
    // window's pending events handled before each, until the game asks for none: automatic
    // play, a shown solution, a blink, the top-ten panel's animation, a replay run to their end.
    // With a command: it arrives before step number `at` (0 the first), between two steps.
    void runSteps(int at = -1, const std::function<void()>& command = {});

    std::unique_ptr<pipkorn::ui::TForm1> form_;
};
