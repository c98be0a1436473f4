// SPDX-FileCopyrightText: 2026 the Zenvara developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "game/BoardDesign.h"
#include "game/Game.h"
#include "game/Pictures.h"

#include <algorithm>
#include <initializer_list>

namespace zenvara {

namespace {

// The modal dialogs and their buttons.
const struct {
    // The rows are tried in order and the first visible dialog decides, so with both up just the
    // buttons of FrmMsgbox work.
    Control dialog;
    std::initializer_list<Control> buttons;
} ModalDialogs[] = {
    {Control::FrmMsgbox, {Control::CmdYes, Control::CmdNo, Control::CmdOK}},
    {Control::FrmHelp, {Control::CmdPre, Control::CmdNext}},
};

} // namespace

// What a click on each control does; the answers' panels and labels are
// handled before this table is looked at.
const QHash<Control, Game::ClickHandler>& Game::clickHandlers() {
    // Built on the first call and then shared, which is why each handler is passed the Game it
    // acts on.
    static const QHash<Control, ClickHandler> handlers = {
        {Control::Imayes,
         [](Game& g) {
             // Both answers set ConfirmDone, which marks the prompt as answered. ConfirmYes tells
             // them apart, so Imano leaves it alone and relies on it being 0 beforehand.
             g.s_.ConfirmDone = 1;
             g.s_.ConfirmYes = 1;
         }},
        {Control::Imano, [](Game& g) { g.s_.ConfirmDone = 1; }},
        {Control::LblQuit, [](Game& g) { g.walkAwayClick(); }},
        {Control::Ima5050, [](Game& g) { g.lifelines_.click(Control::Ima5050); }},
        {Control::Imapaf, [](Game& g) { g.lifelines_.click(Control::Imapaf); }},
        {Control::Imaata, [](Game& g) { g.lifelines_.click(Control::Imaata); }},
        {Control::CmdYes, [](Game& g) { g.message_.buttonClick(true); }},
        {Control::CmdNo, [](Game& g) { g.message_.buttonClick(false); }},
        {Control::CmdOK, [](Game& g) { g.message_.buttonClick(false); }},
        {Control::mexit, [](Game& g) { g.exitCommand(); }},
        {Control::minfo, [](Game& g) { g.info_.menuClick(); }},
        {Control::CmdNext, [](Game& g) { g.info_.nextClick(); }},
        {Control::CmdPre, [](Game& g) { g.info_.previousClick(); }},
        {Control::Label4, [](Game& g) { g.reflectionSpotClick(); }},
        {Control::mconon,
         [](Game& g) {
             // The two menu items stay opposites: the one matching ConfirmOn is disabled, the
             // other enabled. Load starts from ConfirmOn 1 with mconon disabled.
             g.s_.ConfirmOn = 1;
             g.board_.setEnabled(Control::mconon, false);
             g.board_.setEnabled(Control::mconoff, true);
         }},
        {Control::mconoff,
         [](Game& g) {
             g.s_.ConfirmOn = 0;
             g.board_.setEnabled(Control::mconoff, false);
             g.board_.setEnabled(Control::mconon, true);
         }},
        {Control::mson, [](Game& g) { g.sound_.soundOnClick(); }},
        {Control::msoff, [](Game& g) { g.sound_.soundOffClick(); }},
        {Control::mtr1, [](Game& g) { g.sound_.tuneClick(1); }},
        {Control::mtr2, [](Game& g) { g.sound_.tuneClick(2); }},
    };
    return handlers;
}

bool Game::actsOnClick(Control control) {
    return answerOf(control) != 0 || clickHandlers().contains(control);
}

// While a dialog is up it is modal: the other windows take no input.
bool Game::takesInput(Control control) const {
    // Tested before the dialogs, so once the game is leaving even their buttons are dead.
    if (wait_.leaving())
        return false;
    for (const auto& modal : ModalDialogs) {
        // With FrmHelp up, CmdNext passes and minfo does not, so the dialog cannot be opened a
        // second time over itself.
        if (board_[modal.dialog].visible)
            return std::find(modal.buttons.begin(), modal.buttons.end(), control) != modal.buttons.end();
    }
    return true;
}

// A handler can run a wait of its own: minfo returns only after its wait on FrmHelp ends, and the
// clicks on that dialog come through here meanwhile.
void Game::click(Control control) {
    if (!takesInput(control))
        return;
    if (const int answer = answerOf(control))
        return answerClick(answer, isAnswerLabel(control));
    // value() gives an empty handler for a control that is not in the table, and the click is then
    // dropped.
    if (const ClickHandler handler = clickHandlers().value(control))
        handler(*this);
}

// A key press on an answer label has no pointer to light it first, so hover and click are played
// in that order.
void Game::keyClick(Control control) {
    if (!takesInput(control))
        return;
    if (const int answer = answerOf(control); answer != 0 && isAnswerLabel(control)) {
        // Checked before the hover, so a refused key press leaves no highlight behind.
        if (!answerTakesClick(answer))
            return;
        answerHover(answer);
        click(control);
        // Declined at the final-answer prompt: the highlight goes, as it goes
        // when the pointer leaves the answer.
        if (!wait_.leaving() && s_.ChosenAnswer == 0 && !s_.HoverLock)
            clearAnswerHighlight(true, true);
        return;
    }
    click(control);
}

void Game::mouseMove(Control control) {
    if (!takesInput(control))
        return;
    if (const int answer = answerOf(control))
        return answerHover(answer);

    if (Lifelines::isIcon(control)) {
        lifelines_.hover(control);
    } else if (control == Control::FrmBoard2) {
        // The background keeps the highlight of a chosen answer; Imaquest and LblQuestion below
        // look at HoverLock alone.
        if (!s_.HoverLock && s_.ChosenAnswer == 0)
            clearAnswerHighlight(true, true);
    } else if (control == Control::Imaquest) {
        if (!s_.HoverLock)
            clearAnswerHighlight(false, false);
    } else if (control == Control::LblQuestion) {
        if (!s_.HoverLock)
            clearAnswerHighlight(false, true);
    } else if (control == Control::Imayes) {
        // Lighting one button rests the other, so at most one is lit; the pointer on Imafa rests
        // both.
        board_.setPicture(Control::Imayes, pictureOf(Control::Imayes, Look::Lit));
        board_.setPicture(Control::Imano, pictureOf(Control::Imano));
    } else if (control == Control::Imano) {
        board_.setPicture(Control::Imano, pictureOf(Control::Imano, Look::Lit));
        board_.setPicture(Control::Imayes, pictureOf(Control::Imayes));
    } else if (control == Control::Imafa) {
        board_.setPicture(Control::Imano, pictureOf(Control::Imano));
        board_.setPicture(Control::Imayes, pictureOf(Control::Imayes));
    } else if (control == Control::LblQuit) {
        if (s_.AnswerLocked != 1 && s_.InputOn != 0)
            board_.setForeColor(Control::LblQuit, Colour::Red);
    }
}

// The board refuses every close; the message dialog closed without a button
// leaves MsgResult at the 0 its caller set, which every caller takes as No;
// the information dialog's close box returns to the board.
void Game::closeRequested(Control form) {
    // Hiding is all it takes: MessageDialog::show and InfoDialog::menuClick both wait for their
    // form to become invisible.
    if (form == Control::FrmMsgbox || form == Control::FrmHelp)
        board_.setVisible(form, false);
}

void Game::activated(Control form) {
    // activate() goes back to page 1, so an activation reported while the form is hidden is
    // ignored.
    if (form == Control::FrmHelp && board_[form].visible)
        info_.activate();
}

} // namespace zenvara
