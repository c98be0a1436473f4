// SPDX-FileCopyrightText: 2026 the Zenvara developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/windows/BoardWindow.h"

#include "game/BoardModel.h"
#include "game/Game.h"
#include "ui/BoardKeys.h"
#include "ui/ModelBinding.h"
#include "ui/Zoom.h"
#include "ui/access/SpokenFocus.h"
#include "ui/controls/ControlInput.h"
#include "ui/controls/ControlLook.h"
#include "ui/controls/KeptLabels.h"
#include "ui/controls/LabelControl.h"
#include "ui/controls/PictureControl.h"
#include "ui/controls/PollChart.h"
#include "ui/controls/WaitMotion.h"
#include "ui/pictures/PictureStore.h"
#include "ui/windows/BoardMenus.h"
#include "ui/windows/CreditLabelStyle.h"
#include "ui/windows/WindowFrame.h"
#include "ui/windows/WindowPlacement.h"
#include "ui/windows/ZoomedMenuStyle.h"

#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QLayout>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QTimer>
#include <QToolTip>
#include <cmath>

namespace zenvara {

namespace {

constexpr Control Board = Control::FrmBoard2;

// The notice that the zoom stopped at the screen's room: shown this long,
// this long after the board appears.
constexpr int RoomNoticeMs = 5000;
constexpr int RoomNoticeDelayMs = 500;

// The frame the window manager adds, until it has told: a title bar and a
// border of the common sizes.
constexpr QSize UntoldFrame(16, 48);

// In a right-to-left widget a plain AlignRight would put the text on the left.
constexpr Qt::Alignment Right = Qt::AlignRight | Qt::AlignAbsolute;

const LabelStyle Transparent{};
const LabelStyle CentredText{.wordWrap = true};
const LabelStyle Opaque{.opaque = true};
const LabelStyle SpeechFrame{.opaque = true, .framed = true};
const LabelStyle Speech{.opaque = true, .wordWrap = true, .alignment = Right | Qt::AlignTop};

} // namespace

BoardWindow::BoardWindow(const BoardModel& model, Game& game, const PictureStore& pictures, Zoom& zoom)
    : model_(model), game_(game), pictures_(pictures), zoom_(zoom), binding_(new ModelBinding(model, this)),
      input_(new ControlInput(game, this)), board_(new PictureControl(pictures, this)) {
    setObjectName(controlName(Board));
    // A fixed single border: no minimise, maximise or close button.
    setWindowFrame(*this, WindowFrame::TitleBar);
    setLayoutDirection(Qt::RightToLeft);
    // The background is the costliest picture by far: its painting starts
    // first, and runs while the controls are made.
    pictures.prepare({model[Board].picture}, devicePixelRatioF() * zoom.factor());

    board_->setFixedSize(pixelRect(model[Board], zoom.factor()).size());
    // The board's picture covers all of it, so the window's own background is
    // never painted beneath it, neither in the first frame nor at each
    // repaint of a label.
    board_->setAttribute(Qt::WA_OpaquePaintEvent);
    setCentralWidget(board_);
    input_->watch(board_, Board);
    buildBoardMenus(*menuBar(), *binding_, game);
    menuBar()->installEventFilter(this);
    addControls();
    new WaitMotion(model, zoom, board_);
    new SpokenFocus(*board_);

    layout()->setSizeConstraint(QLayout::SetFixedSize);
    adjustSize();
    centreOnScreen(*this);
    binding_->bind(Board, [this](const ControlView& view) {
        setWindowTitle(view.text);
        board_->setPicture(view.picture);
        // What the game has put on the board since is prepared while the
        // window is being mapped, not painted in its first frame.
        if (view.visible && isHidden())
            prepareOpeningPictures();
        setVisible(view.visible);
    });
    connect(&zoom, &Zoom::changed, this, &BoardWindow::applyZoom);
    connect(&zoom, &Zoom::limitedByScreen, this, &BoardWindow::tellOfTheRoom);
    menuBar()->setStyle(zoomedMenuStyle());
    prepareOpeningPictures();
}

// The board and its menus grow together; the window stays centred.
void BoardWindow::applyZoom() {
    const double factor = zoom_.factor();
    board_->setFixedSize(pixelRect(model_[Board], factor).size());
    board_->setZoom(factor);
    const QFont menuFont = boardMenuFont(factor);
    menuBar()->setFont(menuFont);
    for (QMenu* menu : menuBar()->findChildren<QMenu*>())
        menu->setFont(menuFont);
    menuBar()->setProperty(Zoom::Property, factor);
    for (QMenu* menu : menuBar()->findChildren<QMenu*>()) {
        menu->setProperty(Zoom::Property, factor);
        menu->setStyle(zoomedMenuStyle());
    }
    binding_->refresh();
    adjustSize();
    centreOnScreen(*this);
    fitToScreen();
}

// The zoom stops where the board's frame would outgrow the screen's free
// area. The board's size grows in step with the factor, so its size at
// factor 1 gives the room. The offscreen platform's screen is no screen a
// player sees: there the board is drawn at any factor.
void BoardWindow::fitToScreen() {
    if (QGuiApplication::platformName() == QLatin1String("offscreen"))
        return;
    const QRect free = screen()->availableGeometry();
    QSize frame = frameGeometry().size() - size();
    if (frame.isNull())
        frame = UntoldFrame;
    const double factor = zoom_.factor();
    const double room = std::min((free.width() - frame.width()) * factor / width(),
                                 (free.height() - frame.height()) * factor / height());
    zoom_.setRoom(std::floor(room * 100) / 100);
}

bool BoardWindow::event(QEvent* event) {
    const bool handled = QMainWindow::event(event);
    // The window manager's frame is known once the window is shown and framed.
    if (event->type() == QEvent::Show || event->type() == QEvent::Move)
        fitToScreen();
    if (event->type() == QEvent::Show && roomNoticeDue_)
        QTimer::singleShot(RoomNoticeDelayMs, this, &BoardWindow::tellOfTheRoom);
    return handled;
}

// Once a run, in the game's words, where the player looks: over the board.
void BoardWindow::tellOfTheRoom() {
    if (roomNoticeGiven_)
        return;
    roomNoticeDue_ = true;
    if (!isVisible())
        return;
    roomNoticeDue_ = false;
    roomNoticeGiven_ = true;
    QToolTip::showText(mapToGlobal(rect().center()), QStringLiteral("هذا أكبر حجم تتسع له الشاشة"), this, {},
                       RoomNoticeMs);
}

// The pictures the board opens with are painted (or read back from an
// earlier run) while the program starts, so that its first frame only copies
// them: those of its design when it is made, and those the game adds before
// it first shows the board. Pictures already prepared are not asked again.
void BoardWindow::prepareOpeningPictures() {
    QStringList opening;
    for (const PictureControl* control : board_->findChildren<PictureControl*>())
        if (!control->isHidden() && !control->picture().isEmpty())
            opening.append(control->picture());
    pictures_.prepare(opening, devicePixelRatioF() * zoom_.factor());
}

// The window system cannot close the board; the game hears of the attempt.
void BoardWindow::closeEvent(QCloseEvent* event) {
    event->ignore();
    game_.closeRequested(Board);
}

// A key acts only where the pointer could: on a control that is shown and
// enabled. A held key acts once.
void BoardWindow::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_F10 && event->modifiers() == Qt::NoModifier) {
        menuBar()->setActiveAction(menuBar()->actions().value(0));
        return;
    }
    const std::optional<Control> control = boardKeyControl(*event);
    if (!control)
        return QMainWindow::keyPressEvent(event);
    const QWidget* target = board_->findChild<QWidget*>(controlName(*control));
    if (event->isAutoRepeat() || !target || !target->isVisible() || !target->isEnabled())
        return;
    game_.keyClick(*control);
}

