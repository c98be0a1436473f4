// SPDX-FileCopyrightText: 2026 the Zenvara developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QColor>
#include <QList>
#include <QPoint>
#include <QRect>
#include <QString>

// Compositions of the store's pictures as the game shows them, positions in twips.
struct Placement {
    QString picture;
    QPoint twips;
};

// Sample text laid over a label's rectangle, to judge the artwork around it.
struct SampleText {
    QRect twips;
    QString text;
    QColor colour = Qt::white;
};

struct Scene {
    QString name;
    QString background;
    QList<Placement> pictures;
    QList<SampleText> texts;
};

QList<Scene> galleryScenes();
