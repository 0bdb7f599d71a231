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
#include <memory>
#include <cstdio>
#include <cstring>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "bench/first_paint.h"
#include "bench/history_fixture.h"
#include "core/null_shell.h"
#include "ui/main_window.h"
#include "storage/history_file.h"
#include "ui/results_window.h"
#include "tests/common/game_access.h"

using namespace pipkorn::ui;

extern char** environ;

namespace {

std::string probePath;       // window_probe beside this program
std::string plainProbePath;  // plain_window_probe, the floor that links Qt Widgets alone
QTemporaryDir* scratch = nullptr;

// What a start-up probe reports at its first frame: the monotonic clock, and its own CPU time.
struct Probed {
    long long value = -1;  // the first number printed: the clock at the first frame, or the peak memory
    long long cpuNs = -1;
};

// Runs a probe with the given arguments and returns the numbers it prints (-1 when it failed);
// `started` gets the clock at the spawn. `locale`, when given, is the probe's LC_ALL.
Probed runProgram(const std::string& program, std::vector<std::string> args, long long* started = nullptr,
                  const std::string& locale = {}) {
    std::vector<std::string> env;
    for (char** e = environ; *e; ++e)
        if (locale.empty() || (std::strncmp(*e, "LC_ALL=", 7) != 0 && std::strncmp(*e, "LANGUAGE=", 9) != 0))
            env.emplace_back(*e);
    if (!locale.empty()) env.push_back("LC_ALL=" + locale);
    std::vector<char*> envp;
    for (auto& e : env) envp.push_back(e.data());
    envp.push_back(nullptr);
    int out[2];
    if (pipe(out) != 0) return {};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, out[0]);
    args.insert(args.begin(), program);
    std::vector<char*> argv;
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    pid_t pid = 0;
    const long long t0 = pipkorn::bench::monotonicNs();
    const int rc = posix_spawn(&pid, program.c_str(), &actions, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    close(out[1]);
    if (rc != 0) {
        close(out[0]);
        return {};
    }
    std::string text;
    char buf[256];
    for (ssize_t n; (n = read(out[0], buf, sizeof buf)) > 0;) text.append(buf, static_cast<size_t>(n));
    close(out[0]);
    int status = 0;
    waitpid(pid, &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0 || text.empty()) return {};
    if (started) *started = t0;
    Probed p;
    if (std::sscanf(text.c_str(), "%lld %lld", &p.value, &p.cpuNs) < 1) return {};
    return p;
}

// window_probe with its settings file in the scratch folder.
Probed runProbe(const std::string& what, const std::string& kind, long long* started = nullptr,
                const std::string& locale = {}) {
    const std::string ini = scratch->filePath(QString::fromStdString(kind + ".INI")).toStdString();
    return runProgram(probePath, {what, kind, ini}, started, locale);
}

double median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : (v[v.size() / 2] + v[(v.size() - 1) / 2]) / 2;
}

// The medians of each start-up's wall and CPU time to its first frame, in ms.
struct StartupMedians {
    std::vector<double> ms, cpu;
};

// Starts each of `count` start-ups once a benchmark iteration, in turn, so that all meet the same
// load (once before, for the settings file and the caches); false when a probe failed.
bool alternateStartups(benchmark::State& state, int count, const std::function<Probed(int, long long*)>& start,
                       StartupMedians& medians) {
    for (int k = 0; k < count; ++k) start(k, nullptr);
    std::vector<std::vector<double>> ms(count), cpu(count);
    for (auto _ : state) {
        double sum = 0;
        for (int k = 0; k < count; ++k) {
            long long t0 = 0;
            const Probed p = start(k, &t0);
            if (p.value < 0 || p.cpuNs < 0) {
                state.SkipWithError("the probe failed");
                return false;
            }
            ms[k].push_back(static_cast<double>(p.value - t0) * 1e-6);
            cpu[k].push_back(static_cast<double>(p.cpuNs) * 1e-6);
            sum += ms[k].back();
        }
        state.SetIterationTime(sum * 1e-3);
    }
    for (int k = 0; k < count; ++k) {
        medians.ms.push_back(median(ms[k]));
        medians.cpu.push_back(median(cpu[k]));
    }
    return true;
}

