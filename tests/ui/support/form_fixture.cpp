// The main window as the UI tests build and drive it.
#include "support/form_fixture.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QCoreApplication>
#include <QTableView>
#include <QTest>

#include "core/board.h"
#include "common/game_access.h"

using namespace pipkorn::ui;

// Builds the main window for a test and drives it as a player would, by clicks on its buttons and
// board cells. createForm comes first, since the other FormFixture methods work on the window it
// leaves in form_. runSteps stands in for the step timer, so timed play ends without waiting.
void setUpTestApplication() { pipkorn::ui::setUpApplication(*static_cast<QApplication*>(QApplication::instance())); }

void leaveLastPair(pipkorn::Game& game) {
    pipkorn::Board& board = pipkorn::GameAccess::board(game);
    for (int r = 0; r <= game.state().LastY; ++r)
        for (int c = 0; c < board.colCount(); ++c)
            if (pipkorn::isLiveText(board.text(c, r))) board.setText(c, r, "0");
    board.setText(0, 0, "5");
    board.setText(1, 0, "5");
    pipkorn::GameAccess::state(game).CntDig = 2;
}

TForm1& FormFixture::createForm(const QString& executable) {
    form_ = std::make_unique<TForm1>(executable);
    return *form_;
}

void FormFixture::showForm() {
    form_->show();
    QVERIFY(QTest::qWaitForWindowExposed(form_.get()));
}

QTableView* FormFixture::grid() { return child<QTableView>("Grid1"); }

void FormFixture::press(int col, int row, Qt::MouseButton button) {
    // visualRect gives viewport coordinates, so the click goes to the viewport; the model takes
    // the row first.
    QTableView* g = grid();
    QTest::mouseClick(g->viewport(), button, {}, g->visualRect(g->model()->index(row, col)).center());
}

QString FormFixture::label(const char* name) { return child<QLabel>(name)->text(); }

void FormFixture::newGame() { child<QPushButton>("ButtonNew")->click(); }

void FormFixture::runSteps(int at, const std::function<void()>& command) {
    auto* timer = child<QTimer>("TimerStep");
    for (int step = 0;; ++step) {
        // What an event loop does between two timer shots: the widgets let go of (a top-ten line)
        // go too.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
        // Runs before the timer check, so a command at step 0 can start an idle timer; if the
        // steps end before `at`, it never arrives.
        if (step == at && command) command();
        if (!timer->isActive()) return;
        // Stopped first, so the loop goes on only if the step starts the timer again.
        timer->stop();
        form_->TimerStepTimer();
    }
}
