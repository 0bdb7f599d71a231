// The polling that every modal answerer in the UI tests rests on.
#pragma once

#include <QApplication>
#include <QList>
#include <QPointer>
#include <QTimer>
#include <functional>

// While alive, looks every 10 ms at the active modal window and hands each visible window of
// type T to `answer` once. A modal loop gives the test no other way in.
template <class T>
class ModalWatch {
public:
    explicit ModalWatch(std::function<void(T*)> answer) : answer_(std::move(answer)) {
        timer_.setInterval(10);
        QObject::connect(&timer_, &QTimer::timeout, &timer_, [this] { poll(); });
        timer_.start();
    }
    // The window is still open after its answer: hand it over again.
    void again(T* window) { answered_.removeAll(window); }

private:
    void poll() {
        T* window = qobject_cast<T*>(QApplication::activeModalWidget());
        if (!window || !window->isVisible()) return;
        for (const QPointer<T>& done : answered_)
            if (done == window) return;
        answered_.append(window);
        answer_(window);
    }

    std::function<void(T*)> answer_;
    QList<QPointer<T>> answered_;
    QTimer timer_;
};
