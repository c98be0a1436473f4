// SPDX-FileCopyrightText: 2026 the Zenvara developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Painting each picture of the store from nothing, at device pixel ratios 1
// and 2, in the store's order (the board background first), so that a slow
// piece of artwork shows by name.
#include "ui/pictures/PictureStore.h"

#include <QGuiApplication>
#include <benchmark/benchmark.h>

using zenvara::PictureStore;

namespace {

void paintPicture(benchmark::State& bench, const QString& name, qreal ratio) {
    for (auto _ : bench) {
        PictureStore store; // empty, so nothing comes from an earlier round
        benchmark::DoNotOptimize(store.pixmap(name, ratio));
    }
}

} // namespace

int main(int argc, char* argv[]) {
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    for (const QString& name : PictureStore::names())
        for (const qreal ratio : {1.0, 2.0})
            benchmark::RegisterBenchmark(qPrintable(QStringLiteral("paint/%1/scale:%2").arg(name).arg(ratio)),
                                         paintPicture, name, ratio)
                ->Unit(benchmark::kMillisecond);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
