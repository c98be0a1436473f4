// SPDX-FileCopyrightText: 2026 the Zenvara developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The teacher's results: the report over a class of 30 pupils with 50 games
// each (reading every file, working out the figures, writing the CSV and the
// HTML), and what recording adds to a question of a game on the virtual
// clock, against the same games with recording off.
#include "ResultsFixture.h"
#include "records/ReportCsv.h"
#include "records/ReportFigures.h"
#include "records/ReportHtml.h"
#include "records/ResultsReader.h"
#include "records/ResultsStore.h"
#include "support/GameFixture.h"
#include "support/ScriptedPlayer.h"

#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <cstdio>

using namespace zenvara;
using namespace zenvara::test;

namespace {

// Fixtures are written under FOLDER_FOR_RESULTS when it is set (a disk
// folder, to measure the disk), else in /dev/shm.
QString scratchRoot() {
    const QString asked = qEnvironmentVariable("FOLDER_FOR_RESULTS");
    return asked.isEmpty() ? QStringLiteral("/dev/shm") : asked;
}

} // namespace

static void BM_ReportOverClass(benchmark::State& bench) {
    QTemporaryDir dir(scratchRoot() + QStringLiteral("/zenvara-class-XXXXXX"));
    writeClassResults(dir.path(), 30, 50);
    qint64 questions = 0, bytes = 0;
    for (auto _ : bench) {
        const ReadResults results = readResults({dir.path()});
        const QByteArray csv = resultsCsv(results.games);
        const QByteArray html = reportHtml(reportFigures(results.games), results.skipped);
        questions = 0;
        for (const PlayedGame& game : results.games)
            questions += game.questions.size();
        bytes = csv.size() + html.size();
        benchmark::DoNotOptimize(bytes);
    }
    bench.counters["questions"] = double(questions);
    bench.counters["output_kB"] = double(bytes) / 1024;
}
BENCHMARK(BM_ReportOverClass)->Unit(benchmark::kMillisecond)->Iterations(10);

// 200 games of a player who gets one question in five wrong; per question.
static void playGames(benchmark::State& bench, bool record) {
    QTemporaryDir dir(scratchRoot() + QStringLiteral("/zenvara-record-XXXXXX"));
    qint64 questions = 0;
    for (auto _ : bench) {
        ResultsStore store(dir.filePath(QStringLiteral("results.sqlite")), QStringLiteral("pupil"),
                           QStringLiteral("pc"),
                           [](const QString& message) { std::fprintf(stderr, "%s\n", qPrintable(message)); });
        GameFixture f;
        if (record)
            f.game->recordTo(store);
        ScriptedPlayer player(f);
        player.playAgain = QList<bool>(199, true);
        int asked = 0;
        player.onQuestion = [&](int) {
            ++asked;
            return asked % 5 == 0 ? ScriptedPlayer::Move::Wrong : ScriptedPlayer::Move::Correct;
        };
        f.platform.setPlayer([&] { return player(); });
        f.game->Load();
        questions += asked;
    }
    bench.counters["per_question_us"] =
        benchmark::Counter(double(questions), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

static void BM_QuestionsNotRecorded(benchmark::State& bench) {
    playGames(bench, false);
}
static void BM_QuestionsRecorded(benchmark::State& bench) {
    playGames(bench, true);
}
BENCHMARK(BM_QuestionsNotRecorded)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_QuestionsRecorded)->Unit(benchmark::kMillisecond)->Iterations(3);

BENCHMARK_MAIN();
