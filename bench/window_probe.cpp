// A process the window benchmarks start: an empty window or the game's start-up, measured from inside.
//
//   window_probe startup empty|main <ini>   prints the monotonic clock (ns) once the first frame is painted
//   window_probe rss empty|auto <ini>       prints the peak resident memory (KiB) once painted, or after
//                                           automatic play of the default game to the 1000-cell limit
#include <QApplication>
#include <QTimer>
#include <QWidget>

#include <cstdio>
#include <cstring>
#include <ctime>
#include <fstream>
#include <memory>
#include <string>

#include "ui/debug_inspector.h"
#include "ui/help_window.h"
#include "ui/main_window.h"
#include "ui/readme_viewer.h"
#include "ui/settings_dialog.h"
#include "ui/winner_form.h"

namespace {

long long monotonicNs() {
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return static_cast<long long>(t.tv_sec) * 1000000000LL + t.tv_nsec;
}

long peakRssKiB() {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("VmHWM:", 0) == 0) return std::stol(line.substr(6));
    return -1;
}

// Calls `done` once, right after the first paint of `window` has finished.
class FirstPaint : public QObject {
public:
    FirstPaint(QWidget* window, std::function<void()> done) : done_(std::move(done)) {
        window->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint && !seen_) {
            seen_ = true;
            // Queued: runs once this paint and the flush of its frame are over.
            QTimer::singleShot(0, this, [this] { done_(); });
        }
        return false;
    }

private:
    std::function<void()> done_;
    bool seen_ = false;
};

// The game's own start-up: the six windows in their order, the main one shown.
struct GameWindows {
    explicit GameWindows(const QString& ini)
        : form1(ini), formAbout(&form1), formWin(&form1), formSettings(&form1), formTest(form1.game()),
          form6(&form1) {
        formAbout.setReadmeViewer(&form6);
        form1.setHelpWindow(&formAbout);
        form1.setWinnerForm(&formWin);
        form1.setSettingsForm(&formSettings);
        form1.setDebugWindow(&formTest);
        for (QWidget* w : std::initializer_list<QWidget*>{&formAbout, &formWin, &formSettings, &formTest, &form6})
            w->setAttribute(Qt::WA_QuitOnClose, false);
        form1.setTestMode(false);
    }
    TForm1 form1;
    TFormAbout formAbout;
    TFormWin formWin;
    TFormSettings formSettings;
    TFormTest formTest;
    TForm6 form6;
};

}  // namespace

int main(int argc, char* argv[]) {
    if (argc < 4) {
        std::fprintf(stderr, "usage: %s startup|rss empty|main|auto <ini>\n", argv[0]);
        return 2;
    }
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    const std::string what = argv[1];
    const std::string kind = argv[2];
    const QString ini = QString::fromLocal8Bit(argv[3]);

    QApplication app(argc, argv);
    std::unique_ptr<QWidget> empty;
    std::unique_ptr<GameWindows> windows;
    QWidget* shown = nullptr;
    if (kind == "empty") {
        empty = std::make_unique<QWidget>();
        empty->resize(640, 480);
        shown = empty.get();
    } else {
        pipkorn::ui::setUpApplication(app);
        windows = std::make_unique<GameWindows>(ini);
        shown = &windows->form1;
    }

    FirstPaint probe(shown, [&] {
        if (what == "startup") {
            std::printf("%lld\n", monotonicNs());
        } else {
            if (kind == "auto") {
                TForm1& form = windows->form1;
                form.game().ApplySettings(9, 27, 0, 0, 0, 0);
                form.MGameNewClick();
                form.MGameAutoClick();
                QApplication::processEvents();
                if (form.game().state().CntAll + form.game().state().CntDig <= pipkorn::maxklet)
                    std::fprintf(stderr, "automatic play stopped short of the limit\n");
            }
            std::printf("%ld\n", peakRssKiB());
        }
        std::fflush(stdout);
        QApplication::exit(0);
    });
    shown->show();
    return QApplication::exec();
}
