// SPDX-FileCopyrightText: 2026 the Zenvara developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "game/BoardModel.h"

#include <QWidget>
#include <array>

namespace zenvara {

// The audience poll's four columns, each a stack of thin slices that fade
// from light cyan at the bottom to almost white at the top. A column shows
// the model's count of slices from the bottom. The columns have no handlers,
// so the pointer passes through to the chart's background.
class PollChart : public QWidget {
    Q_OBJECT
public:
    static constexpr int Columns = 4;
    static constexpr int Slices = 100;

    explicit PollChart(QWidget* parent);

    void apply(int column, const ControlView& view, double zoom);

    // Slice 0 is the bottom one.
    static QColor sliceColour(int slice);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void placeOverColumns();

    std::array<ControlView, Columns> columns_;
    double zoom_ = 1.0;
};

} // namespace zenvara
