// SPDX-FileCopyrightText: 2026 the Zenvara developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Plays one winning game on the real windows on a fast clock and saves a
// screenshot of the whole screen at each moment worth looking at: the first
// question, the final-answer prompt, the correct answer, a prize announcement,
// the jingle before question 2, each lifeline (fifty-fifty on question 2, the
// friend on 3 with its ringing, the audience on 4 with its vote) with the
// prompt that hides the friend's and the audience's answers, and the won
// game's backdrop with the play-again question.
// Usage (on an X server with a window manager): zenvara_screenshots FOLDER [BANK.csv]
// With a bank file the game plays its questions instead of the built-in ones.
// ZENVARA_ZOOM=2 in the environment draws the windows twice as large, as
// --zoom 2 does in the program.
#include "game/Game.h"
#include "game/questions/BankSource.h"
#include "platform/QtPlatform.h"
#include "ui/Program.h"
#include "ui/Zoom.h"
#include "ui/windows/BoardWindow.h"
#include "ui/windows/Windows.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QMap>
#include <QScreen>
#include <QSet>
#include <QTemporaryDir>
#include <QTextStream>
#include <QWidget>
#include <QTimer>
#include <cstdio>

namespace {

// Where the question, the answers and the ladder steps stand on the screen,
// one `NAME WxH+X+Y` line each (in device pixels, as ImageMagick crops), for
// measuring their text on the shots (ink_box.sh).
void writePlaces(const QWidget& board, const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Text))
        return;
    QList<zenvara::Control> controls{zenvara::Control::LblQuestion};
    for (int answer = 1; answer <= 4; ++answer)
        controls.append(zenvara::answerLabel(answer));
    for (int step = 1; step <= 15; ++step)
        controls.append(zenvara::ladderStep(step));
    const qreal ratio = board.devicePixelRatioF();
    QTextStream out(&file);
    for (const zenvara::Control control : controls) {
        const auto* widget = board.findChild<const QWidget*>(zenvara::controlName(control));
        const QRect place(widget->mapToGlobal(QPoint()) * ratio, widget->size() * ratio);
        out << zenvara::controlName(control) << ' ' << place.width() << 'x' << place.height() << '+' << place.x()
            << '+' << place.y() << '\n';
    }
}

} // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s FOLDER [BANK.csv]\n", argv[0]);
        return 2;
    }
    QApplication::setLayoutDirection(Qt::RightToLeft); // as the program reads
    const QString folder = QString::fromLocal8Bit(argv[1]);
    QDir().mkpath(folder);
    QTemporaryDir programFolder;
    zenvara::Program program(argc > 2 ? zenvara::bankFileSource(QString::fromLocal8Bit(argv[2]))
                                      : zenvara::QuestionSource(),
                             zenvara::KeptPictures(),
                             {.timeScale = 0.1, .programFolder = programFolder.path(), .endProcess = [] {}});
    if (const auto zoom = zenvara::Zoom::parse(qEnvironmentVariable("ZENVARA_ZOOM")))
        program.windows().zoom().set(*zoom);
    const zenvara::GameState& s = program.state();
    const zenvara::BoardModel& m = program.model();

    // A moment is shot the second time it is seen, once its windows have had
    // a tick to appear and paint; only then does the player act on it.
    QSet<QString> taken;
    QString seen;
    const auto shoot = [&](const QString& name) {
        if (seen != name) {
            seen = name;
            return false;
        }
        if (taken.isEmpty())
            writePlaces(program.windows().board(), folder + QStringLiteral("/places.txt"));
        if (!taken.contains(name))
            QGuiApplication::primaryScreen()->grabWindow(0).save(folder + u'/' + name +
                                                                 QStringLiteral(".png"));
        taken.insert(name);
        return true;
    };

    const QMap<int, zenvara::Control> lifelineAt{
        {2, zenvara::Control::Ima5050}, {3, zenvara::Control::Imapaf}, {4, zenvara::Control::Imaata}};
    QSet<zenvara::Control> lifelinesUsed;

    // Each step runs from its own event, so a handler that waits in a nested
    // loop does not hold up the next step.
    QTimer player;
    bool pending = false;
    player.setInterval(120);
    QObject::connect(&player, &QTimer::timeout, [&] {
        if (pending)
            return;
        pending = true;
        QTimer::singleShot(0, &player, [&] {
            pending = false;
            zenvara::Game& game = program.game();
            if (m[zenvara::Control::FrmMsgbox].visible) {
                if (shoot(QStringLiteral("5-won-backdrop-and-question")))
                    game.click(zenvara::Control::CmdNo);
            } else if (m[zenvara::Control::Imayes].visible) {
                if (shoot(QStringLiteral("2-final-answer-prompt-%1").arg(s.Level)))
                    game.click(zenvara::Control::Imayes);
            } else if (m[zenvara::Control::Imacorrect].visible) {
                shoot(QStringLiteral("3-correct-answer"));
            } else if (m[zenvara::Control::LblQuestion].fontSize == 24 && s.Level == 11) {
                shoot(QStringLiteral("4-prize-announcement-level-10"));
            } else if (s.InputOn == 0 && m[zenvara::Control::Imagraph].visible &&
                       !m[zenvara::Control::Lblg0].visible) {
                shoot(QStringLiteral("6-audience-voting"));
            } else if (s.InputOn == 0 && s.FriendThisQuestion == 1 && !m[zenvara::Control::Imapafper].visible) {
                shoot(QStringLiteral("6-friend-ringing"));
            } else if (s.Level == 2 && m[zenvara::Control::FrmBoard2].visible &&
                       !m[zenvara::Control::LblQuestion].visible) {
                shoot(QStringLiteral("7-jingle-before-question-2"));
            } else if (s.QuestionActive == 1 && s.ChosenAnswer == 0 && s.InputOn == 1) {
                const auto lifeline = lifelineAt.constFind(s.Level);
                const bool withLifeline = lifeline != lifelineAt.cend();
                if (withLifeline && !lifelinesUsed.contains(*lifeline)) {
                    if (!shoot(QStringLiteral("1-question-%1").arg(s.Level)))
                        return;
                    lifelinesUsed.insert(*lifeline);
                    game.mouseMove(*lifeline);
                    game.click(*lifeline);
                    return;
                }
                const QString shot = withLifeline
                                         ? QStringLiteral("6-after-%1").arg(zenvara::controlName(*lifeline))
                                         : QStringLiteral("1-question-%1").arg(s.Level);
                if (!shoot(shot))
                    return;
                const zenvara::Control right = zenvara::answerPanel(s.CorrectAnswer.toInt());
                game.mouseMove(right);
                game.click(right);
            }
        });
    });
    player.start();
    QTimer::singleShot(0, [&] {
        program.run();
        QApplication::quit();
    });
    return QApplication::exec();
}
