// SPDX-FileCopyrightText: 2026 the Zenvara developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/controls/LabelFit.h"

#include "game/BoardModel.h"
#include "ui/controls/ControlLook.h"
#include "ui/controls/LabelControl.h"

#include <QTextLayout>

namespace zenvara {

// Repeats the label's layout at zoom 1 without drawing it, and counts the wrapped lines; an empty
// paragraph still takes one line.
bool fitsLabel(const ControlView& label, const QString& text, double points) {
    const QFont font = boardFont(points);
    const QRect area = pixelRect(label);
    QTextOption option;
    option.setTextDirection(Qt::RightToLeft);
    option.setWrapMode(QTextOption::WordWrap);
    int lines = 0;
    for (const QString& paragraph : labelParagraphs(text)) {
        QTextLayout layout(paragraph, font);
        layout.setTextOption(option);
        layout.beginLayout();
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
            // Setting the width is what breaks the line, so its natural width can be measured only
            // afterwards.
            line.setLineWidth(area.width());
            // A word longer than the whole line is not broken: it overflows.
            if (line.naturalTextWidth() > area.width())
                return false;
            ++lines;
        }
        layout.endLayout();
    }
    // At a pixel size of 11, three lines need 3 * 11 * 1.2 = 39.6, which fits a height of 40 but
    // not 39.
    return lines * font.pixelSize() * LabelLinePitch <= area.height();
}

} // namespace zenvara
