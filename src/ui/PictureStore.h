#pragma once

#include <QHash>
#include <QPixmap>
#include <QSize>
#include <QString>

namespace zenvara {

// The picture store: every picture variant of the board, the dialogs and the
// backdrop, by name, as original vector artwork painted at the requested
// device pixel ratio so it stays crisp on high-DPI screens.
class PictureStore {
public:
    // The picture's size in logical pixels (its control's size); an empty size for an unknown name.
    static QSize logicalSize(const QString& name);
    static bool has(const QString& name) { return !logicalSize(name).isEmpty(); }
    static QStringList names();

    // The picture painted at `devicePixelRatio`; cached. A null pixmap for an unknown name.
    QPixmap pixmap(const QString& name, qreal devicePixelRatio) const;

private:
    mutable QHash<QString, QPixmap> cache_;
};

} // namespace zenvara
