#include "ui/controls/ControlLook.h"

#include "game/BoardModel.h"
#include "ui/Fonts.h"

#include <QWidget>

namespace zenvara {

namespace {

int toPixels(int twips) {
    return qRound(twips / double(TwipsPerPixel));
}

// The design's point sizes belong to a 96 dpi screen, like its twips, so a
// font is sized in pixels (8.25 pt = 11 px) and keeps its place among the
// controls whatever dpi the display reports.
constexpr double PixelsPerPoint = 96.0 / 72.0;

} // namespace

QRect pixelRect(const ControlView& view) {
    return {toPixels(view.left), toPixels(view.top), toPixels(view.width), toPixels(view.height)};
}

QColor windowsColour(quint32 bgr) {
    return QColor(bgr & 0xFF, (bgr >> 8) & 0xFF, (bgr >> 16) & 0xFF);
}

QFont boardFont(double points) {
    QFont font(boardFontFamily());
    font.setBold(true);
    font.setPixelSize(qRound(points * PixelsPerPoint));
    return font;
}

void placeControl(QWidget& widget, const ControlView& view) {
    placeControl(widget, view, pixelRect(view));
}

void placeControl(QWidget& widget, const ControlView& view, const QRect& pixels) {
    widget.setGeometry(pixels);
    widget.setEnabled(view.enabled);
    widget.setVisible(view.visible);
}

} // namespace zenvara
