// SPDX-FileCopyrightText: 2026 the Zenvara developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "game/BoardModel.h"

namespace zenvara {

// Holds the current look of the controls in an array indexed by the Control value and tells
// observers when something changes. The setters all go through assign, which stores and signals;
// add bypasses it and stays silent, so a design registered while windows observe the model does
// not repaint them.
BoardModel::BoardModel() = default;

void BoardModel::add(Control control, const ControlView& view) {
    controls_[int(control)] = view;
}

// An equal value is dropped without a signal, so callers may set the same look repeatedly, as
// answerHover does.
template <typename T> void BoardModel::assign(Control control, T ControlView::*field, const T& value) {
    T& current = controls_[int(control)].*field;
    if (current == value)
        return;
    // Stored before the signal, because a directly connected slot reads the model at once. The
    // signal names the control but not the field.
    current = value;
    emit changed(control);
}

void BoardModel::setVisible(Control control, bool visible) {
    assign(control, &ControlView::visible, visible);
}
void BoardModel::setEnabled(Control control, bool enabled) {
    assign(control, &ControlView::enabled, enabled);
}
void BoardModel::setPicture(Control control, const QString& picture) {
    assign(control, &ControlView::picture, picture);
}
void BoardModel::setText(Control control, const QString& text) {
    assign(control, &ControlView::text, text);
}
void BoardModel::setForeColor(Control control, quint32 color) {
    assign(control, &ControlView::foreColor, color);
}
void BoardModel::setBackColor(Control control, quint32 color) {
    assign(control, &ControlView::backColor, color);
}
void BoardModel::setFontSize(Control control, double points) {
    assign(control, &ControlView::fontSize, points);
}
void BoardModel::setLeft(Control control, int twips) {
    assign(control, &ControlView::left, twips);
}
void BoardModel::setTop(Control control, int twips) {
    assign(control, &ControlView::top, twips);
}
void BoardModel::setCount(Control control, int count) {
    assign(control, &ControlView::count, count);
}
void BoardModel::setOpaque(Control control, bool opaque) {
    assign(control, &ControlView::opaque, opaque);
}

} // namespace zenvara
