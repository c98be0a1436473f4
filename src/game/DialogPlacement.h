// SPDX-FileCopyrightText: 2026 the Zenvara developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QPointF>
#include <QRectF>
#include <QSizeF>

namespace zenvara {

// Where the message dialog opens, in twips: centred on the board window
// (also while the board is hidden), and 1920 twips lower at level 16, where
// it stands over the backdrop of a won game. Those 1920 twips are the
// backdrop picture's: they grow and shrink as it is drawn larger or smaller.
inline QPointF messageDialogPlace(const QRectF& boardTwips, const QSizeF& dialogTwips, int level,
                                  double backdropScale = 1) {
    QPointF place(boardTwips.left() + boardTwips.width() / 2 - dialogTwips.width() / 2,
                  boardTwips.top() + boardTwips.height() / 2 - dialogTwips.height() / 2);
    if (level == 16)
        place.ry() += 1920 * backdropScale;
    return place;
}

} // namespace zenvara
