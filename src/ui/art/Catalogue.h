// SPDX-FileCopyrightText: 2026 the Zenvara developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The pictures of the store, grouped by theme; each theme's source file
// lists its pictures next to the code that paints them.

#include <QList>
#include <QSize>
#include <QString>
#include <functional>

class QPainter;
class QSizeF;

namespace zenvara::art {

struct Picture {
    QString name;
    QSize twips; // the size of the control that shows it
    // Paints the whole picture into a transparent area of `size` logical pixels.
    std::function<void(QPainter& p, const QSizeF& size)> paint;
};

QList<Picture> stagePictures();       // the board background
QList<Picture> panelPictures();       // question and answer panels
QList<Picture> ladderPictures();      // the prize ladder
QList<Picture> lifelinePictures();    // the three lifeline badges
QList<Picture> verdictPictures();     // right and wrong banners
QList<Picture> finalAnswerPictures(); // the final-answer banner and its yes/no icons
QList<Picture> portraitPictures();    // the four friends
QList<Picture> chartPictures();       // the audience-poll chart
QList<Picture> dialogPictures();      // the message dialog's background and icons
QList<Picture> emblemPictures();      // the small decoration
QList<Picture> celebrationPictures(); // the backdrop after a won game

} // namespace zenvara::art
