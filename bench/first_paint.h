// What the start-up probes share: the clocks they print and the watcher of a window's first paint.
#pragma once

#include <QApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>

#include <ctime>
#include <functional>
#include <utility>

namespace pipkorn::bench {

inline long long clockNs(clockid_t clock) {
    timespec t{};
    clock_gettime(clock, &t);
    return static_cast<long long>(t.tv_sec) * 1000000000LL + t.tv_nsec;
}

// The wall clock shared with the parent, and this process's CPU time (user and system, every
// thread, counted from the exec that started it, the dynamic loader included).
inline long long monotonicNs() { return clockNs(CLOCK_MONOTONIC); }
inline long long processCpuNs() { return clockNs(CLOCK_PROCESS_CPUTIME_ID); }

// Calls `done` once, right after the first paint of `window` has finished. It watches the whole
// application and is installed after the window is shown, so it comes before any other watcher:
// the game builds its hidden windows right after that paint, and the clock stops before them.
class FirstPaint : public QObject {
public:
    FirstPaint(QWidget* window, std::function<void()> done) : window_(window), done_(std::move(done)) {
        qApp->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == window_ && event->type() == QEvent::Paint && !seen_) {
            seen_ = true;
            // Queued: runs once this paint and the flush of its frame are over.
            QTimer::singleShot(0, this, [this] { done_(); });
        }
        return false;
    }

private:
    QWidget* window_;
    std::function<void()> done_;
    bool seen_ = false;
};

}  // namespace pipkorn::bench
