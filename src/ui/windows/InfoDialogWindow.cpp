// SPDX-FileCopyrightText: 2026 the Zenvara developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/windows/InfoDialogWindow.h"

#include "game/BoardModel.h"
#include "game/Game.h"
#include "ui/ModelBinding.h"
#include "ui/Zoom.h"
#include "ui/controls/CommandButton.h"
#include "ui/controls/ControlLook.h"
#include "ui/controls/LabelControl.h"
#include "ui/windows/WindowFrame.h"
#include "ui/windows/WindowPlacement.h"

#include <QCloseEvent>
#include <QFrame>
#include <QPushButton>
#include <QScreen>

namespace zenvara {

namespace {

constexpr Control Dialog = Control::FrmHelp;

constexpr double DialogFontPoints = 8.25;

} // namespace

// The design's size is the dialog's content; the window system adds its frame.
InfoDialogWindow::InfoDialogWindow(const BoardModel& model, Game& game, QWidget& board, const Zoom& zoom)
    : QWidget(&board, Qt::Dialog), game_(game), board_(board), model_(model), zoom_(zoom),
      binding_(new ModelBinding(model, this)) {
    setObjectName(controlName(Dialog));
    setWindowFrame(*this, WindowFrame::TitleBarWithClose);
    setWindowModality(Qt::ApplicationModal);
    setFixedSize(pixelRect(model[Dialog], zoom.factor()).size());

    addPageText();
    addLine();
    addPageNumber();
    // The captions' arrows point outwards, away from each other, as the
    // buttons stand: previous on the left, next on the right.
    QPushButton* next =
        makeCommandButton(Control::CmdNext, DialogFontPoints, *binding_, game, zoom, this, Qt::LeftToRight);
    QPushButton* previous =
        makeCommandButton(Control::CmdPre, DialogFontPoints, *binding_, game, zoom, this, Qt::LeftToRight);
    setTabOrder(next, previous);

    binding_->bindDialog(Dialog, *this, [this] { open(); });
    connect(&zoom, &Zoom::changed, this, &InfoDialogWindow::applyZoom);
}

void InfoDialogWindow::applyZoom() {
    setFixedSize(pixelRect(model_[Dialog], zoom_.factor()).size());
    binding_->refresh();
    if (isVisible())
        open();
}

// Centred on the screen: its frame, as far as the window system has told.
void InfoDialogWindow::open() {
    QRect frame(QPoint(), size() + frameExtra(*this, board_));
    frame.moveCenter(screen()->availableGeometry().center());
    move(frame.topLeft());
    show();
    activateWindow();
}

// The page text breaks its lines with CR LF, and a lone LF makes an empty
// line; the label breaks lines at LF alone.
void InfoDialogWindow::addPageText() {
    auto* text =
        new LabelControl({.wordWrap = true, .alignment = Qt::AlignRight | Qt::AlignAbsolute | Qt::AlignTop},
                         DialogFontPoints, this);
    text->setObjectName(controlName(Control::LblInfo));
    text->setLayoutDirection(Qt::RightToLeft);
    binding_->bind(Control::LblInfo, [this, text](const ControlView& view) {
        ControlView shown = view;
        shown.text.remove(u'\r');
        text->apply(shown, zoom_.factor());
    });
}

// A one-pixel line across the dialog, cut at its edge.
void InfoDialogWindow::addLine() {
    auto* line = new QFrame(this);
    line->setObjectName(controlName(Control::Line1));
    line->setFrameStyle(QFrame::HLine | QFrame::Plain);
    binding_->bind(Control::Line1, [this, line](const ControlView& view) {
        QRect place = pixelRect(view, zoom_.factor());
        place.setHeight(qRound(zoom_.factor()));
        line->setGeometry(place);
        QPalette colours = line->palette();
        colours.setColor(QPalette::WindowText, windowsColour(view.foreColor));
        line->setPalette(colours);
    });
}

void InfoDialogWindow::addPageNumber() {
    auto* number = new LabelControl({}, DialogFontPoints, this);
    number->setObjectName(controlName(Control::Lblno));
    binding_->bind(Control::Lblno,
                   [this, number](const ControlView& view) { number->apply(view, zoom_.factor()); });
}

bool InfoDialogWindow::event(QEvent* event) {
    const bool handled = QWidget::event(event);
    if (event->type() == QEvent::WindowActivate)
        game_.activated(Dialog);
    return handled;
}

// The close box returns to the board: the game hides the dialog.
void InfoDialogWindow::closeEvent(QCloseEvent* event) {
    event->ignore();
    game_.closeRequested(Dialog);
}

} // namespace zenvara
