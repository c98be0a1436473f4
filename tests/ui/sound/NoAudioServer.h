// SPDX-FileCopyrightText: 2026 the Zenvara developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "support/RecordedLog.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

namespace zenvara::test {

// Before the audio output first connects: points the PulseAudio client
// at a server that does not exist in `dir` and forbids it to spawn one, so
// this run has no audio device whatever the machine has; then records the log.
inline void useNoAudioServer(const QTemporaryDir& dir) {
    QVERIFY(dir.isValid());
    QFile config(dir.filePath("client.conf"));
    QVERIFY(config.open(QIODevice::WriteOnly));
    config.write("autospawn = no\n");
    config.close();
    qputenv("PULSE_CLIENTCONFIG", config.fileName().toLocal8Bit());
    qputenv("PULSE_SERVER", dir.filePath("no-server").prepend("unix:").toLocal8Bit());
    recordLog();
}

} // namespace zenvara::test
