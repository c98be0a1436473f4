// SPDX-FileCopyrightText: 2026 the Zenvara developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Writes a class's results: make_results_fixture FOLDER PUPILS GAMES.
#include "ResultsFixture.h"

#include <QCoreApplication>
#include <cstdio>

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    if (argc != 4) {
        std::fprintf(stderr, "usage: make_results_fixture FOLDER PUPILS GAMES\n");
        return 2;
    }
    zenvara::writeClassResults(QString::fromLocal8Bit(argv[1]), QByteArray(argv[2]).toInt(),
                               QByteArray(argv[3]).toInt());
    return 0;
}
