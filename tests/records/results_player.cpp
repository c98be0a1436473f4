// SPDX-FileCopyrightText: 2026 the Zenvara developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Plays games on the virtual platform and records them into a results file,
// for the tests that watch a game from outside its process: killed at any
// moment, or run against a file that cannot be written. It prints
// "question N" once the N-th question of this run is in the file, and
// "games N" when it has played them all.
#include "records/ResultsStore.h"
#include "support/GameFixture.h"
#include "support/ResultsAccess.h"
#include "support/ScriptedPlayer.h"

#include <QCoreApplication>
#include <cstdio>

using namespace zenvara;
using namespace zenvara::test;

namespace {

// Forwards to the store and says when a question has reached the file.
class Announcing final : public GameRecorder {
public:
    explicit Announcing(ResultsStore& store) : store_(store) {}
    void gameStarted(const GameStart& start) override {
        ++games;
        store_.gameStarted(start);
    }
    void questionAnswered(const AskedQuestion& question) override {
        store_.questionAnswered(question);
        store_.waitUntilWritten();
        ++asked_;
        if (TestAccess<ResultsStore>::pendingWrites(store_) == 0) {
            std::printf("question %d\n", asked_);
            std::fflush(stdout);
        }
    }
    void gameEnded(GameEnd how, int level, const QString& amount) override {
        store_.gameEnded(how, level, amount);
    }
    void programEnding() override { store_.programEnding(); }

    int games = 0;

private:
    ResultsStore& store_;
    int asked_ = 0;
};

} // namespace

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    if (argc != 3) {
        std::fprintf(stderr, "usage: results_player RESULTS-FILE GAMES\n");
        return 2;
    }
    const int games = QByteArray(argv[2]).toInt();
    ResultsStore store(QString::fromLocal8Bit(argv[1]), QStringLiteral("pupil"), QStringLiteral("machine"),
                       [](const QString& message) { std::fprintf(stderr, "%s\n", qPrintable(message)); });
    Announcing recorder(store);

    GameFixture f;
    f.platform.seed = quint32(QCoreApplication::applicationPid());
    f.game->recordTo(recorder);
    ScriptedPlayer player(f);
    for (int i = 1; i < games; ++i)
        player.playAgain.append(true);
    // Game g (from 1) is answered right up to question g % 15, which it gets
    // wrong (question 15 when g % 15 is 0).
    player.onQuestion = [&](int level) {
        const int wrongAt = recorder.games % 15 == 0 ? 15 : recorder.games % 15;
        return level == wrongAt ? ScriptedPlayer::Move::Wrong : ScriptedPlayer::Move::Correct;
    };
    f.platform.setPlayer([&] { return player(); });
    f.game->Load();
    std::printf("games %d\n", recorder.games);
    return 0;
}
