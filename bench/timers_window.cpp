// SPDX-FileCopyrightText: 2026 the Zenvara developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The floors for the rest: the credit labels' three colour timers (1000, 1250
// and 1500 ms) running in an empty Qt Widgets window of the board's size,
// doing nothing when they fire: the cost of waking up for them alone, which
// no painting of the game can go below. With --repaint each timer instead
// gives a box of a label's size the next of two colours and repaints it: the
// cheapest repaint Qt Widgets can make on a tick. Measured like
// measure_idle_cpu: CPU time and voluntary context switches over SECONDS
// seconds from START seconds on.
// Usage: timers_window [--repaint] [START [SECONDS]]   (default 10 30)
#include "RestUsage.h"

#include <QApplication>
#include <QPainter>
#include <QTimer>
#include <QWidget>
#include <cstdlib>
#include <cstring>

namespace {

class Box : public QWidget {
public:
    using QWidget::QWidget;
    void toggle() {
        green_ = !green_;
        update();
    }

protected:
    void paintEvent(QPaintEvent*) override { QPainter(this).fillRect(rect(), green_ ? Qt::green : Qt::red); }

private:
    bool green_ = false;
};

} // namespace

int main(int argc, char* argv[]) {
    const bool repaint = argc > 1 && std::strcmp(argv[1], "--repaint") == 0;
    const int first = repaint ? 2 : 1;
    const int startS = argc > first ? std::atoi(argv[first]) : 10;
    const int seconds = argc > first + 1 ? std::atoi(argv[first + 1]) : 30;
    const char* const what = repaint ? "three timers repainting a box" : "three timers alone";
    QApplication app(argc, argv);
    QWidget window;
    // Named so that a measuring script can tell the two apart (rest_instructions.sh).
    window.setWindowTitle(QString::fromLatin1(what));
    window.setFixedSize(619, 499);
    for (const int interval : {1000, 1250, 1500}) {
        auto* box = new Box(&window);
        box->setGeometry(20, 20 + (interval - 1000) / 250 * 30, 150, 25);
        auto* timer = new QTimer(&window);
        QObject::connect(timer, &QTimer::timeout, [box, repaint] {
            if (repaint)
                box->toggle();
        });
        timer->start(interval);
    }
    window.show();
    zenvara::bench::measureRestThenExit(what, startS, seconds);
    return QApplication::exec();
}
