#include "game/BoardModel.h"

#include <stdexcept>

namespace zenvara {

BoardModel::BoardModel() = default;

void BoardModel::add(const QString& name, const ControlView& view) {
    if (!controls_.contains(name))
        order_.append(name);
    controls_.insert(name, view);
}

const ControlView& BoardModel::operator[](const QString& name) const {
    const auto it = controls_.constFind(name);
    if (it == controls_.constEnd())
        throw std::out_of_range("no control named " + name.toStdString());
    return *it;
}

ControlView& BoardModel::at(const QString& name) {
    const auto it = controls_.find(name);
    if (it == controls_.end())
        throw std::out_of_range("no control named " + name.toStdString());
    return *it;
}

template <typename T> void BoardModel::assign(const QString& name, T ControlView::*field, const T& value) {
    T& current = at(name).*field;
    if (current == value)
        return;
    current = value;
    emit changed(name);
}

void BoardModel::setVisible(const QString& name, bool visible) {
    assign(name, &ControlView::visible, visible);
}
void BoardModel::setEnabled(const QString& name, bool enabled) {
    assign(name, &ControlView::enabled, enabled);
}
void BoardModel::setPicture(const QString& name, const QString& picture) {
    assign(name, &ControlView::picture, picture);
}
void BoardModel::setText(const QString& name, const QString& text) {
    assign(name, &ControlView::text, text);
}
void BoardModel::setForeColor(const QString& name, quint32 color) {
    assign(name, &ControlView::foreColor, color);
}
void BoardModel::setBackColor(const QString& name, quint32 color) {
    assign(name, &ControlView::backColor, color);
}
void BoardModel::setFontSize(const QString& name, double points) {
    assign(name, &ControlView::fontSize, points);
}
void BoardModel::setLeft(const QString& name, int twips) {
    assign(name, &ControlView::left, twips);
}
void BoardModel::setTop(const QString& name, int twips) {
    assign(name, &ControlView::top, twips);
}
void BoardModel::setCount(const QString& name, int count) {
    assign(name, &ControlView::count, count);
}
void BoardModel::setOpaque(const QString& name, bool opaque) {
    assign(name, &ControlView::opaque, opaque);
}

void BoardModel::setSize(const QString& name, int widthTwips, int heightTwips) {
    ControlView& view = at(name);
    if (view.width == widthTwips && view.height == heightTwips)
        return;
    view.width = widthTwips;
    view.height = heightTwips;
    emit changed(name);
}

QString BoardModel::indexed(const QString& array, int index) {
    return array + u'(' + QString::number(index) + u')';
}

} // namespace zenvara
