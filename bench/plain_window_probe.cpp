// The plain floor of the start-up figures: a program of its own that links Qt Widgets and nothing
// else of ours, loads no translation and sets no font, and shows a main window with a menu bar of
// three menus, a label, a 9 x 3 table of digits and a push button, at the game's size.
//
//   plain_window_probe   prints the monotonic clock and the process's CPU time (ns) at the first frame
#include <QApplication>
#include <QLabel>
#include <QMainWindow>
#include <QMenuBar>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include <cstdio>

#include "bench/first_paint.h"

int main(int argc, char* argv[]) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QMainWindow window;
    window.menuBar()->addMenu(QStringLiteral("Файл"))->addAction(QStringLiteral("Выход"));
    window.menuBar()->addMenu(QStringLiteral("Игра"))->addAction(QStringLiteral("Новая"));
    window.menuBar()->addMenu(QStringLiteral("Справка"))->addAction(QStringLiteral("О программе"));
    auto* central = new QWidget(&window);
    auto* layout = new QVBoxLayout(central);
    layout->addWidget(new QLabel(QStringLiteral("Начнём?"), central));
    auto* table = new QTableWidget(3, 9, central);
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 9; ++c) table->setItem(r, c, new QTableWidgetItem(QString::number((r * 9 + c) % 9 + 1)));
    layout->addWidget(table);
    layout->addWidget(new QPushButton(QStringLiteral("Начнём!"), central));
    window.setCentralWidget(central);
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
