// SPDX-FileCopyrightText: 2026 the Zenvara developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <QWidget>

class QPainter;

namespace zenvara {

class PictureStore;
struct ControlView;

// A picture control: paints the store's picture of its current name over its
// whole area, rendered for the window's zoom factor times the screen's device
// pixel ratio so it stays sharp at every size. An empty name paints nothing.
class PictureControl : public QWidget {
    Q_OBJECT
public:
    // Whether the store keeps the painted picture for the next paint, or the
    // control paints it afresh each time (for a large picture shown rarely).
    enum class Painting { Kept, Afresh };

    PictureControl(const PictureStore& pictures, QWidget* parent, Painting painting = Painting::Kept);

    void apply(const ControlView& view, double zoom);
    void setPicture(const QString& name);
    void setZoom(double zoom);
    const QString& picture() const { return picture_; }
    // Paints the picture with `painter` in this control's coordinates.
    void paintPicture(QPainter& painter) const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    const PictureStore& pictures_;
    const Painting painting_;
    QString picture_;
    double zoom_ = 1.0;
};

} // namespace zenvara
