// SPDX-FileCopyrightText: 2026 the Zenvara developers
// SPDX-License-Identifier: GPL-3.0-or-later

// What the board costs at rest: the credit labels change colour about twice
// a second for the whole run. One round changes one credit label's colour in
// the model and has the board repaint what that dirtied, as the window
// system's update would, on the offscreen platform.
#include "support/GameFixture.h"
#include "ui/pictures/PictureStore.h"
#include "ui/windows/BoardWindow.h"
#include "ui/windows/Windows.h"

#include <QApplication>
#include <QTest>
#include <benchmark/benchmark.h>

using namespace zenvara;

namespace {

void creditLabelColourChange(benchmark::State& bench) {
    test::GameFixture f;
    PictureStore pictures;
    GameWindows windows(f.board, *f.game, f.state, pictures);
    f.board.setText(Control::Label1, QStringLiteral("مسابقة العلوم"));
    f.board.setVisible(Control::FrmBoard2, true);
    if (!QTest::qWaitForWindowExposed(&windows.board()))
        bench.SkipWithError("the board was not exposed");
    QCoreApplication::processEvents();
    const quint32 colours[] = {0xFFFFFF, 0x00FFFF, 0x00FF00};
    int next = 0;
    for (auto _ : bench) {
        f.board.setForeColor(Control::Label1, colours[next++ % 3]);
        QCoreApplication::processEvents();
    }
}
BENCHMARK(creditLabelColourChange)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char* argv[]) {
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QApplication::setLayoutDirection(Qt::RightToLeft);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
