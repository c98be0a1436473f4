// SPDX-FileCopyrightText: 2026 the Zenvara developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

namespace zenvara {

struct ControlView;

// Whether `text` fits the word-wrapping label `label` (its size from the
// board's design) at `points`, laid out as the label draws it: every line
// within the label's width and the lines, LabelLinePitch apart, within its
// height. The label cuts off what does not fit.
bool fitsLabel(const ControlView& label, const QString& text, double points);

} // namespace zenvara
