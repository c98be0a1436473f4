// SPDX-FileCopyrightText: 2026 the Zenvara developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/windows/ZoomedMenuStyle.h"

#include "platform/ProgramStyle.h"
#include "ui/Zoom.h"

#include <QCoreApplication>
#include <QPainter>
#include <QProxyStyle>
#include <QStyleOption>
#include <QWidget>
#include <cmath>

namespace zenvara {

namespace {

// Scales menu measurements, item padding and arrows by a factor read from the widget being drawn,
// and leaves the rest to the wrapped program style. Each override asks zoomOf afresh, so a single
// shared style can serve menus at different factors. A null widget, or one whose property is unset
// or not positive, counts as factor 1.
double zoomOf(const QWidget* widget) {
    const double factor = widget ? widget->property(Zoom::Property).toDouble() : 0;
    return factor > 0 ? factor : 1;
}

class ZoomedMenus : public QProxyStyle {
public:
    using QProxyStyle::QProxyStyle;

    int pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const override {
        const int base = QProxyStyle::pixelMetric(metric, option, widget);
        switch (metric) {
        case PM_MenuBarItemSpacing:
        case PM_MenuBarHMargin:
        case PM_MenuBarVMargin:
        case PM_MenuBarPanelWidth:
        case PM_MenuHMargin:
        case PM_MenuVMargin:
        case PM_MenuPanelWidth:
        case PM_MenuDesktopFrameWidth:
        case PM_SmallIconSize:
            // Rounded to whole pixels, halves away from zero: a margin of 3 at factor 1.5 is 4.5
            // and becomes 5.
            return int(std::lround(base * zoomOf(widget)));
        default:
            return base;
        }
    }

    // The style pads an item's text by a fixed amount: the padding grows too.
    QSize sizeFromContents(ContentsType type, const QStyleOption* option, const QSize& contents,
                           const QWidget* widget) const override {
        const QSize size = QProxyStyle::sizeFromContents(type, option, contents, widget);
        if (type != CT_MenuBarItem && type != CT_MenuItem)
            return size;
        const double factor = zoomOf(widget);
        // Only the padding is multiplied, as the contents already grow with the font. Contents 60
        // wide in an item of 76 at factor 1.5 give 60 + 16 x 1.5 = 84.
        return contents + (size - contents) * factor;
    }

    // The style draws its arrows at one size whatever the room: drawn about
    // the middle of their place, scaled.
    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget) const override {
        const double factor = zoomOf(widget);
        const bool arrow = element == PE_IndicatorArrowLeft || element == PE_IndicatorArrowRight ||
                           element == PE_IndicatorArrowUp || element == PE_IndicatorArrowDown;
        if (!arrow || factor == 1)
            return QProxyStyle::drawPrimitive(element, option, painter, widget);
        const QPointF middle = QRectF(option->rect).center();
        painter->save();
        // Scaling between the two shifts keeps the middle fixed: at factor 1.5 a point 4 pixels
        // right of it lands 6 pixels right.
        painter->translate(middle);
        painter->scale(factor, factor);
        painter->translate(-middle);
        QProxyStyle::drawPrimitive(element, option, painter, widget);
        painter->restore();
    }
};

} // namespace

QStyle* zoomedMenuStyle() {
    // Made on the first call, which needs the application object to exist as its parent. The proxy
    // owns the ProgramStyle it wraps, so both go with the application and the pointer must not be
    // used after that.
    static QStyle* const style = [] {
        auto* made = new ZoomedMenus(new ProgramStyle);
        made->setParent(QCoreApplication::instance());
        return made;
    }();
    return style;
}

} // namespace zenvara
