// SPDX-FileCopyrightText: 2026 the Zenvara developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/controls/CommandButton.h"

#include "game/BoardModel.h"
#include "game/Game.h"
#include "ui/ModelBinding.h"
#include "ui/Zoom.h"
#include "ui/access/ControlSpeech.h"
#include "ui/art/ArtKit.h"
#include "ui/controls/ControlLook.h"
#include "ui/controls/FocusRing.h"

#include <QCoreApplication>
#include <QProxyStyle>
#include <QPushButton>
#include <QStyleOption>

namespace zenvara {

namespace {

// A button's face as the stage draws its panels: a glass hexagon in the
// button's own colour, glossy above, with a gold rim; lighter under the
// mouse, darker and lit from below while pressed, greyed when disabled.
void paintStageButton(QPainter& painter, const QStyleOption& option) {
    const QRectF box = QRectF(option.rect).adjusted(1.5, 1.5, -1.5, -1.5);
    QColor body = option.palette.color(QPalette::Button);
    if (!(option.state & QStyle::State_Enabled))
        body = QColor::fromHsvF(body.hsvHueF(), body.hsvSaturationF() * 0.3, body.valueF() * 0.85);
    else if (option.state & QStyle::State_Sunken)
        body = body.darker(112);
    else if (option.state & QStyle::State_MouseOver)
        body = body.lighter(108);
    // A gentle gradient: the caption keeps the contrast it has on the plain colour.
    art::PanelLook look{body.lighter(115), body, body.darker(115), art::colour::gold, art::faded(body, 0.7)};
    if (option.state & QStyle::State_Sunken)
        std::swap(look.top, look.bottom);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    art::paintGlassPanel(painter, art::hexagonPath(box, box.height() * 0.3), look);
    painter.restore();
}

// The style draws an access key's underline beneath one letter, and under a
// letter joined to its word, as Arabic letters are, it shows as a dash apart
// from the word. The captions go without it; the key still presses the button.
// The face is the stage's (see paintStageButton); the focused button wears
// the focus ring over it.
class CommandButtonStyle : public QProxyStyle {
public:
    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* returned) const override {
        if (hint == SH_UnderlineShortcut)
            return 0;
        return QProxyStyle::styleHint(hint, option, widget, returned);
    }
    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override {
        if (element != CE_PushButton)
            return QProxyStyle::drawControl(element, option, painter, widget);
        paintStageButton(*painter, *option);
        proxy()->drawControl(CE_PushButtonLabel, option, painter, widget);
        if (widget && (option->state & State_HasFocus))
            paintFocusRing(*painter, option->rect, widget->property(Zoom::Property).toDouble());
    }
};

QStyle* captionStyle() {
    static QStyle* const style = [] {
        auto* made = new CommandButtonStyle;
        made->setParent(QCoreApplication::instance());
        return made;
    }();
    return style;
}

} // namespace

QPushButton* makeCommandButton(Control name, double fontPoints, ModelBinding& binding, Game& game,
                               const Zoom& zoom, QWidget* parent, Qt::LayoutDirection captionDirection) {
    auto* button = new QPushButton(parent);
    button->setObjectName(controlName(name));
    button->setStyle(captionStyle());
    binding.bind(name, [button, fontPoints, &zoom, captionDirection](const ControlView& view) {
        placeControl(*button, view, zoom.factor());
        button->setFont(boardFont(fontPoints * zoom.factor()));
        button->setProperty(Zoom::Property, zoom.factor());
        // A left-to-right isolate: the style draws captions in the window's direction.
        button->setText(captionDirection == Qt::LeftToRight ? u'\u2066' + view.text + u'\u2069' : view.text);
        // A screen reader says the caption without the isolate's marks.
        button->setAccessibleName(spokenCaption(view.text));
        QPalette colours = button->palette();
        colours.setColor(QPalette::Button, windowsColour(view.backColor));
        colours.setColor(QPalette::ButtonText, windowsColour(view.foreColor));
        button->setPalette(colours);
    });
    QObject::connect(button, &QPushButton::clicked, parent, [&game, name] { game.click(name); });
    return button;
}

} // namespace zenvara
