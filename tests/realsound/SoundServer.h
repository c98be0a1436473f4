// SPDX-FileCopyrightText: 2026 the Zenvara developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Looking at a real PulseAudio server from a test: the playback streams it
// lists, the streams it reports made, and a server of the test's own.

#include <QElapsedTimer>
#include <QObject>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <optional>

namespace zenvara::test {

// `pactl` with its arguments, aimed at `server` unless that is empty (then
// at the server of the environment).
inline QStringList pactlArguments(const QString& server, QStringList arguments) {
    if (!server.isEmpty())
        arguments.prepend("--server=" + server);
    return arguments;
}

// The server's playback streams, a line each ("index sink client driver
// format channels rate"), or nothing when the server does not answer.
inline std::optional<QByteArray> playbackStreamList(const QString& server) {
    QProcess pactl;
    pactl.start("pactl", pactlArguments(server, {"list", "short", "sink-inputs"}));
    if (!pactl.waitForFinished() || pactl.exitCode() != 0)
        return std::nullopt;
    return pactl.readAllStandardOutput();
}

// How many playback streams the server has now; -1 when it does not answer.
inline int playbackStreams(const QString& server = {}) {
    const auto list = playbackStreamList(server);
    return list ? int(list->count('\n')) : -1;
}

// Whether the server lists a playback stream of `rate` Hz.
inline bool listsStreamOfRate(int rate, const QString& server = {}) {
    const auto list = playbackStreamList(server);
    return list && list->contains(" " + QByteArray::number(rate) + "Hz");
}

// The playback streams the server reports made and removed while this
// listens, as `pactl subscribe` prints them.
class StreamEvents {
public:
    explicit StreamEvents(const QString& server = {}) : server_(server) {
        QObject::connect(&pactl_, &QProcess::readyReadStandardOutput, [this] { read(); });
        pactl_.start("pactl", pactlArguments(server, {"subscribe"}));
    }
    ~StreamEvents() {
        pactl_.terminate();
        pactl_.waitForFinished();
    }
    StreamEvents(const StreamEvents&) = delete;
    StreamEvents& operator=(const StreamEvents&) = delete;

    // Whether the listener hears the server: another client's arrival
    // reaches it.
    bool listening() {
        return QTest::qWaitFor(
            [this] {
                QProcess pactl;
                pactl.start("pactl", pactlArguments(server_, {"info"}));
                pactl.waitForFinished();
                return clientsSeen_ > 0;
            },
            10000);
    }

    int made() const { return made_; }
    int removed() const { return removed_; }

private:
    void read() {
        while (pactl_.canReadLine()) {
            const QByteArray line = pactl_.readLine();
            if (line.startsWith("Event 'new' on sink-input"))
                ++made_;
            else if (line.startsWith("Event 'remove' on sink-input"))
                ++removed_;
            else if (line.startsWith("Event 'new' on client"))
                ++clientsSeen_;
        }
    }

    QString server_;
    QProcess pactl_;
    int made_ = 0;
    int removed_ = 0;
    int clientsSeen_ = 0;
};

// A sound server of the test's own with one null sink, on a socket in `dir`
// that stays the same from one start to the next.
class OwnServer {
public:
    explicit OwnServer(const QTemporaryDir& dir) : dir_(dir) {}
    ~OwnServer() { stop(); }

    QString socket() const { return dir_.filePath("native"); }
    QString address() const { return "unix:" + socket(); }

    bool start() {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        for (const char* name : {"HOME", "XDG_RUNTIME_DIR", "PULSE_RUNTIME_PATH"})
            environment.insert(name, dir_.path());
        process_.setProcessEnvironment(environment);
        process_.start("pulseaudio",
                       {"-n", "--daemonize=no", "--use-pid-file=no", "--exit-idle-time=20",
                        "--load=module-native-protocol-unix socket=" + socket() + " auth-anonymous=1",
                        "--load=module-null-sink sink_name=own_null"});
        if (!process_.waitForStarted())
            return false;
        QElapsedTimer waited;
        waited.start();
        while (waited.elapsed() < 10000) {
            QProcess pactl;
            pactl.start("pactl", {"--server=" + address(), "info"});
            if (pactl.waitForFinished() && pactl.exitCode() == 0)
                return true;
            QTest::qWait(100);
        }
        return false;
    }

    void stop() {
        process_.terminate();
        process_.waitForFinished();
    }

private:
    const QTemporaryDir& dir_;
    QProcess process_;
};

} // namespace zenvara::test
