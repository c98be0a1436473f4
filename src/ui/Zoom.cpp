// SPDX-FileCopyrightText: 2026 the Zenvara developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/Zoom.h"

#include <algorithm>
#include <cmath>

namespace zenvara {

namespace {

constexpr double Step = 0.25;

} // namespace

std::optional<double> Zoom::parse(const QString& text) {
    bool number = false;
    const double factor = text.toDouble(&number);
    if (!number || !(factor >= Smallest && factor <= Largest)) // NaN fails both
        return std::nullopt;
    return factor;
}

bool Zoom::set(double factor) {
    if (!(factor >= Smallest && factor <= Largest))
        return false;
    if (factor > room_) {
        factor = room_;
        emit limitedByScreen();
    }
    if (factor != factor_) {
        factor_ = factor;
        emit changed();
    }
    return true;
}

void Zoom::setRoom(double largest) {
    room_ = std::clamp(largest, Smallest, Largest);
    if (factor_ > room_) {
        emit limitedByScreen();
        set(room_);
    }
}

// A factor between steps (from the command line) goes to the next step.
void Zoom::stepIn() {
    set(std::min(Largest, (std::floor(factor_ / Step + 1e-9) + 1) * Step));
}

void Zoom::stepOut() {
    set(std::max(Smallest, (std::ceil(factor_ / Step - 1e-9) - 1) * Step));
}

} // namespace zenvara
