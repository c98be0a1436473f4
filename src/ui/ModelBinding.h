// SPDX-FileCopyrightText: 2026 the Zenvara developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "game/Control.h"

#include <QHash>
#include <QObject>
#include <QString>
#include <functional>

class QWidget;

namespace zenvara {

class BoardModel;
struct ControlView;

// Keeps a window's widgets in step with the board model: each bound control
// has one function that shows its view, run at once and again whenever
// the model reports that control changed.
class ModelBinding : public QObject {
    Q_OBJECT
public:
    using Show = std::function<void(const ControlView& view)>;

    ModelBinding(const BoardModel& model, QObject* parent);

    void bind(Control control, Show show);
    // Binds a dialog window to its own control: the control's text is the
    // window's title, and the window opens (through `open`) when the model
    // shows it and hides when the model hides it. `showMore` shows the rest
    // of the control's view, after the title and before the window opens.
    void bindDialog(Control dialog, QWidget& window, std::function<void()> open, Show showMore = {});
    // Shows every bound control again, as after a change of the window's zoom.
    void refresh();

private:
    void changed(Control control);

    const BoardModel& model_;
    QHash<Control, Show> shows_;
};

} // namespace zenvara
