// SPDX-FileCopyrightText: 2026 the Zenvara developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The information dialog's game side: it opens from the help menu on page 1,
// pages with its buttons, requests silence on "next" with sound off, is
// modal, and the board's timers and the game's waits go on while it is up.

#include "support/GameAccess.h"
#include "support/GameFixture.h"
#include "support/ScriptedPlayer.h"

#include <QRegularExpression>
#include <QTest>

using namespace zenvara;
using namespace zenvara::test;

namespace {

const Control Dialog = Control::FrmHelp;
const QString Gap = QStringLiteral("\r\n\n");

// What the dialog shows: the page box, which buttons show, the page text.
struct Page {
    QString number;
    bool previous;
    bool next;
};

Page shown(const GameFixture& f) {
    return {f[Control::Lblno].text, f[Control::CmdPre].visible, f[Control::CmdNext].visible};
}

// Opens the dialog from the menu; `whileOpen` runs each time events are
// processed while it is up, then the dialog is closed by its close box.
void openAndClose(GameFixture& f, const std::function<void()>& whileOpen) {
    bool done = false;
    f.platform.setPlayer([&] {
        if (done || !f[Dialog].visible)
            return false;
        whileOpen();
        f.game->closeRequested(Dialog);
        done = true;
        return true;
    });
    f.game->click(Control::minfo);
}

} // namespace

class InfoDialogTest : public QObject {
    Q_OBJECT
private slots:
    // Page 1: the good wishes, then three lines, each followed by CR LF LF;
    // the menu command returns once the close box has hidden the dialog.
    void opensOnPageOneAndReturnsWhenClosed() {
        GameFixture f;
        Page page;
        QString text;
        openAndClose(f, [&] {
            page = shown(f);
            text = f[Control::LblInfo].text;
        });
        QVERIFY(!f[Dialog].visible);
        QCOMPARE(f[Dialog].text, QStringLiteral(" معلومات عن البرنامج"));
        QCOMPARE(int(f.state.HelpPage), 1);
        QCOMPARE(page.number, QStringLiteral("1"));
        QVERIFY(!page.previous);
        QVERIFY(page.next);
        const QString opening = QStringLiteral("  مع أصدق تمنياتي بالتوفيق   و التفوق ") + Gap;
        QVERIFY(text.startsWith(opening));
        const QStringList lines = text.mid(opening.size()).split(Gap);
        QCOMPARE(lines.size(), 4); // three lines, each followed by the gap
        QVERIFY(lines.last().isEmpty());
        for (const QString& line : lines.first(3))
            QVERIFY2(!line.trimmed().isEmpty() && !line.contains(u'\r') && !line.contains(u'\n'),
                     qPrintable(line));
    }

    // The pages carry no telephone number and no e-mail address; page 3 ends
    // with the contact line, which points the pupil to the teacher.
    void pagesCarryNoNumbersOrAddresses() {
        GameFixture f;
        QStringList texts;
        openAndClose(f, [&] {
            for (int page = 1; page <= 3; ++page) {
                texts.append(f[Control::LblInfo].text);
                f.game->click(Control::CmdNext);
            }
        });
        QCOMPARE(texts.size(), 3);
        QCOMPARE(texts[1], Gap + QStringLiteral("   ابذل كل جهدك ") + Gap +
                               QStringLiteral("  فإن الله لا يضيع أجر من أحسن عملا "));
        const QRegularExpression numberOrAddress(QStringLiteral("[0-9٠-٩]{3,}|@"));
        for (const QString& text : texts)
            QVERIFY2(!numberOrAddress.match(text).hasMatch(), qPrintable(text));
        QVERIFY(texts[2].split(Gap).size() >= 4);
        QVERIFY(texts[2].split(Gap).last().contains(QStringLiteral("معلم")));
        QVERIFY(texts[0] != texts[2]);
    }

    // Clicks on the buttons from page 1; a hidden button takes no click.
    void paging_data() {
        QTest::addColumn<QList<Control>>("clicks");
        QTest::addColumn<QString>("number");
        QTest::addColumn<bool>("previous");
        QTest::addColumn<bool>("next");
        QTest::newRow("next: page 2, both buttons")
            << QList<Control>{Control::CmdNext} << "2" << true << true;
        QTest::newRow("next twice: page 3, previous only")
            << QList<Control>{Control::CmdNext, Control::CmdNext} << "3" << true << false;
        QTest::newRow("back from 3 to 2")
            << QList<Control>{Control::CmdNext, Control::CmdNext, Control::CmdPre} << "2" << true << true;
        QTest::newRow("back from 2 to 1: next only")
            << QList<Control>{Control::CmdNext, Control::CmdPre} << "1" << false << true;
        QTest::newRow("hidden next on page 3 does nothing")
            << QList<Control>{Control::CmdNext, Control::CmdNext, Control::CmdNext} << "3" << true << false;
        QTest::newRow("hidden previous on page 1 does nothing")
            << QList<Control>{Control::CmdPre} << "1" << false << true;
    }
    void paging() {
        QFETCH(QList<Control>, clicks);
        QFETCH(QString, number);
        GameFixture f;
        Page page;
        openAndClose(f, [&] {
            for (const Control click : clicks)
                f.game->click(click);
            page = shown(f);
        });
        QCOMPARE(page.number, number);
        QCOMPARE(int(f.state.HelpPage), number.toInt());
        QTEST(page.previous, "previous");
        QTEST(page.next, "next");
    }

