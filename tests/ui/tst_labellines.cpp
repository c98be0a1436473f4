// SPDX-FileCopyrightText: 2026 the Zenvara developers
// SPDX-License-Identifier: GPL-3.0-or-later

// How a label breaks its text into lines, and the friend's words on the
// board: every wording with the longest answer of the bank stays inside its
// panel.

#include "WindowsFixture.h"
#include "game/lifelines/FriendCall.h"
#include "game/questions/QuestionBank.h"
#include "support/GameAccess.h"
#include "ui/controls/LabelControl.h"
#include "ui/windows/BoardWindow.h"

#include <QTest>

using namespace zenvara;

// Tests line breaking in two ways: labelParagraphs is compared directly with the expected pieces,
// and the board's label Lblpafin is painted so that its pixels can be examined. The painting tests
// send text through the model with paintedWords, then let inkRows reduce the image to its first
// and last inked row. Comparing such rows shows how far down the text reaches without reading any
// font size.
class LabelLinesTest : public QObject {
    Q_OBJECT

    std::unique_ptr<test::WindowsFixture> f;

    QWidget* words() { return f->windows.board().findChild<QWidget*>(controlName(Control::Lblpafin)); }

    // The label's text painted in a label three times as high as designed,
    // so that nothing is cut at its edge.
    QImage paintedWords(const QString& text) {
        const ControlView& designed = f->board[Control::Lblpafin];
        // Only the height changes, since the width decides where words wrap. It is a constant, not
        // a multiple of the current height, because one test paints several times on the same
        // board. At 15 units per pixel, 3 * 1455 gives 291 pixels.
        TestAccess<BoardModel>::setSize(f->board, Control::Lblpafin, designed.width, 3 * 1455);
        f->board.setText(Control::Lblpafin, text);
        f->board.setVisible(Control::Lblpafin, true);
        return words()->grab().toImage();
    }

    // The rows from the first to the last one that holds any text colour.
    static QPair<int, int> inkRows(const QImage& image, const QColor& background) {
        // Both stay -1 when the whole image is background, so a caller can tell an empty label
        // from ink in row 0.
        int first = -1, last = -1;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                if (QColor(image.pixel(x, y)) != background) {
                    // Only the first inked row sets this, while the last one moves on with each
                    // inked row. Ink in rows 5 to 10 and 20 to 25 gives {5, 25}, gaps included.
                    first = first < 0 ? y : first;
                    last = y;
                    break;
                }
        return {first, last};
    }

private slots:
    void init() { f = std::make_unique<test::WindowsFixture>(); }
    void cleanup() { f.reset(); }

    void breaks_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("lines");
        QTest::newRow("no break") << "ab" << QStringList{"ab"};
        QTest::newRow("CR LF is one break") << "a\r\nb" << QStringList{"a", "b"};
        QTest::newRow("a lone CR") << "a\rb" << QStringList{"a", "b"};
        QTest::newRow("a lone LF") << "a\nb" << QStringList{"a", "b"};
        // Only CR followed by LF counts as a pair; in this order the LF ends "a" and the CR ends
        // an empty line.
        QTest::newRow("LF CR is two breaks") << "a\n\rb" << QStringList{"a", "", "b"};
        QTest::newRow("CR LF LF leaves an empty line") << "a\r\n\nb" << QStringList{"a", "", "b"};
        QTest::newRow("CR then CR LF LF") << "a\rb\r\n\nc" << QStringList{"a", "b", "", "c"};
        // The text after the last break is kept even when empty, so one break gives two lines.
        QTest::newRow("break at the end") << "a\r" << QStringList{"a", ""};
    }

    void breaks() {
        QFETCH(QString, text);
        QTEST(labelParagraphs(text), "lines");
    }

    // On the board a CR, an LF and a CR LF make the same break, and no
    // control character shows.
    void everyBreakPaintsAlike() {
        // Must be exactly the label's background, as inkRows takes every other colour for ink.
        const QColor background(0, 0, 128);
        const QImage crlf = paintedWords(QStringLiteral("السؤال\r\nسهل"));
        QCOMPARE(paintedWords(QStringLiteral("السؤال\rسهل")), crlf);
        QCOMPARE(paintedWords(QStringLiteral("السؤال\nسهل")), crlf);
        const auto twoLines = inkRows(crlf, background);
        const auto oneLine = inkRows(paintedWords(QStringLiteral("السؤال")), background);
        const auto withEmptyLine = inkRows(paintedWords(QStringLiteral("السؤال\r\n\nسهل")), background);
        // The last row alone is compared: a second line must push it down, and an empty line must
        // take up height although it leaves no ink.
        QVERIFY(twoLines.second > oneLine.second);
        QVERIFY(withEmptyLine.second > twoLines.second);
    }

    void friendsWordsFitTheirPanel_data() {
        QTest::addColumn<bool>("correct");
        QTest::addColumn<int>("tone");
        QTest::addColumn<int>("z");
        QTest::addColumn<int>("k");
        QTest::addColumn<int>("w");
        for (int tone = 0; tone <= 3; ++tone)
            QTest::addRow("correct, tone %d", tone) << true << tone << 0 << 0 << 0;
        QTest::newRow("correct, tone 1, z 1") << true << 1 << 1 << 0 << 0;
        QTest::newRow("wrong, t 0, k 0") << false << 0 << 0 << 0 << 0;
        QTest::newRow("wrong, t 0, k 1, w 1") << false << 0 << 0 << 1 << 1;
        QTest::newRow("wrong, t 1") << false << 1 << 0 << 0 << 0;
        QTest::newRow("wrong, t 2") << false << 2 << 0 << 0 << 0;
    }

    void friendsWordsFitTheirPanel() {
        QFETCH(bool, correct);
        QFETCH(int, tone);
        QFETCH(int, z);
        QFETCH(int, k);
        QFETCH(int, w);
        Questions(f->state);
        QString longest;
        // The bank is read from index 1 up to and including QuestionCount. Length is counted in
        // characters, not in painted width, and the first of equally long answers is kept.
        for (int r = 1; r <= f->state.QuestionCount; ++r)
            for (const QString& answer :
                 {f->state.BankA[r], f->state.BankB[r], f->state.BankC[r], f->state.BankD[r]})
                if (answer.size() > longest.size())
                    longest = answer;
        FriendAnswer answer;
        answer.pick = QStringLiteral("4");
        answer.pickIsCorrect = correct;
        answer.tone = tone;
        answer.z = z;
        answer.k = k;
        answer.w = w;
        const QString text = friendWords(answer, QStringLiteral("D : '") + longest + u'\'');

        const auto ink = inkRows(paintedWords(text), QColor(0, 0, 128));
        // A blank label gives -1 for both rows and would pass the limit below, so some ink is
        // required first.
        QVERIFY(ink.first >= 0);
        // 1455 / 15 is 97 pixels, so rows 0 to 96 are inside the panel and ink in row 97 fails.
        QVERIFY2(ink.second < qRound(1455 / 15.0),
                 qPrintable(QStringLiteral("ink down to row %1").arg(ink.second)));
    }
};

QTEST_MAIN(LabelLinesTest)
#include "tst_labellines.moc"
