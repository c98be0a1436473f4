/*
 * Paints catalogue pictures on demand and caches the pixmaps by name and device pixel ratio. The
 * catalogue is built on first use and shared by all stores, while the cache belongs to one store.
 * A request goes from the cache to the catalogue to the painter, and an unknown name ends in an
 * empty pixmap or size.
 */
#include "ui/PictureStore.h"

#include "ui/art/Catalogue.h"

#include <QPainter>

namespace zenvara {

namespace {

struct Catalogue {
    QStringList names;
    QHash<QString, art::Picture> byName;
};

const Catalogue& catalogue() {
    static const Catalogue instance = [] {
        Catalogue c;
        for (const auto& theme : {art::stagePictures(), art::panelPictures(), art::ladderPictures(),
                                  art::lifelinePictures(), art::verdictPictures(), art::finalAnswerPictures(),
                                  art::portraitPictures(), art::chartPictures(), art::dialogPictures(),
                                  art::emblemPictures(), art::celebrationPictures()}) {
            for (const art::Picture& picture : theme) {
                c.names.append(picture.name);
                c.byName.insert(picture.name, picture);
            }
        }
        return c;
    }();
    return instance;
}

// 1.25 gives a key ending in "@1.25". The number is written with six significant digits, so ratios
// that differ only beyond them share a pixmap.
QString cacheKey(const QString& name, qreal devicePixelRatio) {
    return name + QLatin1Char('@') + QString::number(devicePixelRatio);
}

} // namespace

QSize PictureStore::logicalSize(const QString& name) {
    const auto found = catalogue().byName.constFind(name);
    if (found == catalogue().byName.constEnd())
        return {};
    // 15 twips make one pixel at 96 dpi: 1000 twips give 66.67, rounded to 67.
    return {qRound(found->twips.width() / 15.0), qRound(found->twips.height() / 15.0)};
}

QStringList PictureStore::names() {
    return catalogue().names;
}

QPixmap PictureStore::pixmap(const QString& name, qreal devicePixelRatio) const {
    const QString key = cacheKey(name, devicePixelRatio);
    if (const auto cached = cache_.constFind(key); cached != cache_.constEnd())
        return *cached;
    const auto found = catalogue().byName.constFind(name);
    if (found == catalogue().byName.constEnd())
        return {};

    const QSize size = logicalSize(name);
    // The pixmap is allocated in device pixels, but once its ratio is set the painter works in
    // logical units: at ratio 2, a 100 x 50 picture has 200 x 100 pixels and is still painted as
    // 100 x 50.
    QPixmap picture(size * devicePixelRatio);
    picture.setDevicePixelRatio(devicePixelRatio);
    // A new pixmap's content is undefined, so parts the picture leaves unpainted need this fill.
    picture.fill(Qt::transparent);
    {
        // The block ends the painter before the pixmap is copied into the cache and returned.
        QPainter p(&picture);
        p.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing |
                         QPainter::SmoothPixmapTransform);
        found->paint(p, QSizeF(size));
    }
    cache_.insert(key, picture);
    return picture;
}

} // namespace zenvara
