#pragma once
// A 1 ms timer on the user-interface thread that records its longest wait between two ticks: how
// long the window went without serving its events while something ran.
#include <QElapsedTimer>
#include <QObject>
#include <QTimer>
#include <algorithm>

class UiTimerGap {
public:
    UiTimerGap()
    {
        clock_.start();
        tick_.setInterval(1);
        QObject::connect(&tick_, &QTimer::timeout, [this] {
            const qint64 now = clock_.elapsed();
            gap_ = std::max(gap_, now - last_);
            last_ = now;
        });
        tick_.start();
    }
    double LongestMs() const { return static_cast<double>(gap_); }

private:
    QElapsedTimer clock_;
    QTimer tick_;
    qint64 last_ = 0;
    qint64 gap_ = 0;
};
