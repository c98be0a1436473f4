// SPDX-FileCopyrightText: 2026 the Zenvara developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/StartupTrace.h"

#include <QCoreApplication>
#include <QEvent>
#include <QWindow>
#include <chrono>
#include <cstdio>
#include <ctime>

namespace zenvara {

namespace {

long long nowMicroseconds() {
    using namespace std::chrono;
    return duration_cast<microseconds>(system_clock::now().time_since_epoch()).count();
}

// The CPU time of the calling thread: on a busy machine the wall clock also
// counts the time other processes had the processor.
long long threadCpuMicroseconds() {
    timespec cpu{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &cpu);
    return cpu.tv_sec * 1000000LL + cpu.tv_nsec / 1000;
}

// Catches the first expose of a window that is really on screen and delivers
// it itself, so that it sees both ends of the paint the expose causes.
class FirstFrameProbe : public QObject {
public:
    explicit FirstFrameProbe(long long appAt) : appAt_(appAt) {}

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::Expose || !watched->isWindowType() ||
            !static_cast<QWindow*>(watched)->isExposed())
            return false;
        QCoreApplication::instance()->removeEventFilter(this);
        const long long exposed = nowMicroseconds();
        const long long cpuBefore = threadCpuMicroseconds(); // all the GUI thread did since exec
        watched->event(event);
        const long long paintCpu = threadCpuMicroseconds() - cpuBefore;
        const long long painted = nowMicroseconds();
        std::fprintf(stderr,
                     "zenvara-startup app=%lld exposed=%lld painted=%lld paint=%lld paint_cpu=%lld "
                     "gui_cpu_to_exposed=%lld\n",
                     appAt_, exposed, painted, painted - exposed, paintCpu, cpuBefore);
        std::fflush(stderr);
        deleteLater();
        return true;
    }

private:
    const long long appAt_;
};

} // namespace

void traceStartupIfAsked() {
    if (qEnvironmentVariableIsEmpty("ZENVARA_TRACE_STARTUP"))
        return;
    QCoreApplication::instance()->installEventFilter(new FirstFrameProbe(nowMicroseconds()));
}

} // namespace zenvara
