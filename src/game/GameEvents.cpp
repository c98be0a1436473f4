#include "game/BoardDesign.h"
#include "game/Game.h"

#include <QHash>
#include <algorithm>
#include <initializer_list>

namespace zenvara {

namespace {

int answerOf(const QString& control, const char* prefix) {
    if (control.size() != int(qstrlen(prefix)) + 1 || !control.startsWith(QLatin1String(prefix)))
        return 0;
    const int answer = control.back().unicode() - u'a' + 1;
    return answer >= 1 && answer <= 4 ? answer : 0;
}

// The modal dialogs and their buttons.
const struct {
    const char* dialog;
    std::initializer_list<const char*> buttons;
} ModalDialogs[] = {
    {"FrmMsgbox", {"CmdYes", "CmdNo", "CmdOK"}},
    {"FrmHelp", {"CmdPre", "CmdNext"}},
};

} // namespace

// While a dialog is up it is modal: the other windows take no input.
bool Game::takesInput(const QString& control) const {
    if (unwind_ != Unwind::None)
        return false;
    for (const auto& modal : ModalDialogs) {
        if (board_[QLatin1String(modal.dialog)].visible)
            return std::any_of(modal.buttons.begin(), modal.buttons.end(),
                               [&](const char* button) { return control == QLatin1String(button); });
    }
    return true;
}

void Game::click(const QString& control) {
    if (!takesInput(control))
        return;
    if (const int answer = answerOf(control, "Imaans"))
        return answerClick(answer, false);
    if (const int answer = answerOf(control, "Lbl"))
        return answerClick(answer, true);

    static const QHash<QString, std::function<void(Game&)>> handlers = {
        {QStringLiteral("Imayes"),
         [](Game& g) {
             g.s_.ConfirmDone = 1;
             g.s_.ConfirmYes = 1;
         }},
        {QStringLiteral("Imano"), [](Game& g) { g.s_.ConfirmDone = 1; }},
        {QStringLiteral("LblQuit"), [](Game& g) { g.walkAwayClick(); }},
        {QStringLiteral("Ima5050"), [](Game& g) { g.fiftyFiftyClick(); }},
        {QStringLiteral("Imapaf"), [](Game& g) { g.friendCallClick(); }},
        {QStringLiteral("Imaata"), [](Game& g) { g.audiencePollClick(); }},
        {QStringLiteral("CmdYes"), [](Game& g) { g.messageButtonClick(true); }},
        {QStringLiteral("CmdNo"), [](Game& g) { g.messageButtonClick(false); }},
        {QStringLiteral("CmdOK"), [](Game& g) { g.messageButtonClick(false); }},
        {QStringLiteral("mexit"), [](Game& g) { g.exitCommand(); }},
        {QStringLiteral("minfo"), [](Game& g) { g.infoMenuClick(); }},
        {QStringLiteral("CmdNext"), [](Game& g) { g.infoNextClick(); }},
        {QStringLiteral("CmdPre"), [](Game& g) { g.infoPreviousClick(); }},
        {QStringLiteral("Label4"), [](Game& g) { g.reflectionSpotClick(); }},
        {QStringLiteral("mconon"),
         [](Game& g) {
             g.s_.ConfirmOn = 1;
             g.board_.setEnabled(QStringLiteral("mconon"), false);
             g.board_.setEnabled(QStringLiteral("mconoff"), true);
         }},
        {QStringLiteral("mconoff"),
         [](Game& g) {
             g.s_.ConfirmOn = 0;
             g.board_.setEnabled(QStringLiteral("mconoff"), false);
             g.board_.setEnabled(QStringLiteral("mconon"), true);
         }},
        {QStringLiteral("mson"), [](Game& g) { g.soundOnClick(); }},
        {QStringLiteral("msoff"), [](Game& g) { g.soundOffClick(); }},
        {QStringLiteral("mtr1"), [](Game& g) { g.tuneClick(1); }},
        {QStringLiteral("mtr2"), [](Game& g) { g.tuneClick(2); }},
    };
    if (const auto handler = handlers.constFind(control); handler != handlers.constEnd())
        (*handler)(*this);
}

void Game::keyClick(const QString& control) {
    if (!takesInput(control))
        return;
    if (const int answer = answerOf(control, "Lbl")) {
        if (!answerTakesClick(answer))
            return;
        answerHover(answer);
        click(control);
        // Declined at the final-answer prompt: the highlight goes, as it goes
        // when the pointer leaves the answer.
        if (unwind_ == Unwind::None && s_.ChosenAnswer == 0 && s_.HoverLock != 1)
            clearAnswerHighlight(true, true);
        return;
    }
    click(control);
}

void Game::mouseMove(const QString& control) {
    if (!takesInput(control))
        return;
    if (const int answer = answerOf(control, "Imaans"))
        return answerHover(answer);
    if (const int answer = answerOf(control, "Lbl"))
        return answerHover(answer);

    if (isLifelineIcon(control)) {
        lifelineHover(control);
    } else if (control == QLatin1String("FrmBoard2")) {
        if (s_.HoverLock != 1 && s_.ChosenAnswer == 0)
            clearAnswerHighlight(true, true);
    } else if (control == QLatin1String("Imaquest")) {
        if (s_.HoverLock != 1)
            clearAnswerHighlight(false, false);
    } else if (control == QLatin1String("LblQuestion")) {
        if (s_.HoverLock != 1)
            clearAnswerHighlight(false, true);
    } else if (control == QLatin1String("Imayes")) {
        board_.setPicture(QStringLiteral("Imayes"), QStringLiteral("Imayon"));
        board_.setPicture(QStringLiteral("Imano"), QStringLiteral("Imanoff"));
    } else if (control == QLatin1String("Imano")) {
        board_.setPicture(QStringLiteral("Imano"), QStringLiteral("Imanon"));
        board_.setPicture(QStringLiteral("Imayes"), QStringLiteral("Imayoff"));
    } else if (control == QLatin1String("Imafa")) {
        board_.setPicture(QStringLiteral("Imano"), QStringLiteral("Imanoff"));
        board_.setPicture(QStringLiteral("Imayes"), QStringLiteral("Imayoff"));
    } else if (control == QLatin1String("LblQuit")) {
        if (s_.AnswerLocked != 1 && s_.InputOn != 0)
            board_.setForeColor(QStringLiteral("LblQuit"), Colour::Red);
    }
}

// The board refuses every close; the message dialog closed without a button
// leaves MsgResult at the 0 its caller set, which every caller takes as No;
// the information dialog's close box returns to the board.
void Game::closeRequested(const QString& form) {
    if (form == QLatin1String("FrmMsgbox") || form == QLatin1String("FrmHelp"))
        board_.setVisible(form, false);
}

void Game::activated(const QString& form) {
    if (form == QLatin1String("FrmHelp") && board_[form].visible)
        infoActivate();
}

} // namespace zenvara
