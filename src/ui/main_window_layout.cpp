// TForm1's layout: the window's place on screen (centred, or beside the debug window in debug
// mode) and where each control goes when the window is resized or the top-ten panel moves.
#include "ui/main_window.h"

#include <QScreen>
#include <QTableView>
#include <QTimer>

#include "ui/board_view.h"
#include "ui/theme.h"
#include "ui/widgets/art_label.h"
#include "ui/widgets/bevel.h"
#include "ui/widgets/color_button.h"
#include "ui/window_place.h"

namespace pipkorn::ui {

void TForm1::resizeEvent(QResizeEvent* event) {
    QMainWindow::resizeEvent(event);
    FormResize();
}

void TForm1::showEvent(QShowEvent* event) {
    if (!shownBefore_ && !game_->state().fTest) centreOnScreen(*this);
    shownBefore_ = true;
    QMainWindow::showEvent(event);
    FormResize();
}

void TForm1::placeDebugWindow() {
    const QScreen* screen = this->screen();
    if (!screen || placingDebug_) return;
    const int debugWidth = debugWindow_ ? debugWindow_->frameGeometry().width() : 0;
    const QRect target(0, 0, screen->virtualGeometry().width() - debugWidth, screen->geometry().height());
    if (frameGeometry() == target) return;
    // Moving the window from inside its own resize would re-enter; do it once the event is done.
    placingDebug_ = true;
    QTimer::singleShot(0, this, [this, target] {
        const QSize frameExtra = frameGeometry().size() - size();
        move(target.topLeft());
        resize(target.size() - frameExtra);
        placingDebug_ = false;
    });
}

void TForm1::FormResize() {
    const int W = Wallpaper1->width() + kFrameWidth;
    const int H = Wallpaper1->height() + kFrameHeight;
    const bool debug = game_->state().fTest;
    if (debug) placeDebugWindow();

    // The etched lines run the window's width.
    ClrBevel1->resize(Wallpaper1->width() - 2, ClrBevel1->height());
    ClrBevel2->resize(Wallpaper1->width() - 2, ClrBevel2->height());

    const int x = W - ButtonNew->width() - 20;
    for (QWidget* w : {static_cast<QWidget*>(ButtonNew), static_cast<QWidget*>(ButtonUndo),
                       static_cast<QWidget*>(ButtonNext), PanelStat})
        w->move(x, w->y());
    PanelGame->resize(x - 30, H - PanelGame->y() - 58);
    Grid1->setGeometry(2, 2, PanelGame->width() - 4, PanelGame->height() - 4);
    PanelStat->move(PanelStat->x(), PanelGame->y() + PanelGame->height() - PanelStat->height());
    placeCloseButton(game_->state().fScores);
    fitStatus();
    if (debug) {
        const int top = ButtonNext->y() + ButtonNext->height() + 20;
        UndoArray->setGeometry(PanelStat->x(), top, PanelStat->width(), H - top - 60);
        UndoArray->raise();
    }
}

void TForm1::fitStatus() {
    constexpr int kSmallestPx = 11;
    const int room = Wallpaper1->width() - LabelStat->x() - 4;
    int px = LabelStat->font().pixelSize();
    if (px != kStatusPx) {
        px = kStatusPx;
        LabelStat->setFont(theme::pixelFont({theme::kSans}, px, true));
    }
    while (LabelStat->width() > room && px > kSmallestPx)
        LabelStat->setFont(theme::pixelFont({theme::kSans}, --px, true));
}

void TForm1::placeCloseButton(bool open) {
    const int W = Wallpaper1->width() + kFrameWidth;
    ButtonCloseWin->move(open ? W - ButtonCloseWin->width() - 20 : W + 20, ButtonCloseWin->y());
    // Out of sight it takes no Tab.
    ButtonCloseWin->setFocusPolicy(open ? Qt::TabFocus : Qt::NoFocus);
}

}  // namespace pipkorn::ui
