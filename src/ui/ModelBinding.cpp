// SPDX-FileCopyrightText: 2026 the Zenvara developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/ModelBinding.h"

#include "game/BoardModel.h"

#include <QWidget>

namespace zenvara {

ModelBinding::ModelBinding(const BoardModel& model, QObject* parent) : QObject(parent), model_(model) {
    connect(&model, &BoardModel::changed, this, &ModelBinding::changed);
}

// Shows the view before storing the function, since the move leaves `show` unfit to be called.
// Binding a control a second time replaces its earlier function.
void ModelBinding::bind(Control control, Show show) {
    show(model_[control]);
    shows_.insert(control, std::move(show));
}

void ModelBinding::bindDialog(Control dialog, QWidget& window, std::function<void()> open, Show showMore) {
    // The stored function holds a reference to `window`, which must therefore outlive the
    // binding's use of it.
    bind(dialog, [&window, open = std::move(open), showMore = std::move(showMore)](const ControlView& view) {
        window.setWindowTitle(view.text);
        if (showMore)
            showMore(view);
        // A change to a dialog already open, such as a new text, updates it without opening it
        // again.
        if (view.visible && !window.isVisible())
            open();
        else if (!view.visible)
            window.hide();
    });
}

void ModelBinding::refresh() {
    for (auto show = shows_.constBegin(); show != shows_.constEnd(); ++show)
        (*show)(model_[show.key()]);
}

// Changes of controls that this window has not bound are ignored.
void ModelBinding::changed(Control control) {
    const auto found = shows_.constFind(control);
    if (found != shows_.constEnd())
        (*found)(model_[control]);
}

} // namespace zenvara
