// SPDX-FileCopyrightText: 2026 the Zenvara developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/ModelBinding.h"

#include "game/BoardModel.h"

namespace zenvara {

ModelBinding::ModelBinding(const BoardModel& model, QObject* parent) : QObject(parent), model_(model) {
    connect(&model, &BoardModel::changed, this, &ModelBinding::changed);
}

void ModelBinding::bind(Control control, Show show) {
    show(model_[control]);
    shows_.insert(control, std::move(show));
}

void ModelBinding::refresh() {
    for (auto show = shows_.constBegin(); show != shows_.constEnd(); ++show)
        (*show)(model_[show.key()]);
}

void ModelBinding::changed(Control control) {
    const auto found = shows_.constFind(control);
    if (found != shows_.constEnd())
        (*found)(model_[control]);
}

} // namespace zenvara
