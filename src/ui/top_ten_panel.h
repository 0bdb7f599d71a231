// The top-ten panel: ten outlined lines over the main window's background, shown and hidden
// with a short animation while the button "Продолжим !" slides in and out. It only draws: the
// game decides when it opens and closes and runs its animation one step at a time.
#pragma once

#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <functional>

class QShortcut;
class QWidget;

namespace pipkorn::ui {

class ArtLabel;

class TopTenPanel : public QObject {
    Q_OBJECT

public:
    // How far the close button slides in one step of either animation.
    static constexpr int StepPixels = 15;

    struct Hooks {
        // Hides or shows the board panel, the big buttons and the statistics panel.
        std::function<void(bool shown)> showGameArea;
        std::function<void(const QString&)> setStatus;
        // Puts ButtonCloseWin where the window's layout keeps it for an open or a closed panel.
        std::function<void(bool open)> placeCloseButton;
    };

    TopTenPanel(QWidget* background, QWidget* closeButton, Hooks hooks, QObject* parent = nullptr);

    // The steps the game asks for (Shell::openTopTen and the rest).
    void open(const QString& caption);
    void addPlace(int place, const QString& name);
    void opened();
    void removePlace();
    void close(const QString& caption);

    // The labels of the places on view, place 1 first.
    QList<ArtLabel*> labels() const;

    static QColor placeColor(int place);  // in the current skin
    static QString placeText(int place, const QString& name);

private:
    QWidget* background_;
    QWidget* closeButton_;
    Hooks hooks_;
    QList<QPointer<ArtLabel>> labels_;
    QShortcut* escape_;
};

}  // namespace pipkorn::ui
