// SPDX-FileCopyrightText: 2026 the Zenvara developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/controls/CommandButton.h"

#include "game/BoardModel.h"
#include "game/Game.h"
#include "ui/ModelBinding.h"
#include "ui/Zoom.h"
#include "ui/access/ControlSpeech.h"
#include "ui/controls/ControlLook.h"
#include "ui/controls/FocusRing.h"

#include <QCoreApplication>
#include <QProxyStyle>
#include <QPushButton>
#include <QStyleOption>

namespace zenvara {

namespace {

// The style draws an access key's underline beneath one letter, and under a
// letter joined to its word, as Arabic letters are, it shows as a dash apart
// from the word. The captions go without it; the key still presses the button.
// The focused button wears the focus ring over the style's own face.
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
        QProxyStyle::drawControl(element, option, painter, widget);
        if (element == CE_PushButton && widget && (option->state & State_HasFocus))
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