// The menu bar keeps the keyboard focus after F10 or Escape in a menu, and
// takes Escape itself even once no item is lit. A key it gets while no item
// is lit belongs to the board again: the focus goes back and the key acts.
bool BoardWindow::eventFilter(QObject* watched, QEvent* event) {
    if (watched != menuBar() || event->type() != QEvent::KeyPress || menuBar()->activeAction())
        return QMainWindow::eventFilter(watched, event);
    menuBar()->clearFocus();
    keyPressEvent(static_cast<QKeyEvent*>(event));
    return true;
}

// The controls from the bottom of the pile to the top: the friend's picture
// lies on its speech frame, and the final-answer prompt and the verdict
// banners cover whatever they overlap.
void BoardWindow::addControls() {
    // The credit labels change colour several times a second for the whole
    // run: one widget beneath them paints them, keeping each look it drew.
    auto* credits = new KeptLabels(*board_);
    for (const Control credit : CreditLabels)
        credits->add(addLabel(credit, creditLabelStyle(credit)));
    addPicture(Control::Imaquest);
    addLabel(Control::LblQuestion, CentredText);
    for (int answer = 1; answer <= 4; ++answer)
        addPicture(answerPanel(answer));
    for (int answer = 1; answer <= 4; ++answer)
        addLabel(answerLabel(answer), CentredText);
    for (int step = 1; step <= 15; ++step)
        addPicture(ladderStep(step));
    for (const Control lifeline : {Control::Ima5050, Control::Imapaf, Control::Imaata})
        addPicture(lifeline);
    addPicture(Control::Imagraph);
    addPollChart();
    for (int i = 0; i < 4; ++i)
        addLabel(percentLabel(i), Opaque);
    addLabel(Control::Lblpafout, SpeechFrame);
    addPicture(Control::Imapafper);
    addLabel(Control::Lblpafin, Speech);
    addPicture(Control::ImaWW);
    addLabel(Control::Label4, Transparent);
    addLabel(Control::LblQuit, Opaque);
    for (const Control picture :
         {Control::Imafa, Control::Imano, Control::Imayes, Control::Imacorrect, Control::Imaincorrect})
        addPicture(picture);
}

void BoardWindow::addPicture(Control name) {
    auto* picture = new PictureControl(pictures_, board_);
    picture->setObjectName(controlName(name));
    input_->watch(picture, name);
    binding_->bind(name, [this, picture](const ControlView& view) { picture->apply(view, zoom_.factor()); });
}

LabelControl* BoardWindow::addLabel(Control name, const LabelStyle& style) {
    auto* label = new LabelControl(style, BoardFontPoints, board_);
    label->setObjectName(controlName(name));
    input_->watch(label, name);
    binding_->bind(name, [this, label](const ControlView& view) { label->apply(view, zoom_.factor()); });
    return label;
}

void BoardWindow::addPollChart() {
    auto* chart = new PollChart(board_);
    chart->setObjectName(QStringLiteral("PollChart"));
    for (int column = 0; column < PollChart::Columns; ++column)
        binding_->bind(pollColumn(column), [this, chart, column](const ControlView& view) {
            chart->apply(column, view, zoom_.factor());
        });
}

} // namespace zenvara
