// SPDX-FileCopyrightText: 2026 the Zenvara developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>
#include <QStringList>
#include <optional>

namespace zenvara {

// Pictures painted when the program is built and carried inside it, ready to
// show, so that even its very first start on a machine need not paint them:
// the board's background, by far the costliest picture to paint, at the
// plain device pixel ratio of 1 of ordinary screens. Any other picture or
// ratio is painted when it is needed, as always.

// The names of the pictures the build paints and the program carries.
QStringList carriedPictureNames();

// The picture carried for `name` at `devicePixelRatio`, read in place from the
// program's own data; nothing when the program carries none for them (as no
// program but the game itself does) or the carried bytes are not a picture.
std::optional<QImage> carriedPicture(const QString& name, qreal devicePixelRatio);

// The picture as the program carries it: a small header, then its pixels.
QByteArray carriedPictureBytes(const QImage& picture);

// Where the program carries the picture `name` at a ratio of 1: the resource
// path is ":/" followed by it.
QString carriedPicturePath(const QString& name);

} // namespace zenvara
