// The top-ten panel: ten outlined lines over the main window's background, shown and hidden
// with a short animation while the button "Продолжим !" slides in and out.
#pragma once

#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <cstdint>
#include <functional>

#include "core/game_state.h"

class QWidget;

namespace pipkorn::ui {

class ArtLabel;

class TopTenPanel : public QObject {
    Q_OBJECT

public:
    // One step of either animation: ten steps make it long enough to be seen, short enough
    // not to hold the player up.
    static constexpr int StepMs = 30;
    static constexpr int StepPixels = 15;

    struct Hooks {
        // Hides or shows the board panel, the big buttons and the statistics panel.
        std::function<void(bool shown)> showGameArea;
        std::function<QString()> status;
        std::function<void(const QString&)> setStatus;
        // Puts ButtonCloseWin where the window's layout keeps it for the panel's state.
        std::function<void()> placeCloseButton;
    };

    TopTenPanel(pipkorn::GameState& state, QWidget* background, QWidget* closeButton, Hooks hooks,
                QObject* parent = nullptr);

    void ShowScores();
    void HideScores();
    // Closes the panel when it is shown. A game command must find the board back at once, so
    // a panel that is still opening or closing is closed on the spot.
    void CheckShowScores();

    bool isShown() const { return state_.fScores; }
    // True while the show or the hide animation waits on the window's events.
    bool isAnimating() const { return running_ != 0 && running_ == serial_; }
    // The labels of the places on view, place 1 first.
    QList<ArtLabel*> labels() const;

    static QColor placeColor(int place);  // in the current skin
    static QString placeText(int place, const std::string& name);

    // A wait of at least ms milliseconds that keeps handling the window's events.
    static void Pause(int ms);

private:
    void closeNow();

    pipkorn::GameState& state_;
    QWidget* background_;
    QWidget* closeButton_;
    Hooks hooks_;
    QList<QPointer<ArtLabel>> labels_;
    // Bumped by every change of the panel's state, so a waiting animation can tell it is over.
    std::uint64_t serial_ = 0;
    // The serial of the animation under way, 0 when none runs.
    std::uint64_t running_ = 0;
};

}  // namespace pipkorn::ui
