// SPDX-FileCopyrightText: 2026 the Zenvara developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>
#include <QHash>
#include <QImage>
#include <QString>
#include <QStringList>
#include <optional>

namespace zenvara {

// Pictures painted when the program is built and carried inside it, ready to
// show, so that even its very first start on a machine paints none: those of
// the board's first frame, at the plain device pixel ratio of 1 of ordinary
// screens. Any other picture or ratio is painted when it is needed, as always.

// The names of the pictures the build paints and the program carries.
QStringList carriedPictureNames();

// The picture carried for `name` at `devicePixelRatio`, read in place from the
// program's own data; nothing when the program carries none for them (as no
// program but the game itself does) or the carried bytes are damaged.
std::optional<QImage> carriedPicture(const QString& name, qreal devicePixelRatio);

// The pictures, by name, as the program carries them: each picture's name,
// size and format, then its pixels.
QByteArray carriedPicturesBytes(const QHash<QString, QImage>& pictures);

// The pictures in bytes made by carriedPicturesBytes(), read in place (the
// bytes must outlive them); empty if the bytes are damaged.
QHash<QString, QImage> readCarriedPictures(const uchar* bytes, qsizetype size);

// Where the program carries its pictures: the resource path is ":/" followed by it.
QString carriedPicturesPath();

} // namespace zenvara
