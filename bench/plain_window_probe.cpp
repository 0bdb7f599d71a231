// The plain floor of the start-up figures: a program of its own that links Qt Widgets and nothing
// else of ours, loads no translation and sets no font, and shows a main window with a menu bar of
// three menus, a label, a 9 x 3 table of digits and a push button, at the game's size.
//
//   plain_window_probe   prints the monotonic clock and the process's CPU time (ns) at the first frame
#include <QApplication>
#include <QMainWindow>
#include <QMenuBar>

#include <cstdio>

#include "bench/first_paint.h"
#include "bench/floor_window.h"

int main(int argc, char* argv[]) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QMainWindow window;
    window.menuBar()->addMenu(QStringLiteral("Файл"))->addAction(QStringLiteral("Выход"));
    window.menuBar()->addMenu(QStringLiteral("Игра"))->addAction(QStringLiteral("Новая"));
    window.menuBar()->addMenu(QStringLiteral("Справка"))->addAction(QStringLiteral("О программе"));
    fillFloorWindow(window);
    // The game's window: its design size less the frame, plus the menu bar.
    window.resize(463 - 8, 461 - 46 + window.menuBar()->sizeHint().height());
    window.show();
    pipkorn::bench::FirstPaint probe(&window, [] {
        std::printf("%lld %lld\n", pipkorn::bench::monotonicNs(), pipkorn::bench::processCpuNs());
        std::fflush(stdout);
        QApplication::exit(0);
    });
    return QApplication::exec();
}
