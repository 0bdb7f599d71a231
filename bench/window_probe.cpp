// A process the window benchmarks start: an empty window, a small text window or the game's
// start-up, measured from inside.
//
//   window_probe startup empty|text|main <ini>
//                                           prints the monotonic clock and the process's CPU time (ns)
//                                           once the first frame is painted
//   window_probe rss empty|auto <ini>       prints the peak resident memory (KiB) once painted, or after
//                                           automatic play of the default game to the 1000-cell limit
#include <QApplication>
#include <QFile>
#include <QMainWindow>
#include <QMenuBar>
#include <QWidget>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "app/startup.h"
#include "bench/first_paint.h"
#include "bench/floor_window.h"
#include "tests/common/game_access.h"

using namespace pipkorn::ui;
using pipkorn::bench::FirstPaint;

namespace {

long peakRssKiB() {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("VmHWM:", 0) == 0) return std::stol(line.substr(6));
    return -1;
}

// The second floor: the least a window showing a digit grid with text must load, a main window
// with a menu bar, a label, a 9 x 3 table of digits and a push button, at the game's size.
std::unique_ptr<QWidget> textWindow() {
    auto window = std::make_unique<QMainWindow>();
    window->menuBar()->addMenu(QStringLiteral("Файл"))->addAction(QStringLiteral("Выход"));
    fillFloorWindow(*window);
    window->resize(463, 461);
    return window;
}

}  // namespace

int main(int argc, char* argv[]) {
    if (argc < 4) {
        std::fprintf(stderr, "usage: %s startup|rss empty|text|main|auto <ini>\n", argv[0]);
        return 2;
    }
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    const std::string what = argv[1];
    const std::string kind = argv[2];
    const QString ini = QString::fromLocal8Bit(argv[3]);

    QApplication app(argc, argv);
    std::unique_ptr<QWidget> floor;
    std::unique_ptr<pipkorn::app::Windows> windows;
    QWidget* shown = nullptr;
    if (kind == "empty") {
        floor = std::make_unique<QWidget>();
        floor->resize(640, 480);
        shown = floor.get();
    } else if (kind == "text") {
        floor = textWindow();
        shown = floor.get();
    } else {
        // As main() starts the game, with the program's path beside the given settings file.
        pipkorn::ui::setUpApplication(app, pipkorn::ui::SetUp::FirstFrame);
        std::filesystem::path exe(QFile::encodeName(ini).toStdString());
        windows = std::make_unique<pipkorn::app::Windows>(exe.replace_extension(), QStringList{QStringLiteral("pipkorn")});
        shown = &windows->form1;
    }

    if (windows) windows->show();
    else shown->show();
    FirstPaint probe(shown, [&] {
        if (what == "startup") {
            std::printf("%lld %lld\n", pipkorn::bench::monotonicNs(), pipkorn::bench::processCpuNs());
        } else {
            if (kind == "auto") {
                TForm1& form = windows->form1;
                pipkorn::GameAccess::game(form).ApplySettings({9, 27, 0, 0, 0, 0});
                form.MGameNewClick();
                form.MGameAutoClick();
                while (form.game().busy()) QApplication::processEvents(QEventLoop::WaitForMoreEvents);
                QApplication::processEvents();
                if (form.game().state().CntAll + form.game().state().CntDig <= pipkorn::maxklet)
                    std::fprintf(stderr, "automatic play stopped short of the limit\n");
            }
            std::printf("%ld\n", peakRssKiB());
        }
        std::fflush(stdout);
        QApplication::exit(0);
    });
    return QApplication::exec();
}
