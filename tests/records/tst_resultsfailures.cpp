// SPDX-FileCopyrightText: 2026 the Zenvara developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "records/ResultsReader.h"
#include "records/ResultsStore.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>
#include <csignal>
#include <sys/resource.h>
#include <unistd.h>

using namespace zenvara;

namespace {

struct Run {
    int exitCode = -1;
    QString out, err;
};

// Runs the player program on `file`: games played and recorded there. As
// root the player runs as "nobody", so that file permissions hold for it.
// `limitFileSize` keeps the player from making any file longer than that.
Run play(const QString& file, int games, qint64 limitFileSize = -1) {
    QProcess player;
    player.setProgram(QStringLiteral(RESULTS_PLAYER));
    player.setArguments({file, QString::number(games)});
    player.setChildProcessModifier([limitFileSize] {
        if (limitFileSize >= 0) {
            std::signal(SIGXFSZ, SIG_IGN);
            const rlimit limit{rlim_t(limitFileSize), rlim_t(limitFileSize)};
            setrlimit(RLIMIT_FSIZE, &limit);
        }
        if (geteuid() == 0 && (setgid(65534) != 0 || setuid(65534) != 0))
            _exit(3);
    });
    player.start();
    player.waitForFinished(60000);
    return {player.exitStatus() == QProcess::NormalExit ? player.exitCode() : -1,
            QString::fromUtf8(player.readAllStandardOutput()),
            QString::fromUtf8(player.readAllStandardError())};
}

QByteArray contents(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Opened as the next game opens it, which rolls back a transaction that a
// killed writer left half done.
QString integrity(const QString& path) {
    QString result;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("check"));
        db.setDatabaseName(path);
        if (db.open()) {
            QSqlQuery query(db);
            if (query.exec(QStringLiteral("PRAGMA integrity_check")) && query.next())
                result = query.value(0).toString();
        }
    }
    QSqlDatabase::removeDatabase(QStringLiteral("check"));
    return result;
}

int questionsIn(const QString& path) {
    int count = 0;
    for (const PlayedGame& game : readResults({path}).games)
        count += int(game.questions.size());
    return count;
}

} // namespace

class ResultsFailuresTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void killedWriterLeavesEveryFinishedQuestion();
    void unwritableStoreNeverStopsTheGame_data();
    void unwritableStoreNeverStopsTheGame();
};

void ResultsFailuresTest::initTestCase() {
    QVERIFY(QFile::exists(QStringLiteral(RESULTS_PLAYER)));
}

// The player is killed at random moments, many times over the same file:
// the file stays sound and holds every question the player had finished.
void ResultsFailuresTest::killedWriterLeavesEveryFinishedQuestion() {
    QTemporaryDir dir;
    // As root the player runs as nobody: the folder must be theirs.
    QVERIFY(::chown(QFile::encodeName(dir.path()).constData(), geteuid() == 0 ? 65534 : geteuid(), -1) == 0);
    const QString file = dir.filePath(QStringLiteral("results.sqlite"));
    const quint32 seed = QRandomGenerator::global()->generate();
    QRandomGenerator random(seed);
    int finished = 0;
    for (int round = 0; round < 12; ++round) {
        QProcess player;
        player.setProgram(QStringLiteral(RESULTS_PLAYER));
        player.setArguments({file, QStringLiteral("100000")});
        player.setChildProcessModifier([] {
            if (geteuid() == 0 && (setgid(65534) != 0 || setuid(65534) != 0))
                _exit(3);
        });
        player.start();
        // Killed at a random moment once it has begun writing.
        QVERIFY(player.waitForReadyRead(10000));
        QTest::qWait(int(random.bounded(150)));
        player.kill();
        player.waitForFinished();
        const QStringList lines = QString::fromUtf8(player.readAllStandardOutput()).split(u'\n');
        for (auto line = lines.crbegin(); line != lines.crend(); ++line)
            if (line->startsWith(QStringLiteral("question "))) {
                finished += line->mid(9).toInt();
                break;
            }
        // Read as the report reads it, then checked as the next game opens it.
        const int kept = questionsIn(file);
        QCOMPARE(integrity(file), QStringLiteral("ok"));
        // At most one more: killed between the commit and its announcement.
        QVERIFY2(kept >= finished && kept <= finished + round + 1,
                 qPrintable(QStringLiteral("seed %1 round %2: %3 kept, %4 finished")
                                .arg(seed)
                                .arg(round)
                                .arg(kept)
                                .arg(finished)));
    }
    QVERIFY2(finished > 0, "the player never finished a question before it was killed");
    qInfo("%d questions finished over 12 kills (seed %u)", finished, seed);
}