// Spawn to first painted frame of the game's start-up and of three floors, started alternately:
// an empty window and a small text window (a main window with a menu, a label, a 9 x 3 table of
// digits and a button), both from window_probe, which links all of the game; and the plain floor,
// the same kind of window in a program that links Qt Widgets alone and loads no translation. Wall
// time from the spawn, and the CPU time the probe spent up to that frame, the steadier figure on a
// shared machine. Medians, as a busy machine gives long outliers.
void BM_StartupToFirstFrame(benchmark::State& state) {
    static const char* const kinds[] = {"empty", "text", "main", "plain"};
    StartupMedians m;
    const bool ran = alternateStartups(state, 4, [](int k, long long* t0) {
        return k == 3 ? runProgram(plainProbePath, {}, t0) : runProbe("startup", kinds[k], t0);
    }, m);
    if (!ran) return;
    for (int k = 0; k < 4; ++k) {
        state.counters[std::string(kinds[k]) + "_median_ms"] = m.ms[k];
        state.counters[std::string(kinds[k]) + "_cpu_ms"] = m.cpu[k];
    }
    state.counters["ratio"] = m.ms[2] / m.ms[0];
    state.counters["text_ratio"] = m.ms[2] / m.ms[1];
    state.counters["plain_ratio"] = m.ms[2] / m.ms[3];
    state.counters["plain_cpu_ratio"] = m.cpu[2] / m.cpu[3];
}
BENCHMARK(BM_StartupToFirstFrame)->UseManualTime()->Iterations(21)->Unit(benchmark::kMillisecond);

// The game's start-up to its first frame in Russian, the sources' own texts, against English, the
// catalogue loaded and every text looked up in it. The difference is what the catalogue costs.
void BM_StartupLanguage(benchmark::State& state) {
    static const char* const locales[] = {"ru_RU.UTF-8", "en_US.UTF-8"};
    StartupMedians m;
    const bool ran = alternateStartups(state, 2, [](int k, long long* t0) {
        return runProbe("startup", "main", t0, locales[k]);
    }, m);
    if (!ran) return;
    state.counters["ru_median_ms"] = m.ms[0];
    state.counters["en_median_ms"] = m.ms[1];
    state.counters["ru_cpu_ms"] = m.cpu[0];
    state.counters["en_cpu_ms"] = m.cpu[1];
    state.counters["en_minus_ru_cpu_ms"] = m.cpu[1] - m.cpu[0];
}
BENCHMARK(BM_StartupLanguage)->UseManualTime()->Iterations(21)->Unit(benchmark::kMillisecond);