    // Each opening and each return to the active window starts on page 1.
    void startsAgainOnPageOne() {
        GameFixture f;
        openAndClose(f, [&] {
            f.game->click(Control::CmdNext);
            f.game->click(Control::CmdNext);
        });
        QCOMPARE(int(f.state.HelpPage), 3);
        Page reopened, reactivated;
        openAndClose(f, [&] {
            reopened = shown(f);
            f.game->click(Control::CmdNext);
            f.game->activated(Dialog);
            reactivated = shown(f);
        });
        QCOMPARE(reopened.number, QStringLiteral("1"));
        QCOMPARE(reactivated.number, QStringLiteral("1"));
        QVERIFY(!reactivated.previous);
        QVERIFY(reactivated.next);
    }

    void silenceRequest_data() {
        QTest::addColumn<int>("soundOn");
        QTest::addColumn<QList<Control>>("clicks");
        QTest::addColumn<QList<int>>("sounds");
        QTest::newRow("sound off: next requests silence")
            << 0 << QList<Control>{Control::CmdNext} << QList<int>{112};
        QTest::newRow("sound off: previous does not")
            << 0 << QList<Control>{Control::CmdNext, Control::CmdPre} << QList<int>{112};
        QTest::newRow("sound off: each next")
            << 0 << QList<Control>{Control::CmdNext, Control::CmdNext} << QList<int>{112, 112};
        QTest::newRow("sound on: nothing")
            << 1 << QList<Control>{Control::CmdNext, Control::CmdNext, Control::CmdPre} << QList<int>{};
    }
    void silenceRequest() {
        QFETCH(int, soundOn);
        QFETCH(QList<Control>, clicks);
        QFETCH(QList<int>, sounds);
        GameFixture f;
        f.state.SoundOn = qint16(soundOn);
        openAndClose(f, [&] {
            for (const Control click : clicks)
                f.game->click(click);
        });
        QList<int> requested;
        for (const auto& sound : f.platform.sounds)
            requested.append(sound.number);
        QCOMPARE(requested, sounds);
    }

    // While the dialog is up the board takes no input: neither the exit
    // command nor the hidden reflection spot.
    void boardTakesNoInputWhileOpen() {
        GameFixture f;
        openAndClose(f, [&] {
            f.game->click(Control::mexit);
            f.game->click(Control::Label4);
            f.game->click(Control::minfo);
        });
        QVERIFY(!f[Control::FrmMsgbox].visible);
        QCOMPARE(f.platform.reflectionAttaches, 0);
        QVERIFY(f[Control::Label4].enabled);
    }

    // Opened during the opening jingle's 6400 ms pause and closed at 9 s: the
    // credit colours kept changing while it was up, the pause ran out behind
    // it, and the game put up its first question only once it was closed.
    void gameWaitGoesOnBehindTheDialog() {
        GameFixture f;
        ScriptedPlayer answers(f);
        qint64 openedAt = -1, closedAt = -1, questionAt = -1;
        int colourChangesWhileOpen = 0;
        quint32 lastColour = f[Control::Label1].foreColor;
        f.platform.setAfterEvent([&] {
            const quint32 colour = f[Control::Label1].foreColor;
            if (f[Dialog].visible && colour != lastColour)
                ++colourChangesWhileOpen;
            lastColour = colour;
        });
        f.platform.setPlayer([&] {
            if (f[Dialog].visible) {
                if (f.platform.now() < 9000)
                    return false;
                closedAt = f.platform.now();
                f.game->closeRequested(Dialog);
                return true;
            }
            if (openedAt < 0 && f.platform.now() >= 1000) {
                openedAt = f.platform.now();
                f.game->click(Control::minfo);
                return true;
            }
            if (f.state.QuestionActive == 1 && questionAt < 0) {
                questionAt = f.platform.now();
                f.game->click(Control::mexit);
                return true;
            }
            return answers.operator()();
        });
        f.game->Load();
        QVERIFY(TestAccess<Game>::programEnded(*f.game));
        QCOMPARE(openedAt, qint64(1000));
        QCOMPARE(closedAt, qint64(9000));
        QVERIFY(colourChangesWhileOpen >= 10);
        QCOMPARE(questionAt, qint64(9000));
        QCOMPARE(f.state.Level, qint16(1));
    }
};

QTEST_GUILESS_MAIN(InfoDialogTest)
#include "tst_infodialog.moc"
