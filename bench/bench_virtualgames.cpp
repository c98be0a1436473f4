// SPDX-FileCopyrightText: 2026 the Zenvara developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Whole games on the virtual clock: how long 5,000 games of a random player (who
// also uses the lifelines) take, and the peak memory of the process, which stays
// flat from one run of 5,000 to the next.
#include "support/GameFixture.h"
#include "support/ScriptedPlayer.h"

#include <benchmark/benchmark.h>
#include <limits>
#include <random>
#include <sys/resource.h>

using namespace zenvara;
using namespace zenvara::test;

static void BM_FiveThousandGames(benchmark::State& bench) {
    for (auto _ : bench) {
        GameFixture f;
        ScriptedPlayer player(f);
        std::mt19937 dice(7);
        player.onQuestion = [&](int) {
            const int r = int(dice() % 100);
            return r < 82   ? ScriptedPlayer::Move::Correct
                   : r < 90 ? ScriptedPlayer::Move::Wrong
                   : r < 94 ? ScriptedPlayer::Move::WalkAway
                   : r < 96 ? ScriptedPlayer::Move::FiftyFifty
                   : r < 98 ? ScriptedPlayer::Move::CallFriend
                            : ScriptedPlayer::Move::AskAudience;
        };
        int games = 0;
        bool newGameComing = true;
        f.platform.setTimeLimit(std::numeric_limits<qint64>::max());
        f.platform.setPlayer([&] {
            f.platform.sounds.clear();
            if (f[Control::FrmMsgbox].visible && f[Control::CmdYes].visible)
                newGameComing = true;
            if (newGameComing && f.state.Level == 1 && f.state.QuestionActive == 1) {
                newGameComing = false;
                player.playAgain = {++games < 5000};
            }
            return player();
        });
        f.game->Load();
        bench.counters["games"] = games;
        rusage usage{};
        getrusage(RUSAGE_SELF, &usage);
        bench.counters["maxRSS_kB"] = double(usage.ru_maxrss);
    }
}
BENCHMARK(BM_FiveThousandGames)->Unit(benchmark::kMillisecond)->Iterations(6);

BENCHMARK_MAIN();
