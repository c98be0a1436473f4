// SPDX-FileCopyrightText: 2026 the Zenvara developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "game/Control.h"
#include "game/TestAccess.h"

#include <QObject>
#include <QString>
#include <array>

namespace zenvara {

// What one control shows now. Positions are in twips, colours are 0x00BBGGRR
// values, a font size of 0 means the form's default font.
struct ControlView {
    bool visible = true;
    bool enabled = true;
    QString picture; // a name in the picture store
    QString text;    // caption or label text; a form's caption
    quint32 foreColor = 0;
    quint32 backColor = 0;
    double fontSize = 0;
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    int count = 0;       // poll columns: how many slices are shown, from the bottom
    bool opaque = false; // a label paints its back colour
};

// The board model: for every control of every window what the player sees.
// The game writes it; the windows observe it and repaint; tests read it.
class BoardModel : public QObject {
    Q_OBJECT
public:
    BoardModel();

    // Gives a control its look as designed.
    void add(Control control, const ControlView& view);
    const ControlView& operator[](Control control) const { return controls_[int(control)]; }

    void setVisible(Control control, bool visible);
    void setEnabled(Control control, bool enabled);
    void setPicture(Control control, const QString& picture);
    void setText(Control control, const QString& text);
    void setForeColor(Control control, quint32 color);
    void setBackColor(Control control, quint32 color);
    void setFontSize(Control control, double points);
    void setLeft(Control control, int twips);
    void setTop(Control control, int twips);
    void setCount(Control control, int count);
    void setOpaque(Control control, bool opaque);

signals:
    void changed(zenvara::Control control);

private:
    friend struct TestAccess<BoardModel>;

    template <typename T> void assign(Control control, T ControlView::*field, const T& value);

    std::array<ControlView, ControlCount> controls_;
};

} // namespace zenvara
