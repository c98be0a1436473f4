// SPDX-FileCopyrightText: 2026 the Zenvara developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "game/TestAccess.h"
#include "ui/pictures/KeptPictures.h"

#include <QHash>
#include <QImage>
#include <QPixmap>
#include <QSet>
#include <QSize>
#include <QString>
#include <future>
#include <vector>

class QPainter;

namespace zenvara {

// The picture store: every picture variant of the board, the dialogs and the
// backdrop, by name, as original vector artwork painted at the requested
// device pixel ratio so it stays crisp on high-DPI screens. Each picture is
// painted once per ratio and kept; pictures prepared together are also kept
// on disk between runs when the store is given a folder for them. A picture
// the program carries ready-painted (see CarriedPictures.h) is taken from
// there instead.
class PictureStore {
public:
    explicit PictureStore(KeptPictures kept = KeptPictures());
    ~PictureStore();
    PictureStore(const PictureStore&) = delete;
    PictureStore& operator=(const PictureStore&) = delete;

    static QStringList names();

    // The picture painted at `devicePixelRatio`; cached. A null pixmap for an unknown name.
    QPixmap pixmap(const QString& name, qreal devicePixelRatio) const;

    // Paints the picture straight onto the painter's device, `scale` times its
    // logical size, and keeps nothing: for a large picture shown now and then,
    // whose kept copy would only double what its window already holds.
    static void paintOnce(QPainter& painter, const QString& name, qreal scale);

    // Starts painting these pictures at `devicePixelRatio` on a thread of
    // their own, so that a window can be set up meanwhile and its first frame
    // only has to copy them; pixmap() waits for them if they are not ready.
    // Several calls run side by side; a picture already painted or on its way
    // is not painted again. Pictures kept from an earlier run are read
    // instead of painted, and pictures painted are kept for the next one.
    void prepare(const QStringList& names, qreal devicePixelRatio) const;

private:
    friend struct TestAccess<PictureStore>;

    // The picture's size in logical pixels (its control's size); an empty size for an unknown name.
    static QSize logicalSize(const QString& name);

    using Painted = QHash<QString, QImage>; // by cache key
    void collectPrepared() const;

    const KeptPictures kept_;
    mutable QHash<QString, QPixmap> cache_;
    mutable std::vector<std::future<Painted>> preparing_;
    mutable QSet<QString> onTheirWay_; // cache keys
};

} // namespace zenvara
