// SPDX-FileCopyrightText: 2026 the Zenvara developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/BankTextFit.h"

#include <QApplication>
#include <QTest>

using namespace zenvara;

// Which texts of a bank the board would cut off, measured on the board's own
// labels and font.
class BankTextFitTest : public QObject {
    Q_OBJECT
private slots:
    // The warned columns follow the numbering given to the question built in the test: 2 is the
    // question's text and 5 the answer under test. An empty list means that both texts fit.
    void warnsAboutTextsTheBoardCutsOff_data() {
        QTest::addColumn<QString>("question");
        QTest::addColumn<QString>("answer");
        QTest::addColumn<QStringList>("warnedColumns");
        const QString question =
            QStringLiteral("ما كتلة قطعة حديد حجمها 10 سم³ إذا كانت كثافة الحديد 7.8 جم/سم³؟");
        QTest::newRow("a question on two lines and a short answer")
            << question << QStringLiteral("78 جم") << QStringList{};
        QTest::newRow("the question three times over")
            << question + u' ' + question + u' ' + question << QStringLiteral("78 جم") << QStringList{"2"};
        const QString balance = QStringLiteral("الميزان ذو الكفتين الحساس");
        QTest::newRow("an answer on one line") << question << balance << QStringList{};
        // The same words as the row above, twice with a space between, so that only the number of
        // lines differs.
        QTest::newRow("an answer on two lines") << question << balance + u' ' + balance << QStringList{"5"};
        // The line break starts a second paragraph, so even four characters take two lines.
        QTest::newRow("an answer of two short paragraphs")
            << question << QStringLiteral("78\nجم") << QStringList{"5"};
        // Sixty letters without a space leave no place between words where the line could wrap.
        QTest::newRow("one long word") << question << QString(60, QChar(0x0645)) << QStringList{"5"};
    }
    void warnsAboutTextsTheBoardCutsOff() {
        QFETCH(QString, question);
        QFETCH(QString, answer);
        QFETCH(QStringList, warnedColumns);
        WrittenQuestion q;
        q.line = 7;
        q.question = question;
        q.answers = {QStringLiteral("أ"), QStringLiteral("ب"), answer, QStringLiteral("د")};
        // The question stands in column 2 and the answers in 3 to 6; the third answer is the one
        // that varies, hence column 5.
        q.textColumns = {2, 3, 4, 5, 6};
        QStringList columns;
        for (const BankProblem& warning : textsThatDoNotFit({q})) {
            QCOMPARE(warning.line, 7);
            columns.append(QString::number(warning.column));
        }
        // Comparing the whole list also catches a warning too many.
        QCOMPARE(columns, warnedColumns);
    }
};

int main(int argc, char* argv[]) {
    // Qt picks its platform plugin while QApplication is constructed, so the variable has to be
    // set before that; a platform named by the caller is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    BankTextFitTest test;
    return QTest::qExec(&test, argc, argv);
}
#include "tst_banktextfit.moc"
