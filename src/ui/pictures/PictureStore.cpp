// SPDX-FileCopyrightText: 2026 the Zenvara developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/pictures/PictureStore.h"

#include "ui/art/Catalogue.h"
#include "ui/pictures/CarriedPictures.h"

#include <QPainter>
#include <QThreadPool>
#include <memory>
#include <utility>

namespace zenvara {

namespace {

// Paints the catalogue's artwork at a given device pixel ratio and hands it out from a cache.
// pixmap() paints what is missing at once, while prepare() sends a batch to Qt's thread pool,
// where it is read from disk or painted and kept. The batch returns as images in a future, and
// collectPrepared() moves them into the cache at the next pixmap() call. The three mutable members
// have no lock, so both calls belong on the GUI thread; the pool's task uses only its own copies.
struct Catalogue {
    QStringList names;
    QHash<QString, art::Picture> byName;
};

const Catalogue& catalogue() {
    // Built at the first call and not changed afterwards. The list keeps the themes' order, which
    // the hash would lose.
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

QString cacheKey(const QString& name, qreal devicePixelRatio) {
    return name + QLatin1Char('@') + QString::number(devicePixelRatio);
}

// Fifteen twips make one logical pixel: 3000 x 1500 twips become 200 x 100.
QSize pixelSize(const art::Picture& picture) {
    return {qRound(picture.twips.width() / 15.0), qRound(picture.twips.height() / 15.0)};
}

void paintArt(QPainter& p, const art::Picture& picture) {
    p.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform);
    picture.paint(p, QSizeF(pixelSize(picture)));
}

QImage paintPicture(const art::Picture& picture, qreal devicePixelRatio) {
    QImage image(pixelSize(picture) * devicePixelRatio, QImage::Format_ARGB32_Premultiplied);
    // The image is sized in device pixels, but with its ratio set before the painter starts,
    // painting is in logical ones: a 100 x 40 picture at ratio 2 fills 200 x 80 pixels.
    image.setDevicePixelRatio(devicePixelRatio);
    // A new QImage's memory is uninitialised, and artwork need not cover all of it.
    image.fill(Qt::transparent);
    QPainter p(&image);
    paintArt(p, picture);
    return image;
}

} // namespace

PictureStore::PictureStore(KeptPictures kept) : kept_(std::move(kept)) {}

PictureStore::~PictureStore() {
    // A packaged_task's future does not wait when it is destroyed, so batches not yet collected
    // are waited for here, with their writing to disk.
    for (const auto& batch : preparing_)
        batch.wait();
}

QSize PictureStore::logicalSize(const QString& name) {
    const auto found = catalogue().byName.constFind(name);
    return found == catalogue().byName.constEnd() ? QSize() : pixelSize(*found);
}

QStringList PictureStore::names() {
    return catalogue().names;
}

QPixmap PictureStore::pixmap(const QString& name, qreal devicePixelRatio) const {
    const QString key = cacheKey(name, devicePixelRatio);
    if (!preparing_.empty())
        collectPrepared();
    if (const auto cached = cache_.constFind(key); cached != cache_.constEnd())
        return *cached;
    const auto found = catalogue().byName.constFind(name);
    if (found == catalogue().byName.constEnd())
        return {};
    const std::optional<QImage> carried = carriedPicture(name, devicePixelRatio);
    const QPixmap picture = QPixmap::fromImage(carried ? *carried : paintPicture(*found, devicePixelRatio));
    cache_.insert(key, picture);
    return picture;
}

void PictureStore::paintOnce(QPainter& painter, const QString& name, qreal scale) {
    const auto found = catalogue().byName.constFind(name);
    if (found == catalogue().byName.constEnd())
        return;
    painter.save();
    painter.scale(scale, scale);
    paintArt(painter, *found);
    painter.restore();
}

void PictureStore::prepare(const QStringList& names, qreal devicePixelRatio) const {
    QList<art::Picture> pictures;
    QStringList keys;
    for (const QString& name : names) {
        const QString key = cacheKey(name, devicePixelRatio);
        const auto found = catalogue().byName.constFind(name);
        if (found == catalogue().byName.constEnd() || cache_.contains(key) || onTheirWay_.contains(key))
            continue;
        // A picture the program carries is there at once: nothing to paint or read.
        if (const std::optional<QImage> carried = carriedPicture(name, devicePixelRatio)) {
            cache_.insert(key, QPixmap::fromImage(*carried));
            continue;
        }
        onTheirWay_.insert(key);
        pictures.append(*found);
        keys.append(key);
    }
    if (pictures.isEmpty())
        return;
    // Painting onto images may run off the GUI thread (fonts are shared
    // safely); the thread works on its own copies of the pictures' painters.
    // It is a thread of Qt's global pool: Qt splits a large fill made on any
    // other thread into parts for that pool and waits for them, which for
    // pictures this size cost more in hand-overs than it saved, but it fills
    // in place on the pool's own threads.
    auto painting =
        std::make_shared<std::packaged_task<Painted()>>([pictures, keys, devicePixelRatio, kept = kept_] {
            if (std::optional<Painted> read = kept.read(keys))
                return *std::move(read);
            Painted painted;
            for (qsizetype i = 0; i < pictures.size(); ++i)
                painted.insert(keys[i], paintPicture(pictures[i], devicePixelRatio));
            kept.keep(painted);
            return painted;
        });
    preparing_.push_back(painting->get_future());
    QThreadPool::globalInstance()->start([painting] { (*painting)(); });
}

void PictureStore::collectPrepared() const {
    for (auto& batch : preparing_) {
        // get() blocks until the batch is done and may be called once per future, so the list is
        // emptied afterwards. Pixmaps are made here because they belong to the GUI thread.
        Painted painted = batch.get();
        // Handing the images over whole spares a copy of each.
        for (auto it = painted.begin(); it != painted.end(); ++it)
            cache_.insert(it.key(), QPixmap::fromImage(std::move(it.value())));
    }
    preparing_.clear();
    onTheirWay_.clear();
}

} // namespace zenvara
