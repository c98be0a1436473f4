// SPDX-FileCopyrightText: 2026 the Zenvara developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QFont>
#include <QImage>
#include <QRect>
#include <QRgb>
#include <QSize>
#include <QString>
#include <vector>

namespace zenvara {

// What one label looks like, as far as its pixels are concerned.
struct LabelLook {
    QString text;
    QRgb colour = 0;
    QFont font;
    QRect place;
    double zoom = 1;
    bool visible = false;
    bool operator==(const LabelLook&) const = default;
};

// What a few labels lying over a picture look like together (see KeptLabels):
// each label's look, the picture beneath and its size, the area they cover
// and the pixel ratio it is drawn at.
struct LabelsLook {
    std::vector<LabelLook> labels;
    QString picture;
    QSize background;
    QRect area;
    qreal ratio = 1;
    bool operator==(const LabelsLook&) const = default;
};

// A look and its pixels: the look's area, in the window's pixel format.
struct KeptLook {
    LabelsLook look;
    QImage pixels;
};

} // namespace zenvara
