// SPDX-FileCopyrightText: 2026 the Zenvara developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "records/ResultsPlace.h"

#include <QDir>
#include <QSettings>
#include <QStandardPaths>
#include <QTest>

using namespace zenvara;

// Checks where resultsPlace puts a results file and whether recording is on, from a config file,
// an environment variable and the account name. Qt Test runs the test function once per data row;
// each run writes its own config file, sets the variable, makes the call and compares both fields.
class ResultsPlaceTest : public QObject {
    Q_OBJECT
private slots:
    // Must run before any path is looked up: test mode redirects the standard locations, so the
    // user's real config file is neither overwritten nor removed.
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }
    void placeFromConfigAndEnvironment_data();
    void placeFromConfigAndEnvironment();
};

void ResultsPlaceTest::placeFromConfigAndEnvironment_data() {
    QTest::addColumn<QString>("config"); // the [results] section's lines
    QTest::addColumn<QString>("environment");
    QTest::addColumn<QString>("account");
    QTest::addColumn<bool>("record");
    QTest::addColumn<QString>("file"); // "DATA/" for the account's data folder

    QTest::newRow("nothing set") << ""
                                 << ""
                                 << "amal" << true << "DATA/results.sqlite";
    // Turning recording off leaves the file's place unchanged.
    QTest::newRow("turned off in the config file") << "record=false"
                                                   << ""
                                                   << "amal" << false << "DATA/results.sqlite";
    QTest::newRow("shared folder in the config file") << "folder=/srv/class"
                                                      << ""
                                                      << "amal" << true << "/srv/class/amal@pc-7.sqlite";
    QTest::newRow("the environment's folder wins") << "folder=/srv/class"
                                                   << "/mnt/share"
                                                   << "amal" << true << "/mnt/share/amal@pc-7.sqlite";
    // Each dot and slash turns into one underscore: the six characters of ../../ give six
    // underscores.
    QTest::newRow("an account name cannot lead out of the folder")
        << ""
        << "/mnt/share"
        << "../../etc/x" << true << "/mnt/share/______etc_x@pc-7.sqlite";
}

// One file per account and machine in a shared folder; the account's own
// data folder otherwise; recording off only when the file says so.
void ResultsPlaceTest::placeFromConfigAndEnvironment() {
    QFETCH(QString, config);
    QFETCH(QString, environment);
    QFETCH(QString, account);
    QFETCH(bool, record);
    QFETCH(QString, file);

    const QString configFile = QDir(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation))
                                   .filePath(QStringLiteral("Zenvara/zenvara.ini"));
    QDir().mkpath(QFileInfo(configFile).absolutePath());
    QFile ini(configFile);
    QVERIFY(ini.open(QIODevice::WriteOnly | QIODevice::Truncate));
    // An empty config leaves the section without keys, which stands for nothing set.
    ini.write("[results]\n" + config.toUtf8() + "\n");
    // Closing flushes the text to disk before resultsPlace reads it.
    ini.close();
    // Set for every row, even when empty, so that no earlier row's folder lingers; an empty value
    // counts as no folder.
    qputenv("ZENVARA_RESULTS_DIR", environment.toUtf8());

    const ResultsPlace place = resultsPlace(account, QStringLiteral("pc-7"));
    // Removed before the comparisons, because a failing QCOMPARE returns from the function at
    // once.
    QFile::remove(configFile);
    QCOMPARE(place.record, record);
    // The data folder is known only at run time; rows with a shared folder contain no DATA/ and
    // stay as written.
    file.replace(QStringLiteral("DATA/"),
                 QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + QLatin1Char('/'));
    QCOMPARE(place.file, file);
}

QTEST_GUILESS_MAIN(ResultsPlaceTest)
#include "tst_resultsplace.moc"
