// SPDX-FileCopyrightText: 2026 the Zenvara developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/controls/WaitMotion.h"

#include "game/BoardModel.h"
#include "ui/Zoom.h"
#include "ui/art/ArtKit.h"
#include "ui/controls/ControlLook.h"

#include <QLinearGradient>
#include <QPainter>
#include <cmath>
#include <numbers>

namespace zenvara {

namespace {

using namespace art;

// The rings around the telephone spread this far beyond its icon, in the
// design's pixels.
constexpr int RingRoom = 9;

// The controls whose look tells which wait is on.
bool tellsTheWait(Control control) {
    switch (control) {
    case Control::FrmBoard2:
    case Control::FrmMsgbox:
    case Control::FrmHelp:
    case Control::mtr1:
    case Control::mtr2:
    case Control::LblQuestion:
    case Control::Imagraph:
    case Control::Lblg0:
    case Control::Imapaf:
    case Control::Imapafper:
    case Control::Imacorrect:
    case Control::Imaansa:
    case Control::Imaansb:
    case Control::Imaansc:
    case Control::Imaansd:
        return true;
    default:
        return false;
    }
}

// The control that stays above the motion: the text on the panel it plays
// over, so that the light passes behind the letters; none for the rings,
// which lie over everything around the telephone.
std::optional<Control> coverOf(WaitScene scene, Control over) {
    switch (scene) {
    case WaitScene::QuestionToCome:
    case WaitScene::PrizeWon:
        return Control::LblQuestion;
    case WaitScene::RightAnswer:
        return answerLabel(answerOf(over));
    case WaitScene::AudienceVoting:
        return percentLabel(0);
    case WaitScene::None:
    case WaitScene::FriendRinging:
        return {};
    }
    return {};
}

// 0 to 1 through each `period` seconds.
double cycle(double seconds, double period) {
    return std::fmod(seconds, period) / period;
}

// A soft band of `colour` crossing `shape` from right to left (the board's
// reading direction) once every `period` seconds, resting a little between
// crossings.
void paintSweep(QPainter& p, const QPainterPath& shape, double seconds, double period, const QColor& colour) {
    const QRectF box = shape.boundingRect();
    const double band = box.width() * 0.3;
    // The band travels over 80% of the period, from wholly right of the shape to wholly left of it.
    const double travel = std::min(1.0, cycle(seconds, period) / 0.8);
    const double centre = box.right() + band / 2 - travel * (box.width() + band);
    QLinearGradient light(centre - band / 2, box.top(), centre + band / 2, box.top() + box.height() * 0.2);
    light.setColorAt(0, Qt::transparent);
    light.setColorAt(0.5, colour);
    light.setColorAt(1, Qt::transparent);
    p.fillPath(shape, light);
}

// Two rings spreading from the badge's oval and fading, one a half period
// behind the other, as a ringing bell's waves.
void paintRings(QPainter& p, const QRectF& oval, double seconds) {
    p.setBrush(Qt::NoBrush);
    for (const double offset : {0.0, 0.5}) {
        const double phase = cycle(seconds + offset, 1.0);
        const double grow = phase * RingRoom;
        p.setPen(QPen(faded(colour::gold, (1 - phase) * 0.9), 2 - phase));
        p.drawEllipse(oval.adjusted(-grow, -grow * 0.8, grow, grow * 0.8));
    }
}

// The empty columns of the poll breathing light, brightening and dimming
// one after the other as a wave across the chart. Each column glows whole,
// so nothing looks like a count of votes before the votes are shown.
void paintBreathingColumns(QPainter& p, const BoardModel& model, const QPointF& origin, double seconds) {
    for (int column = 0; column < 4; ++column) {
        const QRectF area = QRectF(pixelRect(model[pollColumn(column)])).translated(-origin);
        const double breath = 0.5 - 0.5 * std::cos(2 * std::numbers::pi * (seconds / 1.6 - column * 0.12));
        QLinearGradient fill(area.topLeft(), area.bottomLeft());
        fill.setColorAt(0, faded(colour::sky, 0.04));
        fill.setColorAt(1, faded(colour::sky, 0.06 + 0.3 * breath));
        p.fillRect(area, fill);
    }
}

} // namespace

WaitMotion::WaitMotion(const BoardModel& model, const Zoom& zoom, QWidget* board)
    : QWidget(board), model_(model), zoom_(zoom) {
    setObjectName(QStringLiteral("WaitMotion"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    hide();
    frames_.setInterval(FrameMs);
    connect(&frames_, &QTimer::timeout, this, qOverload<>(&QWidget::update));
    connect(&model, &BoardModel::changed, this, [this](Control control) {
        if (tellsTheWait(control))
            follow();
    });
    connect(&zoom, &Zoom::changed, this, &WaitMotion::follow);
}

void WaitMotion::follow() {
    const WaitScene scene = waitSceneOf(model_);
    const std::optional<Control> over = waitSceneControl(model_, scene);
    if (!over) {
        scene_ = WaitScene::None;
        over_.reset();
        frames_.stop();
        hide();
        return;
    }
    if (scene != scene_)
        clock_.start();
    scene_ = scene;
    over_ = over;
    const double zoom = zoom_.factor();
    const int room = scene == WaitScene::FriendRinging ? qRound(RingRoom * zoom) : 0;
    setGeometry(pixelRect(model_[*over], zoom).adjusted(-room, -room, room, room));
    const std::optional<Control> cover = coverOf(scene, *over);
    QWidget* coverWidget = cover ? parentWidget()->findChild<QWidget*>(controlName(*cover), Qt::FindDirectChildrenOnly)
                                 : nullptr;
    if (coverWidget)
        stackUnder(coverWidget);
    else
        raise();
    show();
    if (!frames_.isActive())
        frames_.start();
}

// Drawn in the design's pixels of the control it lies over, scaled by the
// zoom, within the shapes the artwork gives the panels and the badge.
void WaitMotion::paintEvent(QPaintEvent*) {
    if (!over_)
        return;
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const double zoom = zoom_.factor();
    p.scale(zoom, zoom);
    const QRect control = pixelRect(model_[*over_]);
    const QSizeF size = control.size();
    const double t = seconds();
    switch (scene_) {
    case WaitScene::None:
        break;
    case WaitScene::QuestionToCome:
    case WaitScene::PrizeWon: {
        // The question panel's glass: a slow white light before a question, a quicker gold one over the prize.
        const bool prize = scene_ == WaitScene::PrizeWon;
        paintSweep(p, hexagonPath(QRectF(2, 3, size.width() - 4, size.height() - 6), 18), t, prize ? 1.3 : 2.4,
                   prize ? faded(colour::paleGold, 0.35) : QColor(255, 255, 255, 70));
        break;
    }
    case WaitScene::RightAnswer:
        paintSweep(p, hexagonPath(QRectF(1.5, 3, size.width() - 3, size.height() - 6), 7), t, 1.1,
                   QColor(255, 255, 255, 90));
        break;
    case WaitScene::FriendRinging:
        p.translate(RingRoom, RingRoom);
        paintRings(p, QRectF(3.5, 3.5, size.width() - 7, size.height() - 7), t);
        break;
    case WaitScene::AudienceVoting:
        paintBreathingColumns(p, model_, control.topLeft(), t);
        break;
    }
}

} // namespace zenvara
