// SPDX-FileCopyrightText: 2026 the Zenvara developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A bank named on the command line is reached by the bytes of its name, also
// when they are not UTF-8: decoded and encoded again they would name no file.

#include "CommandLineFile.h"
#include "Options.h"
#include "game/GameState.h"
#include "game/Tables.h"
#include "game/questions/BankSource.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>
#include <fcntl.h>
#include <unistd.h>
#include <vector>

using namespace zenvara;

namespace {

QByteArray exampleBank() {
    QFile file(QStringLiteral(ZENVARA_EXAMPLES_DIR "/bank-density.csv"));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Writes by the name's bytes: Qt could not reach a name that is not UTF-8.
void writeByBytes(const QByteArray& path, const QByteArray& bytes) {
    const int fd = ::open(path.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    QVERIFY(fd >= 0);
    QCOMPARE(::write(fd, bytes.constData(), size_t(bytes.size())), ssize_t(bytes.size()));
    QCOMPARE(::close(fd), 0);
}

// Removes a file by its bytes at the end of a test: Qt cannot remove it
// with its folder.
struct RemovedAtEnd {
    QByteArray path;
    ~RemovedAtEnd() { ::unlink(path.constData()); }
};

Options parse(QList<QByteArray> arguments) {
    arguments.prepend("zenvara");
    std::vector<char*> argv;
    for (QByteArray& argument : arguments)
        argv.push_back(argument.data());
    argv.push_back(nullptr);
    return parseOptions(int(arguments.size()), argv.data());
}

} // namespace

class TestCommandLineFile : public QObject {
    Q_OBJECT

private slots:
    void bankIsReachedByTheBytesOfItsName_data();
    void bankIsReachedByTheBytesOfItsName();
    void missingBankIsNamedAsMissing();
};

void TestCommandLineFile::bankIsReachedByTheBytesOfItsName_data() {
    QTest::addColumn<QByteArray>("name");
    QTest::addColumn<bool>("apart"); // "--bank FILE" rather than "--bank=FILE"
    QTest::newRow("Latin-1 e acute, --bank=FILE") << QByteArray("caf\xe9.csv") << false;
    QTest::newRow("Latin-1 e acute, --bank FILE") << QByteArray("caf\xe9.csv") << true;
    QTest::newRow("a lone continuation byte") << QByteArray("\x80 bank.csv") << true;
    QTest::newRow("a cut UTF-8 sequence") << QByteArray("bank\xd8.csv") << false;
    QTest::newRow("UTF-8 Arabic") << QByteArray("وحدة الكثافة.csv") << false;
    QTest::newRow("plain ASCII") << QByteArray("density.csv") << true;
}

void TestCommandLineFile::bankIsReachedByTheBytesOfItsName() {
    QFETCH(QByteArray, name);
    QFETCH(bool, apart);
    QTemporaryDir folder;
    const QByteArray path = QFile::encodeName(folder.path()) + '/' + name;
    const QByteArray bank = exampleBank();
    QVERIFY(!bank.isEmpty());
    const RemovedAtEnd removed{path};
    writeByBytes(path, bank);
    const bool textForm = QFile::encodeName(QFile::decodeName(path)) == path;
    // Qt's text of the name reaches the file exactly when it is UTF-8.
    QCOMPARE(QFileInfo::exists(QFile::decodeName(path)), textForm);

    const Options options = apart ? parse({"--zoom", "2", "--bank", path}) : parse({"--bank=" + path});
    QCOMPARE(options.bank, path);
    const CommandLineFile file(options.bank);
    const QuestionSource source = bankFileSource(file.name(), file.openablePath());

    QVERIFY2(source.problem.isEmpty(), qPrintable(source.problem));
    GameState state;
    Fill_Fixed_Tables(state);
    source.fill(state);
    QVERIFY(state.QuestionCount >= LevelCount);
    QCOMPARE(source.stateName, bankStateName(QFile::decodeName(path)));
    QCOMPARE(file.name(), QFile::decodeName(path));
}

void TestCommandLineFile::missingBankIsNamedAsMissing() {
    QTemporaryDir folder;
    const QByteArray path = QFile::encodeName(folder.path()) + "/caf\xe9.csv";
    const CommandLineFile file(parse({"--bank", path}).bank);
    const QuestionSource source = bankFileSource(file.name(), file.openablePath());
    QVERIFY(source.problem.contains(QStringLiteral("there is no file of that name")));
    QVERIFY(source.problem.contains(QFileInfo(QFile::decodeName(path)).fileName()));
}

QTEST_GUILESS_MAIN(TestCommandLineFile)

#include "tst_commandlinefile.moc"
