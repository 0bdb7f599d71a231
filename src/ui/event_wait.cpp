// The windows' one short wait that keeps the event loop running.
#include "ui/event_wait.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QTimer>
#include <algorithm>

namespace pipkorn::ui {

void waitWithEvents(int ms) {
    QEventLoop loop;
    QTimer::singleShot(std::max(1, ms), &loop, &QEventLoop::quit);
    loop.exec();
    QCoreApplication::processEvents();
}

}  // namespace pipkorn::ui
