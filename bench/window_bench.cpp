// Window figures: start-up to the first frame, automatic play in the real main window, peak memory.
// Each comes with its floor measured in the same run (Qt windows started the same way).
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDir>
#include <QTableView>
#include <QTemporaryDir>

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <string>
#include <vector>

#include "core/null_shell.h"
#include "ui/main_window.h"

using namespace pipkorn::ui;

extern char** environ;

namespace {

std::string probePath;  // window_probe beside this program
QTemporaryDir* scratch = nullptr;

long long monotonicNs() {
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return static_cast<long long>(t.tv_sec) * 1000000000LL + t.tv_nsec;
}

// Runs the probe and returns the number it prints, or -1; `started` gets the clock at the spawn.
long long runProbe(const std::string& what, const std::string& kind, long long* started = nullptr) {
    int out[2];
    if (pipe(out) != 0) return -1;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, out[0]);
    const std::string ini = scratch->filePath(QString::fromStdString(kind + ".INI")).toStdString();
    std::vector<std::string> args = {probePath, what, kind, ini};
    std::vector<char*> argv;
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    pid_t pid = 0;
    const long long t0 = monotonicNs();
    const int rc = posix_spawn(&pid, probePath.c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    close(out[1]);
    if (rc != 0) {
        close(out[0]);
        return -1;
    }
    std::string text;
    char buf[256];
    for (ssize_t n; (n = read(out[0], buf, sizeof buf)) > 0;) text.append(buf, static_cast<size_t>(n));
    close(out[0]);
    int status = 0;
    waitpid(pid, &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0 || text.empty()) return -1;
    if (started) *started = t0;
    return std::stoll(text);
}

double median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : (v[v.size() / 2] + v[(v.size() - 1) / 2]) / 2;
}

// Spawn to first painted frame of the game's start-up and of two floors, started alternately so
// that all meet the same load: an empty window, and a small main window with a menu, a label, a
// 9 x 3 table of digits and a button (fonts, text and a grid, as the game's first frame needs).
// Medians, as a busy machine gives long outliers.
void BM_StartupToFirstFrame(benchmark::State& state) {
    const char* const kinds[] = {"empty", "text", "main"};
    for (const char* kind : kinds) runProbe("startup", kind);  // settings file, caches
    std::vector<double> ms[3];
    for (auto _ : state) {
        double sum = 0;
        for (int k = 0; k < 3; ++k) {
            long long t0 = 0;
            const long long painted = runProbe("startup", kinds[k], &t0);
            if (painted < 0) {
                state.SkipWithError("the probe failed");
                return;
            }
            ms[k].push_back(static_cast<double>(painted - t0) * 1e-6);
            sum += ms[k].back();
        }
        state.SetIterationTime(sum * 1e-3);
    }
    const double empty = median(ms[0]), text = median(ms[1]), main = median(ms[2]);
    state.counters["empty_median_ms"] = empty;
    state.counters["text_median_ms"] = text;
    state.counters["main_median_ms"] = main;
    state.counters["ratio"] = main / empty;
    state.counters["text_ratio"] = main / text;
}
BENCHMARK(BM_StartupToFirstFrame)->UseManualTime()->Iterations(21)->Unit(benchmark::kMillisecond);

// Peak resident memory of the probe process, in MiB, the largest of a few runs.
void BM_PeakRss(benchmark::State& state, const char* kind) {
    long long peak = 0;
    for (auto _ : state) {
        const long long kib = runProbe("rss", kind);
        if (kib < 0) {
            state.SkipWithError("the probe failed");
            return;
        }
        peak = std::max(peak, kib);
    }
    state.counters["peak_rss_MiB"] = static_cast<double>(peak) / 1024.0;
}
BENCHMARK_CAPTURE(BM_PeakRss, empty_window_floor, "empty")->Iterations(3)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_PeakRss, after_auto_to_limit, "auto")->Iterations(3)->Unit(benchmark::kMillisecond);

// Counts the paint events of one widget.
class PaintCounter : public QObject {
public:
    explicit PaintCounter(QWidget* w) { w->installEventFilter(this); }
    int paints = 0;

protected:
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == QEvent::Paint) ++paints;
        return false;
    }
};

// Passes of automatic play, counted on the core alone with the same settings.
int corePasses() {
    struct Counting : pipkorn::NullShell {
        int passes = 0;
        void processEvents() override { ++passes; }
    } shell;
    pipkorn::Game game(shell);
    game.ApplySettings({9, 27, 0, 0, 0, 0});
    game.InitGame();
    game.MGameAutoClick();
    return shell.passes;
}

// A whole default game played automatically in the real main window, flashing off.
void BM_AutoPlayDefaultGameInWindow(benchmark::State& state) {
    TForm1 form(scratch->filePath(QStringLiteral("window.INI")));
    form.show();
    QApplication::processEvents();
    auto* grid = form.findChild<QTableView*>(QStringLiteral("Grid1"));
    if (!grid) {
        state.SkipWithError("no Grid1");
        return;
    }
    PaintCounter counter(grid->viewport());
    form.game().ApplySettings({9, 27, 0, 0, 0, 0});
    const int passes = corePasses();
    int paints = 0;
    for (auto _ : state) {
        state.PauseTiming();
        if (form.game().state().fplaying) form.game().StopPlaying();
        form.MGameNewClick();
        QApplication::processEvents();
        counter.paints = 0;
        state.ResumeTiming();
        form.MGameAutoClick();
        state.PauseTiming();
        paints += counter.paints;
        state.ResumeTiming();
    }
    state.counters["passes"] = passes;
    state.counters["board_paints_per_pass"] =
        static_cast<double>(paints) / static_cast<double>(state.iterations()) / passes;
}
BENCHMARK(BM_AutoPlayDefaultGameInWindow)->Unit(benchmark::kMillisecond)->MinTime(2.0);

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    pipkorn::ui::setUpApplication(app);
    probePath = QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("window_probe")).toStdString();
    QTemporaryDir dir;
    scratch = &dir;
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
