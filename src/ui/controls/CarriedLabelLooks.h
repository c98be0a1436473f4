// SPDX-FileCopyrightText: 2026 the Zenvara developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "ui/controls/LabelLooks.h"

#include <QByteArray>
#include <optional>

namespace zenvara {

// The looks of the board's credit labels, drawn when the program is built and
// carried inside it (as the pictures of CarriedPictures.h are): the one the
// board opens with and those the game cycles through, at a zoom factor and
// pixel ratio of 1. With them the board's first frame shapes no credit text
// and loads none of its fonts, and no look of theirs is drawn at rest. A
// program that carries none (the build's own painter, most tests) draws every
// look, as always.

// The looks the program carries; none if it carries none or their bytes are damaged.
const std::vector<KeptLook>& carriedLabelLooks();

// The pixels carried for `look`, when they are held in `format`.
std::optional<QImage> carriedLookPixels(const LabelsLook& look, QImage::Format format);

// The size a label of `text` in `font` at `zoom` has in a carried look: the
// size of a label sized to its text, known without measuring the text.
std::optional<QSize> carriedLabelSize(const QString& text, const QFont& font, double zoom);

// The looks as the program carries them, and read back; nothing from bytes
// that are damaged.
QByteArray labelLooksBytes(const std::vector<KeptLook>& looks);
std::vector<KeptLook> readLabelLooks(const QByteArray& bytes);

// Where the program carries them: the resource path is ":/" followed by it.
QString carriedLabelLooksPath();

} // namespace zenvara