void ResultsFailuresTest::unwritableStoreNeverStopsTheGame_data() {
    QTest::addColumn<QString>("trouble");
    QTest::addColumn<QString>("told");
    QTest::newRow("damaged") << "damaged"
                             << "was damaged; it is kept as";
    QTest::newRow("read-only") << "read-only"
                               << "cannot be written";
    QTest::newRow("locked by another program") << "locked"
                                               << "cannot be read";
    QTest::newRow("disk full") << "full"
                               << "cannot be written";
    QTest::newRow("a link planted at its name") << "link"
                                                << "is not a regular file";
    QTest::newRow("a link planted at its journal's name") << "journal link"
                                                          << "is not a regular file";
}

// The game plays all its games to the end whatever the file's trouble; the
// reason is told once; the file that was there is kept as it was.
void ResultsFailuresTest::unwritableStoreNeverStopsTheGame() {
    QFETCH(QString, trouble);
    QFETCH(QString, told);
    QTemporaryDir dir;
    QVERIFY(::chown(QFile::encodeName(dir.path()).constData(), geteuid() == 0 ? 65534 : geteuid(), -1) == 0);
    const QString file = dir.filePath(QStringLiteral("results.sqlite"));
    const QString target = dir.filePath(QStringLiteral("elsewhere.sqlite"));

    // A file with one game in it to begin with; a damaged one is garbage.
    QVERIFY(play(file, 1).exitCode == 0);
    QCOMPARE(readResults({file}).games.size(), 1);
    if (trouble == QLatin1String("damaged")) {
        QFile garbage(file);
        QVERIFY(garbage.open(QIODevice::WriteOnly | QIODevice::Truncate));
        garbage.write(QByteArray("these are not results\n").repeated(200));
    }
    if (trouble == QLatin1String("link")) {
        QVERIFY(QFile::rename(file, target));
        QVERIFY(QFile::link(target, file));
    }
    const QByteArray victim("another program's file\n");
    if (trouble == QLatin1String("journal link")) {
        QFile other(target);
        QVERIFY(other.open(QIODevice::WriteOnly) && other.write(victim) == victim.size());
        other.close();
        QVERIFY(QFile::link(target, file + QStringLiteral("-journal")));
    }
    const QString kept = trouble == QLatin1String("link") ? target : file;
    const QByteArray before = contents(kept);

    QSqlDatabase lock;
    if (trouble == QLatin1String("locked")) {
        lock = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("lock"));
        lock.setDatabaseName(file);
        QVERIFY(lock.open());
        QVERIFY(QSqlQuery(lock).exec(QStringLiteral("BEGIN EXCLUSIVE")));
    }
    if (trouble == QLatin1String("read-only"))
        QVERIFY(QFile::setPermissions(file, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther) &&
                QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::ExeOwner | QFile::ReadOther |
                                                      QFile::ExeOther));

    const Run run = play(file, 15, trouble == QLatin1String("full") ? before.size() : -1);

    if (lock.isValid()) {
        QSqlQuery(lock).exec(QStringLiteral("ROLLBACK"));
        lock.close();
        lock = QSqlDatabase();
        QSqlDatabase::removeDatabase(QStringLiteral("lock"));
    }
    QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    QCOMPARE(run.exitCode, 0);
    QVERIFY2(run.out.contains(QStringLiteral("games 15")), qPrintable(run.out));
    QCOMPARE(run.err.count(QStringLiteral("Zenvara: ")), 1);
    QVERIFY2(run.err.contains(told), qPrintable(run.err));
    if (trouble == QLatin1String("journal link")) {
        // Nothing went through the link; without it the file reads as before.
        QCOMPARE(contents(target), victim);
        QVERIFY(QFile::remove(file + QStringLiteral("-journal")));
    }

    if (trouble == QLatin1String("damaged")) {
        // Set aside byte for byte, and a new file holds the new games.
        const QStringList aside = QDir(dir.path()).entryList({QStringLiteral("results.sqlite.damaged-*")});
        QCOMPARE(aside.size(), 1);
        QCOMPARE(contents(dir.filePath(aside.first())), before);
        QCOMPARE(readResults({file}).games.size(), 15);
    } else {
        // A full disk may still take what fits in the file's free pages; the
        // game that was there stays, in a sound file.
        if (trouble != QLatin1String("full"))
            QCOMPARE(contents(kept), before);
        QCOMPARE(integrity(kept), QStringLiteral("ok"));
        const QList<PlayedGame> games = readResults({kept}).games;
        QVERIFY(!games.isEmpty());
        QCOMPARE(games.first().questions.size(), 1);
    }
    if (trouble == QLatin1String("link"))
        QVERIFY(QFileInfo(file).isSymLink());
}

QTEST_GUILESS_MAIN(ResultsFailuresTest)
#include "tst_resultsfailures.moc"