// Peak resident memory of the probe process, in MiB, the largest of a few runs.
void BM_PeakRss(benchmark::State& state, const char* kind) {
    long long peak = 0;
    for (auto _ : state) {
        const long long kib = runProbe("rss", kind).value;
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

// Runs the window's events while automatic play goes on, one step a timer shot.
void untilTheMachineEnds(TForm1& form) {
    while (form.game().busy()) QApplication::processEvents(QEventLoop::WaitForMoreEvents);
}

// Passes of automatic play, counted on the core alone with the same settings.
int corePasses() {
    struct Counting : pipkorn::NullShell {
        int passes = 0;
        void schedule(int ms) override {
            if (ms == 0) ++passes;
            NullShell::schedule(ms);
        }
    } shell;
    pipkorn::Game game(shell);
    game.ApplySettings({9, 27, 0, 0, 0, 0});
    game.InitGame();
    game.MGameAutoClick();
    shell.settle(game);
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
    pipkorn::GameAccess::game(form).ApplySettings({9, 27, 0, 0, 0, 0});
    const int passes = corePasses();
    int paints = 0;
    for (auto _ : state) {
        state.PauseTiming();
        if (form.game().state().fplaying) pipkorn::GameAccess::stopPlaying(pipkorn::GameAccess::game(form));
        form.MGameNewClick();
        QApplication::processEvents();
        counter.paints = 0;
        state.ResumeTiming();
        form.MGameAutoClick();
        untilTheMachineEnds(form);
        state.PauseTiming();
        paints += counter.paints;
        state.ResumeTiming();
    }
    state.counters["passes"] = passes;
    state.counters["board_paints_per_pass"] =
        static_cast<double>(paints) / static_cast<double>(state.iterations()) / passes;
}
BENCHMARK(BM_AutoPlayDefaultGameInWindow)->Unit(benchmark::kMillisecond)->MinTime(2.0);

// The history file as the game's files read it, its reading timed apart: it is the storage's, the
// rest is the window's.
class TimedHistory : public pipkorn::NoFiles {
public:
    TimedHistory(std::string path, std::vector<double>& cpu) : path_(std::move(path)), cpu_(cpu) {}
    pipkorn::HistoryRead readHistory() override {
        const long long r0 = pipkorn::bench::processCpuNs();
        pipkorn::HistoryRead read = pipkorn::ReadHistory(path_);
        cpu_.push_back(static_cast<double>(pipkorn::bench::processCpuNs() - r0) * 1e-6);
        return read;
    }

private:
    std::string path_;
    std::vector<double>& cpu_;
};

// "Мои результаты" opened on a history file of 100,000 games with a year of daily puzzles: from
// the window's construction through reading the file and summing it up to its first painted frame.
void BM_ResultsWindowToFirstFrame(benchmark::State& state) {
    const pipkorn::CalendarDate today{2026, 12, 18};
    const std::string path = scratch->filePath(QStringLiteral("history.csv")).toStdString();
    {
        std::string bytes = std::string(pipkorn::kHistoryHeader) + '\n';
        for (const pipkorn::GameRecord& r : pipkorn::bench::LongHistory(today)) bytes += pipkorn::HistoryLine(r) + '\n';
        std::FILE* f = std::fopen(path.c_str(), "wb");
        if (!f || std::fwrite(bytes.data(), 1, bytes.size(), f) != bytes.size() || std::fclose(f) != 0) {
            state.SkipWithError("cannot write the history file");
            return;
        }
        state.counters["file_MiB"] = static_cast<double>(bytes.size()) / (1 << 20);
    }
    // The first opening pays for what Qt loads once (the tab widget's and the tables' style, the
    // fonts' glyphs); it is kept apart from the median of the later ones.
    double first = -1;
    std::vector<double> cpu, readCpu;
    // As in the game: the main window is up and painted before the player opens this one.
    TForm1 form(scratch->filePath(QStringLiteral("results.INI")));
    {
        bool shown = false;
        form.show();
        pipkorn::bench::FirstPaint watch(&form, [&] { shown = true; });
        while (!shown) QApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
    TimedHistory files(path, readCpu);
    for (auto _ : state) {
        const long long t0 = pipkorn::bench::monotonicNs();
        const long long c0 = pipkorn::bench::processCpuNs();
        auto window = std::make_unique<TFormResults>();
        window->setFiles(&files);
        window->setToday([&] { return today; });
        bool painted = false;
        window->show();
        pipkorn::bench::FirstPaint watch(window.get(), [&] { painted = true; });
        while (!painted) QApplication::processEvents(QEventLoop::WaitForMoreEvents);
        const double seconds = static_cast<double>(pipkorn::bench::monotonicNs() - t0) * 1e-9;
        state.SetIterationTime(seconds);
        cpu.push_back(static_cast<double>(pipkorn::bench::processCpuNs() - c0) * 1e-6);
        if (first < 0) first = seconds * 1e3;
        if (window->results().all.played != pipkorn::bench::kHistoryGames) {
            state.SkipWithError("the window did not read every record");
            return;
        }
        window.reset();
        QApplication::processEvents();
    }
    state.counters["first_ms"] = first;
    state.counters["cpu_median_ms"] = median(cpu);
    state.counters["read_cpu_median_ms"] = median(readCpu);
}
BENCHMARK(BM_ResultsWindowToFirstFrame)->UseManualTime()->Iterations(15)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    pipkorn::ui::setUpApplication(app);
    const QDir here(QCoreApplication::applicationDirPath());
    probePath = here.filePath(QStringLiteral("window_probe")).toStdString();
    plainProbePath = here.filePath(QStringLiteral("plain_window_probe")).toStdString();
    QTemporaryDir dir;
    scratch = &dir;
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
