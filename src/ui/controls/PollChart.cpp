// SPDX-FileCopyrightText: 2026 the Zenvara developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/controls/PollChart.h"

#include "ui/controls/ControlLook.h"

#include <QPainter>
#include <algorithm>
#include <cmath>

namespace zenvara {

namespace {

// Slices are 24 twips high and 23 apart, so neighbours overlap by one twip.
constexpr int SliceHeight = 24;
constexpr int SlicePitch = 23;

QRect twipsRect(const ControlView& view) {
    return {view.left, view.top, view.width, view.height};
}

} // namespace

PollChart::PollChart(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

QColor PollChart::sliceColour(int slice) {
    return windowsColour(0xFFFF10 + 2 * slice);
}

void PollChart::apply(int column, const ControlView& view, double zoom) {
    columns_[column] = view;
    zoom_ = zoom;
    placeOverColumns();
    setVisible(std::any_of(columns_.begin(), columns_.end(), [](const ControlView& c) { return c.visible; }));
    update();
}

// The widget covers the columns' twips area (at the zoom factor) rounded
// outwards to whole pixels.
void PollChart::placeOverColumns() {
    QRect area;
    for (const ControlView& column : columns_)
        area |= twipsRect(column);
    const double perPixel = TwipsPerPixel / zoom_;
    const int left = int(std::floor(area.left() / perPixel));
    const int top = int(std::floor(area.top() / perPixel));
    const int right = int(std::ceil((area.left() + area.width()) / perPixel));
    const int bottom = int(std::ceil((area.top() + area.height()) / perPixel));
    setGeometry(left, top, right - left, bottom - top);
}

// Painted in twips through the painter's scale, so the slices land where the
// design puts them at any zoom factor and device pixel ratio.
void PollChart::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const double perPixel = TwipsPerPixel / zoom_;
    painter.scale(1.0 / perPixel, 1.0 / perPixel);
    painter.translate(-x() * perPixel, -y() * perPixel);
    for (const ControlView& column : columns_) {
        if (!column.visible)
            continue;
        const int bottomSliceTop = column.top + column.height - SliceHeight;
        const int shown = std::clamp(column.count, 0, Slices);
        for (int slice = 0; slice < shown; ++slice) {
            const QRectF area(column.left, bottomSliceTop - SlicePitch * slice, column.width, SliceHeight);
            painter.fillRect(area, sliceColour(slice));
        }
    }
}

} // namespace zenvara
