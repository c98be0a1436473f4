// SPDX-FileCopyrightText: 2026 the Zenvara developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/windows/MessageDialogWindow.h"

#include "game/BoardModel.h"
#include "game/DialogPlacement.h"
#include "game/Game.h"
#include "game/GameState.h"
#include "ui/ModelBinding.h"
#include "ui/Zoom.h"
#include "ui/controls/CommandButton.h"
#include "ui/controls/ControlLook.h"
#include "ui/controls/LabelControl.h"
#include "ui/controls/PictureControl.h"
#include "ui/windows/BackdropWindow.h"
#include "ui/windows/WindowFrame.h"
#include "ui/windows/WindowPlacement.h"

#include <QCloseEvent>
#include <QPushButton>

namespace zenvara {

namespace {

// Builds a modal dialog whose icon, text, buttons and background follow the model through one
// binding. The binding opens the dialog, and opening places it before showing it. A zoom change
// resizes the window first, then redraws the controls, and places it again only if it is on
// screen. A close request is passed to the game and leaves the dialog as it is.
constexpr Control Dialog = Control::FrmMsgbox;

constexpr double DialogFontPoints = 8.25;

} // namespace

// The arguments are kept as references, so they must outlive the window. The background is made in
// the initialiser list, before the other children, and so lies beneath them: Qt stacks siblings in
// the order they are made.
MessageDialogWindow::MessageDialogWindow(const BoardModel& model, Game& game, const GameState& state,
                                         const PictureStore& pictures, QWidget& board,
                                         const BackdropWindow& backdrop, const Zoom& zoom)
    : QWidget(&board, Qt::Dialog), game_(game), state_(state), board_(board), backdrop_(backdrop),
      model_(model), zoom_(zoom), binding_(new ModelBinding(model, this)),
      background_(new PictureControl(pictures, this)) {
    setObjectName(controlName(Dialog));
    setWindowFrame(*this, WindowFrame::TitleBar);
    setLayoutDirection(Qt::RightToLeft);
    setWindowModality(Qt::ApplicationModal);
    setFixedSize(pixelRect(model[Dialog], zoom.factor()).size());
    // Needs the size fixed just above, since rect() reads it.
    background_->setGeometry(rect());

    auto* icon = new PictureControl(pictures, this);
    icon->setObjectName(controlName(Control::Imatype));
    // The factor is read at each call, not captured, so a refresh after a zoom change draws at the
    // new size.
    binding_->bind(Control::Imatype,
                   [this, icon](const ControlView& view) { icon->apply(view, zoom_.factor()); });

    // The text stands at the right of its label, where a right-to-left line
    // begins, and in the middle of its height, beside the icon's middle.
    auto* text =
        new LabelControl({.wordWrap = true, .alignment = Qt::AlignRight | Qt::AlignAbsolute | Qt::AlignVCenter},
                         DialogFontPoints, this);
    text->setObjectName(controlName(Control::Lblmsg));
    binding_->bind(Control::Lblmsg,
                   [this, text](const ControlView& view) { text->apply(view, zoom_.factor()); });

    QPushButton* yes = addButton(Control::CmdYes);
    QPushButton* no = addButton(Control::CmdNo);
    QPushButton* ok = addButton(Control::CmdOK);
    setTabOrder(yes, no);
    setTabOrder(no, ok);

    binding_->bindDialog(
        Dialog, *this, [this] { open(); },
        [this](const ControlView& view) { background_->setPicture(view.picture); });
    connect(&zoom, &Zoom::changed, this, &MessageDialogWindow::applyZoom);
}

// The background takes only its picture from the binding, so its size and zoom are set here by
// hand. The window is resized first because rect() and place() both read its size. A hidden dialog
// needs no move, as open() places it.
void MessageDialogWindow::applyZoom() {
    setFixedSize(pixelRect(model_[Dialog], zoom_.factor()).size());
    background_->setGeometry(rect());
    background_->setZoom(zoom_.factor());
    binding_->refresh();
    if (isVisible())
        place();
}

QPushButton* MessageDialogWindow::addButton(Control name) {
    return makeCommandButton(name, DialogFontPoints, *binding_, game_, zoom_, this);
}

void MessageDialogWindow::open() {
    // Placed before it is shown, so that it does not appear elsewhere and then jump.
    place();
    show();
    activateWindow();
}

// Centred on the board's frame, also while the board is hidden; the
// placement rule works in twips on the frames.
void MessageDialogWindow::place() {
    // size() leaves out the window frame, so the frame's extra is added before the change to
    // twips.
    const QSizeF frameTwips = QSizeF(size() + frameExtra(*this, board_)) * TwipsPerPixel;
    const QPointF place =
        messageDialogPlace(frameInTwips(board_), frameTwips, state_.Level, backdrop_.scale());
    // For a window, move() sets the frame's corner, which is what the rule returns. Rounding goes
    // to the nearest whole pixel.
    move(qRound(place.x() / TwipsPerPixel), qRound(place.y() / TwipsPerPixel));
    keepOnScreen(*this, board_);
}

// Closed by the window system, not by a button: the game decides.
void MessageDialogWindow::closeEvent(QCloseEvent* event) {
    // An accepted close would hide the widget while the model still shows it.
    event->ignore();
    game_.closeRequested(Dialog);
}

} // namespace zenvara
