// SPDX-FileCopyrightText: 2026 the Zenvara developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "game/GameState.h"
#include "game/Random.h"
#include "game/questions/QuestionBank.h"
#include "game/questions/ShuffleFile.h"
#include "support/VirtualPlatform.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <csignal>
#include <ctime>
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace zenvara;

namespace {

using Numbers = QList<int>;

// The built-in bank with records 14 and 15 moved to level 3, so that level 3
// has three records (3, 14, 15) and levels 14 and 15 none.
GameState bankWithThreeRecordsOnLevel3() {
    GameState state;
    Questions(state);
    state.QuestionRecords[14].replace(0, 2, QStringLiteral("03"));
    state.QuestionRecords[15].replace(0, 2, QStringLiteral("03"));
    return state;
}

// A state that fits that bank: ShuffleOrder, then LevelSlot, then LevelFlag.
Numbers fittingState() {
    return {15, 14, 13, 12, 11, 10, 9, 8, 7, 6, 5, 4, 3, 2, 1, //
            1,  1,  3,  1,  1,  1,  1, 1, 1, 1, 1, 1, 1, 0, 0, //
            1,  1,  2,  1,  1,  1,  1, 1, 1, 1, 1, 1, 1, 1, 1};
}

QByteArray join(const Numbers& numbers, const char* before, const char* after) {
    QByteArray text;
    for (int n : numbers)
        text += before + QByteArray::number(n) + after;
    return text;
}

QByteArray asWritten(const Numbers& numbers) {
    return join(numbers, " ", " \r\n");
}

Numbers stateNumbers(const GameState& state) {
    Numbers numbers;
    for (int i = 1; i <= state.QuestionCount; ++i)
        numbers << state.ShuffleOrder[i];
    for (int level = 1; level <= LevelCount; ++level)
        numbers << state.LevelSlot[level];
    for (int level = 1; level <= LevelCount; ++level)
        numbers << state.LevelFlag[level];
    return numbers;
}

bool isPermutation(Numbers order) {
    std::sort(order.begin(), order.end());
    for (int i = 0; i < order.size(); ++i)
        if (order[i] != i + 1)
            return false;
    return true;
}

QByteArray contents(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void write(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(bytes), bytes.size());
}

AccountSources accountOf(const QString& user, HostName host = {}) {
    return {[user] { return user; }, [host] { return host; }};
}

// Puts something other than a regular file under the name: a link to the
// target (kinds "link..." and "dangling"), a pipe ("fifo") or a directory.
void plant(const QString& kind, const QString& name, const QString& target) {
    const QByteArray path = QFile::encodeName(name);
    if (kind.startsWith(u"link") || kind == u"dangling")
        QCOMPARE(::symlink(QFile::encodeName(target).constData(), path.constData()), 0);
    else if (kind == u"fifo")
        QCOMPARE(::mkfifo(path.constData(), 0666), 0);
    else
        QVERIFY(QDir().mkdir(name));
}

// Every name in the folder, hidden ones included.
QStringList entries(const QString& folder) {
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
}

// The per-user folder of the test run (Qt's test location), emptied.
QString freshAppData() {
    const QString appData = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    if (!appData.contains(QStringLiteral(".qttest")))
        qFatal("the per-user folder is not the test's own");
    QDir(appData).removeRecursively();
    return appData;
}

// The start-up of a program whose folder is a fresh temporary folder, run by
// the user "pupil".
struct Startup {
    QTemporaryDir folder;
    GameState state = bankWithThreeRecordsOnLevel3();
    test::VirtualPlatform platform;
    Random random{5};

    Startup() { platform.folder = folder.path(); }
    QString path() const { return folder.filePath(QStringLiteral("pupil&Mr_Dorvik.txt")); }
    void load(const AccountSources& sources = accountOf(QStringLiteral("pupil"))) {
        Load_Shuffle_State(state, platform, random, sources);
    }
};

} // namespace

class ShuffleFileTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

    // The exact bytes, written over a longer earlier file: nothing of it stays.
    void savedFileIsExact() {
        Startup startup;
        GameState& state = startup.state;
        state.DataPath = startup.path();
        const Numbers numbers = fittingState();
        for (int i = 1; i <= 15; ++i)
            state.ShuffleOrder[i] = static_cast<qint16>(numbers[i - 1]);
        for (int level = 1; level <= 15; ++level) {
            state.LevelSlot[level] = static_cast<qint16>(numbers[14 + level]);
            state.LevelFlag[level] = static_cast<qint16>(numbers[29 + level]);
        }
        state.LevelFlag[15] = -2;
        write(state.DataPath, QByteArray(4000, '7'));

        Save_Shuffle_File(state);

        const QByteArray expected =
            " 15 \r\n 14 \r\n 13 \r\n 12 \r\n 11 \r\n 10 \r\n 9 \r\n 8 \r\n 7 \r\n 6 \r\n"
            " 5 \r\n 4 \r\n 3 \r\n 2 \r\n 1 \r\n"
            " 1 \r\n 1 \r\n 3 \r\n 1 \r\n 1 \r\n 1 \r\n 1 \r\n 1 \r\n 1 \r\n 1 \r\n"
            " 1 \r\n 1 \r\n 1 \r\n 0 \r\n 0 \r\n"
            " 1 \r\n 1 \r\n 2 \r\n 1 \r\n 1 \r\n 1 \r\n 1 \r\n 1 \r\n 1 \r\n 1 \r\n"
            " 1 \r\n 1 \r\n 1 \r\n 1 \r\n-2 \r\n";
        QCOMPARE(contents(state.DataPath), expected);
    }

    void readsAFittingFile_data() {
        QTest::addColumn<QByteArray>("text");
        const Numbers numbers = fittingState();
        QTest::newRow("as written") << asWritten(numbers);
        QTest::newRow("no spaces") << join(numbers, "", "\r\n");
        QTest::newRow("line feeds only") << join(numbers, "", "\n");
        QTest::newRow("one line") << join(numbers, "", " ");
        QTest::newRow("blank lines and tabs") << join(numbers, "\r\n\t", "  \r\n");
        QTest::newRow("extra numbers") << asWritten(numbers) + asWritten({7, 99999, -4});
        QTest::newRow("text after the numbers") << asWritten(numbers) + QByteArrayLiteral("not read\0\xff");
        QTest::newRow("a huge rest after the numbers") << asWritten(numbers) + QByteArray(8 << 20, '9');
    }
    void readsAFittingFile() {
        QFETCH(QByteArray, text);
        Startup startup;
        write(startup.path(), text);

        startup.load();

        QCOMPARE(startup.state.DataPath, startup.path());
        QCOMPARE(stateNumbers(startup.state), fittingState());
        QVERIFY(contents(startup.path()) == text);
        QVERIFY(startup.platform.messageBoxes.isEmpty());
    }

    // A file that does not hold a state fitting the bank is replaced by a
    // fresh state, written at once, without a message.
    void unusableFileGivesAFreshState_data() {
        QTest::addColumn<QByteArray>("text");
        const Numbers numbers = fittingState();
        const auto with = [&numbers](int index, int value) {
            Numbers changed = numbers;
            changed[index] = value;
            return asWritten(changed);
        };
        QTest::newRow("empty") << QByteArray();
        QTest::newRow("too short") << asWritten(numbers.mid(0, 44));
        QTest::newRow("not numbers") << QByteArray("abc\r\ndef\r\n").repeated(30);
        QTest::newRow("number joined to text") << QByteArray("15x") + asWritten(numbers.mid(1));
        QTest::newRow("a sign alone") << QByteArray(" - ") + asWritten(numbers.mid(1));
        QTest::newRow("beyond 16 bits") << with(0, 70000);
        QTest::newRow("beyond 16 bits, 15 when cut to 16 bits") << with(0, 65536 + 15);
        QTest::newRow("below 16 bits") << with(0, -40000);
        QByteArray binary;
        for (int i = 0; i < 4096; ++i)
            binary += static_cast<char>(i * 37);
        QTest::newRow("binary") << binary;
        QTest::newRow("huge number") << QByteArray(8 << 20, '1');
        QByteArray cut = asWritten(numbers.mid(0, 44));
        cut += QByteArray(64 * 1024 - 1 - cut.size(), ' ') + "10 \r\n";
        QTest::newRow("last number cut where reading stops") << cut;
        QTest::newRow("order repeats a record") << with(1, 15);
        QTest::newRow("order names no record") << with(1, 16);
        QTest::newRow("order entry negative") << with(1, -14);
        QTest::newRow("slot count differs from the bank") << with(17, 2);
        QTest::newRow("flag 0") << with(32, 0);
        QTest::newRow("flag beyond the level's records") << with(32, 4);
        QTest::newRow("flag 2 on a level without records") << with(43, 2);
    }
    void unusableFileGivesAFreshState() {
        QFETCH(QByteArray, text);
        Startup startup;
        write(startup.path(), text);

        startup.load();

        const Numbers fresh = stateNumbers(startup.state);
        QVERIFY(isPermutation(fresh.mid(0, 15)));
        QCOMPARE(fresh.mid(15), fittingState().mid(15, 15) + Numbers(15, 1));
        QCOMPARE(contents(startup.path()), asWritten(fresh));
        QVERIFY(startup.platform.messageBoxes.isEmpty());
    }

    // The program's folder is shared by every account: any name in it may be
    // a link, a pipe or a directory put there by someone else. Such a name is
    // left exactly as it is, nothing it points to is read or written, and the
    // state is kept in the per-user folder instead.
    void plantedNameIsLeftAlone_data() {
        QTest::addColumn<QString>("kind");
        QTest::newRow("link to a file that must survive") << "link";
        QTest::newRow("link to another pupil's state file") << "link to state";
        QTest::newRow("dangling link") << "dangling";
        QTest::newRow("pipe") << "fifo";
        QTest::newRow("directory") << "directory";
    }
    void plantedNameIsLeftAlone() {
        QFETCH(QString, kind);
        Startup startup;
        QTemporaryDir elsewhere;
        const QString target = elsewhere.filePath(QStringLiteral("target"));
        const QByteArray targetText = kind == u"link to state" ? asWritten(fittingState()) : "precious\n";
        const QByteArray name = QFile::encodeName(startup.path());
        if (kind.startsWith(u"link"))
            write(target, targetText);
        plant(kind, startup.path(), target);
        struct stat before {};
        QCOMPARE(::lstat(name.constData(), &before), 0);
        const QString appData = freshAppData();

        startup.load();
        Save_Shuffle_File(startup.state);

        QCOMPARE(startup.state.DataPath, QDir(appData).filePath(QStringLiteral("pupil&Mr_Dorvik.txt")));
        const Numbers fresh = stateNumbers(startup.state);
        QVERIFY(isPermutation(fresh.mid(0, 15)));
        QCOMPARE(fresh.mid(30), Numbers(15, 1));
        QCOMPARE(contents(startup.state.DataPath), asWritten(fresh));
        struct stat after {};
        QCOMPARE(::lstat(name.constData(), &after), 0);
        QCOMPARE(after.st_mode, before.st_mode);
        QCOMPARE(after.st_ino, before.st_ino);
        if (kind == u"dangling")
            QVERIFY(!QFileInfo::exists(target));
        else if (kind.startsWith(u"link"))
            QCOMPARE(contents(target), targetText);
        QCOMPARE(entries(startup.folder.path()), QStringList{QStringLiteral("pupil&Mr_Dorvik.txt")});
        QVERIFY(QDir(appData).removeRecursively());
    }

    // The name may be swapped after the folder was chosen: reading and saving
    // check again what they open, so a link or a pipe there is neither
    // followed nor waited on, and the save leaves it in place.
    void nameSwappedAfterStartup_data() {
        QTest::addColumn<QString>("kind");
        QTest::newRow("link to a state file") << "link";
        QTest::newRow("pipe") << "fifo";
    }
    void nameSwappedAfterStartup() {
        QFETCH(QString, kind);
        Startup startup;
        QTemporaryDir elsewhere;
        const QString target = elsewhere.filePath(QStringLiteral("target"));
        write(target, asWritten(fittingState()));
        GameState& state = startup.state;
        state.DataPath = startup.path();
        plant(kind, state.DataPath, target);
        const Numbers untouched = stateNumbers(state);

        QVERIFY(!readShuffleFile(state));
        QCOMPARE(stateNumbers(state), untouched);
        state.LevelFlag[3] = 2;
        Save_Shuffle_File(state);

        QCOMPARE(contents(target), asWritten(fittingState()));
        QVERIFY(QFileInfo(state.DataPath).isSymLink() == (kind == u"link"));
        QCOMPARE(entries(startup.folder.path()), QStringList{QStringLiteral("pupil&Mr_Dorvik.txt")});
    }

    // A run ended during a save leaves the save's new file beside the state
    // file. The next start removes such files of its own, once they are a
    // minute old; a save in progress, a link, a folder, another name's or
    // another account's file stays, and the state file is read as it was.
    void staleSavesAreRemovedAtStart_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("kind");
        QTest::addColumn<int>("age"); // seconds since it was last written
        QTest::addColumn<bool>("removed");
        const QString own = QStringLiteral(".pupil&Mr_Dorvik.txt.");
        QTest::newRow("empty, stale") << own + "AbC123"
                                      << "file" << 120 << true;
        QTest::newRow("whole, stale") << own + "x9Y8z7"
                                      << "whole" << 3600 * 24 << true;
        QTest::newRow("written now: another copy is saving") << own + "AbC123"
                                                             << "whole" << 0 << false;
        QTest::newRow("link") << own + "AbC123"
                              << "link" << 120 << false;
        QTest::newRow("folder") << own + "AbC123"
                                << "folder" << 120 << false;
        QTest::newRow("another account's name") << ".teacher&Mr_Dorvik.txt.AbC123"
                                                << "file" << 120 << false;
        QTest::newRow("shorter ending") << own + "AbC12"
                                        << "file" << 120 << false;
        QTest::newRow("longer ending") << own + "AbC1234"
                                       << "file" << 120 << false;
        QTest::newRow("not a letter or digit") << own + "AbC-23"
                                               << "file" << 120 << false;
        QTest::newRow("another account's file") << own + "AbC123"
                                                << "other owner" << 120 << false;
    }
    void staleSavesAreRemovedAtStart() {
        QFETCH(QString, name);
        QFETCH(QString, kind);
        QFETCH(int, age);
        QFETCH(bool, removed);
        Startup startup;
        const QByteArray good = asWritten(fittingState());
        write(startup.path(), good);
        const QString leftover = startup.folder.filePath(name);
        QTemporaryDir elsewhere;
        const QString target = elsewhere.filePath(QStringLiteral("target"));
        write(target, "precious\n");
        if (kind == u"folder")
            QVERIFY(QDir().mkdir(leftover));
        else if (kind == u"link")
            plant(kind, leftover, target);
        else
            write(leftover, kind == u"file" ? QByteArray() : good);
        if (kind == u"other owner" && ::lchown(QFile::encodeName(leftover).constData(), 65534, 65534) != 0)
            QSKIP("only the superuser can give a file to another account");
        const timespec then[2] = {{::time(nullptr) - age, 0}, {::time(nullptr) - age, 0}};
        QCOMPARE(::utimensat(AT_FDCWD, QFile::encodeName(leftover).constData(), then, AT_SYMLINK_NOFOLLOW),
                 0);

        startup.load();

        QCOMPARE(stateNumbers(startup.state), fittingState());
        QCOMPARE(contents(startup.path()), good);
        QCOMPARE(QFileInfo(leftover).exists() || QFileInfo(leftover).isSymLink(), !removed);
        QCOMPARE(contents(target), QByteArray("precious\n"));
        QCOMPARE(entries(startup.folder.path()).size(), removed ? 1 : 2);
    }

    // A save that cannot write every byte (a full disk) leaves the old file as
    // it was and no stray file beside it. The disk is made full for one child
    // process by a file size limit with its signal ignored: writes past the
    // limit then fail as on a full disk, with no privileges needed.
    void saveOnAFullDiskKeepsTheOldFile_data() {
        QTest::addColumn<int>("limit");
        QTest::newRow("nothing can be written") << 0;
        QTest::newRow("the first lines fit") << 40;
        QTest::newRow("all but the last byte fits") << int(asWritten(fittingState()).size()) - 1;
    }
    void saveOnAFullDiskKeepsTheOldFile() {
        QFETCH(int, limit);
        Startup startup;
        GameState& state = startup.state;
        state.DataPath = startup.path();
        const QByteArray old = asWritten(fittingState());
        write(state.DataPath, old);
        QVERIFY(readShuffleFile(state));
        state.LevelFlag[3] = 3;

        const pid_t child = ::fork();
        QVERIFY(child >= 0);
        if (child == 0) {
            const rlimit small{rlim_t(limit), rlim_t(limit)};
            ::signal(SIGXFSZ, SIG_IGN);
            ::setrlimit(RLIMIT_FSIZE, &small);
            Save_Shuffle_File(state);
            ::_exit(0);
        }
        int status = 0;
        QCOMPARE(::waitpid(child, &status, 0), child);
        QVERIFY(WIFEXITED(status));

        QCOMPARE(contents(state.DataPath), old);
        QCOMPARE(entries(startup.folder.path()), QStringList{QStringLiteral("pupil&Mr_Dorvik.txt")});
        // With room enough the same save goes through.
        Save_Shuffle_File(state);
        QCOMPARE(contents(state.DataPath), asWritten(stateNumbers(state)));
    }

    // First run of a user: a permutation, then fifteen 1s twice (the built-in
    // bank), each written as " n ". The next run reads it back unchanged.
    void firstRunCreatesTheFileAndTheNextRunReadsIt() {
        Startup first;
        Questions(first.state);

        first.load();

        const QByteArray written = contents(first.path());
        const QList<QByteArray> lines = written.split('\n');
        QCOMPARE(lines.size(), 46);
        QVERIFY(lines.last().isEmpty());
        Numbers numbers;
        for (const QByteArray& line : lines.mid(0, 45)) {
            QVERIFY2(line.startsWith(' ') && line.endsWith(" \r"), line.constData());
            numbers << line.trimmed().toInt();
        }
        QVERIFY(isPermutation(numbers.mid(0, 15)));
        QCOMPARE(numbers.mid(15), Numbers(30, 1));
        QCOMPARE(stateNumbers(first.state), numbers);

        GameState second;
        Questions(second);
        Random otherSeed(99);
        Load_Shuffle_State(second, first.platform, otherSeed, accountOf(QStringLiteral("pupil")));
        QCOMPARE(stateNumbers(second), numbers);
        QCOMPARE(contents(first.path()), written);
    }

    // Each position swaps with another one. With two records every pass swaps
    // them twice, so whatever the draws they end in stored order; one record
    // has no other position and must not be drawn for ever.
    void createdOrder_data() {
        QTest::addColumn<QStringList>("levels");
        QTest::addColumn<quint32>("seed");
        QTest::addColumn<Numbers>("order");
        for (quint32 seed : {1u, 2u, 3u, 77u})
            QTest::addRow("two records, seed %u", seed) << QStringList{"01", "02"} << seed << Numbers{1, 2};
        QTest::newRow("one record") << QStringList{"01"} << 1u << Numbers{1};
        QTest::newRow("no records") << QStringList{} << 1u << Numbers{};
    }
    void createdOrder() {
        QFETCH(QStringList, levels);
        QFETCH(quint32, seed);
        QFETCH(Numbers, order);
        Startup startup;
        GameState& state = startup.state;
        state = GameState();
        state.QuestionCount = static_cast<qint16>(levels.size());
        for (int k = 1; k <= levels.size(); ++k)
            state.QuestionRecords[k] = levels[k - 1] + QStringLiteral("######sb16");
        state.DataPath = startup.path();
        Random random(seed);

        Create_Shuffle_File(state, random);

        QCOMPARE(stateNumbers(state).mid(0, levels.size()), order);
        QCOMPARE(contents(state.DataPath), asWritten(stateNumbers(state)));
    }

    // Records are counted per level; a level outside 1 to 15 counts nowhere.
    void createdStateCountsRecordsPerLevel() {
        Startup startup;
        GameState& state = startup.state;
        state = GameState();
        const QStringList levels{"03", "00", "03", "16", "15", "03", "99"};
        state.QuestionCount = static_cast<qint16>(levels.size());
        for (int k = 1; k <= levels.size(); ++k)
            state.QuestionRecords[k] = levels[k - 1] + QStringLiteral("######sb16");
        state.DataPath = startup.path();

        Create_Shuffle_File(state, startup.random);

        const Numbers numbers = stateNumbers(state);
        QVERIFY(isPermutation(numbers.mid(0, 7)));
        QVERIFY(numbers.mid(0, 7) != Numbers({1, 2, 3, 4, 5, 6, 7})); // shuffled, with this seed
        Numbers recordsPerLevel(15, 0);
        recordsPerLevel[2] = 3;
        recordsPerLevel[14] = 1;
        QCOMPARE(numbers.mid(7, 15), recordsPerLevel);
        QCOMPARE(numbers.mid(22), Numbers(15, 1));
    }

    // No user name and no host name: the file is "&Mr_Dorvik.txt" in the
    // program's folder, after the host-name message.
    void noAccountName() {
        Startup startup;

        startup.load(accountOf(QStringLiteral("  "), HostName{QString(), 22}));

        QCOMPARE(startup.state.DataPath, startup.folder.filePath(QStringLiteral("&Mr_Dorvik.txt")));
        QVERIFY(QFileInfo(startup.state.DataPath).isFile());
        QCOMPARE(startup.platform.messageBoxes.size(), 1);
    }

    // Where the program's folder cannot be written, the file goes to the
    // per-user application data folder, which is created.
    void unwritableProgramFolder_data() {
        QTest::addColumn<QString>("kind");
        QTest::newRow("missing folder") << "missing";
        QTest::newRow("a file in place of the folder") << "file";
        QTest::newRow("read-only folder") << "read-only";
    }
    void unwritableProgramFolder() {
        QFETCH(QString, kind);
        Startup startup;
        const QString programFolder = startup.folder.filePath(QStringLiteral("program"));
        if (kind == u"file") {
            write(programFolder, "not a folder");
        } else if (kind == u"read-only") {
            if (geteuid() == 0)
                QSKIP("the superuser may write in a read-only folder");
            QVERIFY(QDir().mkdir(programFolder));
            QVERIFY(QFile::setPermissions(programFolder, QFile::ReadOwner | QFile::ExeOwner));
        }
        startup.platform.folder = programFolder;
        const QString appData = freshAppData();

        startup.load();

        QCOMPARE(startup.state.DataPath, QDir(appData).filePath(QStringLiteral("pupil&Mr_Dorvik.txt")));
        QVERIFY(isPermutation(stateNumbers(startup.state).mid(0, 15)));
        QCOMPARE(contents(startup.state.DataPath), asWritten(stateNumbers(startup.state)));
        QVERIFY(QDir(appData).removeRecursively());
    }

    // An installed program never keeps its state beside itself, even where
    // its folder may be written (the superuser may write in /usr/bin); a
    // program run from any other folder keeps it there.
    void installedProgram_data() {
        QTest::addColumn<QString>("programFolder");
        QTest::addColumn<QString>("metainfoFolder");
        QTest::addColumn<bool>("installed");
        const QString metainfo = QStringLiteral("share/metainfo");
        QTest::newRow("prefix/bin with the metainfo") << "bin" << metainfo << true;
        QTest::newRow("bin without the metainfo") << "bin" << QString() << false;
        QTest::newRow("the metainfo beside a build folder") << "build" << metainfo << false;
        const QString elsewhere = QStringLiteral("share/applications");
        QTest::newRow("the metainfo in another folder") << "bin" << elsewhere << false;
    }
    void installedProgram() {
        QFETCH(QString, programFolder);
        QFETCH(QString, metainfoFolder);
        QFETCH(bool, installed);
        Startup startup;
        const QDir prefix(startup.folder.path());
        QVERIFY(prefix.mkpath(programFolder));
        if (!metainfoFolder.isEmpty()) {
            QVERIFY(prefix.mkpath(metainfoFolder));
            write(prefix.filePath(metainfoFolder + QStringLiteral("/" ZENVARA_APP_ID ".metainfo.xml")),
                  "<component/>");
        }
        startup.platform.folder = prefix.filePath(programFolder);
        const QString appData = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
        QDir(appData).removeRecursively();

        startup.load();

        const QString fileName = QStringLiteral("pupil&Mr_Dorvik.txt");
        const QString besideProgram = QDir(startup.platform.folder).filePath(fileName);
        QCOMPARE(startup.state.DataPath, installed ? QDir(appData).filePath(fileName) : besideProgram);
        QVERIFY(QFileInfo(startup.state.DataPath).isFile());
        QCOMPARE(QFileInfo::exists(besideProgram), !installed);
        QDir(appData).removeRecursively();
    }
};

QTEST_GUILESS_MAIN(ShuffleFileTest)
#include "tst_shufflefile.moc"
