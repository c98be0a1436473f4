// SPDX-FileCopyrightText: 2026 the Zenvara developers
// SPDX-License-Identifier: GPL-3.0-or-later

// How late the game's pauses end on the real clock: each pause length the
// game uses is waited for on the Qt platform's precise timers, several times,
// and the lateness against the requested time is printed.
#include "game/sound/AudioOutput.h"
#include "game/sound/SoundPlayer.h"
#include "platform/QtPlatform.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <algorithm>
#include <cstdio>

namespace {

class SilentOutput : public zenvara::AudioOutput {
public:
    void start(const zenvara::WavClip&) override {}
    void stop() override {}
};

} // namespace

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    SilentOutput output;
    zenvara::SoundPlayer sound(output);
    zenvara::QtPlatform platform(sound);
    bool ticked = false;
    platform.setTimerHandler([&](zenvara::Timer timer) {
        platform.stopTimer(timer);
        ticked = true;
    });
    const int pauses[] = {820, 1220, 1500, 2000, 2500, 2600, 3700, 6400};
    const struct {
        zenvara::Timer timer;
        const char* name;
    } timers[] = {{zenvara::Timer::Tmr001, "Tmr001"}, {zenvara::Timer::Tmr002, "Tmr002"}};
    for (const auto& [timer, name] : timers) {
        for (int ms : pauses) {
            double worst = 0, total = 0;
            constexpr int Runs = 3;
            for (int run = 0; run < Runs; ++run) {
                QElapsedTimer clock;
                clock.start();
                ticked = false;
                platform.startTimer(timer, ms);
                platform.waitUntil([&] { return ticked; });
                const double late = clock.nsecsElapsed() / 1e6 - ms;
                worst = std::max(worst, late);
                total += late;
            }
            std::printf("%s %5d ms: mean lateness %.2f ms, worst %.2f ms\n", name, ms, total / Runs, worst);
            std::fflush(stdout);
        }
    }
    return 0;
}
