// SPDX-FileCopyrightText: 2026 the Zenvara developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "game/questions/AccountName.h"
#include "game/questions/ShuffleFile.h"
#include "support/VirtualPlatform.h"

#include <QDir>
#include <QFileInfo>
#include <QTest>
#include <pwd.h>
#include <unistd.h>

using namespace zenvara;

// Tests three things apart from each other: which name is chosen when the sources are injected,
// how a name becomes a file name, and where the system's own source gets the user name. Only the
// last one depends on the machine the test runs on.
class AccountNameTest : public QObject {
    Q_OBJECT

private slots:
    void fallBackOrder_data() {
        QTest::addColumn<QString>("user");
        QTest::addColumn<QString>("host");
        QTest::addColumn<int>("hostError");
        QTest::addColumn<QString>("account");
        // How often the host may be asked: 0 when the user name is usable, so that no needless
        // lookup can fail and bring up a message.
        QTest::addColumn<int>("hostLookups");
        QTest::newRow("user name") << "pupil"
                                   << "box" << 0 << "pupil" << 0;
        // Blankness decides only whether to fall back; a name that is used keeps its outer spaces.
        QTest::newRow("user name kept with its spaces") << " pupil "
                                                        << "box" << 0 << " pupil " << 0;
        QTest::newRow("empty user name: host name") << ""
                                                    << "box" << 0 << "box" << 1;
        QTest::newRow("blank user name: host name") << "   "
                                                    << "box" << 0 << "box" << 1;
        QTest::newRow("blank user and host names") << ""
                                                   << " \t " << 0 << "" << 1;
        // Error 11 gives an empty account name and one message box. The row above gives the same
        // empty name without an error, and there no box may appear.
        QTest::newRow("blank user name, failing host lookup") << " "
                                                              << "" << 11 << "" << 1;
    }
    void fallBackOrder() {
        QFETCH(QString, user);
        QFETCH(QString, host);
        QFETCH(int, hostError);
        QFETCH(QString, account);
        QFETCH(int, hostLookups);
        int lookups = 0;
        // The host source counts its calls through a reference to the local counter, so the
        // sources must not be used after this function returns.
        const AccountSources sources{[user] { return user; },
                                     [&] {
                                         ++lookups;
                                         return HostName{host, hostError};
                                     }};
        test::VirtualPlatform platform;

        QCOMPARE(accountName(platform, sources), account);
        QCOMPARE(lookups, hostLookups);
        QCOMPARE(platform.messageBoxes.size(), hostError != 0 ? 1 : 0);
    }

    // The returned name is ignored here; the table above covers it. The text is compared in full,
    // including the two spaces before the number.
    void failedHostLookupMessage() {
        const AccountSources sources{[] { return QString(); }, [] { return HostName{QString(), 99}; }};
        test::VirtualPlatform platform;

        accountName(platform, sources);

        QCOMPARE(platform.messageBoxes.size(), 1);
        QCOMPARE(
            platform.messageBoxes[0].text,
            QStringLiteral("Windows Sockets error  99 has occurred.  Unable to successfully get Host Name."));
        QCOMPARE(platform.messageBoxes[0].caption, QStringLiteral("Zenvara"));
        QCOMPARE(platform.messageBoxes[0].style, 0);
    }

    // Whatever the name holds, the file stays directly inside its folder.
    void fileNameStaysInItsFolder_data() {
        QTest::addColumn<QString>("account");
        QTest::addColumn<QString>("fileName");
        QTest::newRow("plain") << "pupil"
                               << "pupil&Mr_Dorvik.txt";
        QTest::newRow("Arabic") << "طالب"
                                << "طالب&Mr_Dorvik.txt";
        QTest::newRow("no name") << ""
                                 << "&Mr_Dorvik.txt";
        // Each replaced character becomes one underscore: the two dots and the slash give three,
        // followed by the x.
        QTest::newRow("parent folder") << "../x"
                                       << "___x&Mr_Dorvik.txt";
        QTest::newRow("two dots alone") << ".."
                                        << "__&Mr_Dorvik.txt";
        // The first two dots are replaced as a pair; the third then stands alone and is kept, just
        // like the single dot in "a.b".
        QTest::newRow("three dots") << "..."
                                    << "__.&Mr_Dorvik.txt";
        QTest::newRow("slash") << "a/b"
                               << "a_b&Mr_Dorvik.txt";
        QTest::newRow("backslash") << "a\\b"
                                   << "a_b&Mr_Dorvik.txt";
        // QDir::filePath returns an absolute name unchanged, so a leading slash that survived
        // would leave the folder altogether.
        QTest::newRow("absolute path") << "/etc/passwd"
                                       << "_etc_passwd&Mr_Dorvik.txt";
        QTest::newRow("line feed and tab") << "a\nb\tc"
                                           << "a_b_c&Mr_Dorvik.txt";
        QTest::newRow("escape and delete") << "a\x1b\x7f"
                                           << "a__&Mr_Dorvik.txt";
        // Built from pieces because a plain C string would end at the NUL and the row would test
        // only "a".
        QTest::newRow("NUL") << QStringLiteral("a") + QChar(0) + QStringLiteral("b") << "a_b&Mr_Dorvik.txt";
        QTest::newRow("dot, single") << "a.b"
                                     << "a.b&Mr_Dorvik.txt";
    }
    void fileNameStaysInItsFolder() {
        QFETCH(QString, account);
        QFETCH(QString, fileName);
        const QString folder = QStringLiteral("/srv/quiz");
        const QString path = QDir(folder).filePath(shuffleFileName(account));

        QCOMPARE(path, folder + u'/' + fileName);
        // cleanPath resolves any ".." first, so a name that climbed out would show a different
        // parent folder here.
        QCOMPARE(QFileInfo(QDir::cleanPath(path)).path(), folder);
    }

    // The user name comes from the user database, not from the environment.
    void systemUserNameIgnoresTheEnvironment() {
        const passwd* entry = getpwuid(geteuid());
        QVERIFY(entry);
        // These values last for the rest of the process. They serve as decoys: a lookup that read
        // any of the three variables would return "someone-else" and fail the comparison.
        qputenv("USER", "someone-else");
        qputenv("LOGNAME", "someone-else");
        qputenv("USERNAME", "someone-else");

        QCOMPARE(systemAccountSources().userName(), QString::fromLocal8Bit(entry->pw_name));
    }
};

// The moc file is included below because the class with Q_OBJECT is defined in this source file,
// not in a header.
QTEST_GUILESS_MAIN(AccountNameTest)
#include "tst_accountname.moc"
