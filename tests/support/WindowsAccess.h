// SPDX-FileCopyrightText: 2026 the Zenvara developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "ui/pictures/PictureStore.h"
#include "ui/windows/Reflection.h"
#include "ui/windows/Windows.h"

namespace zenvara {

// The windows the tests and tools look at directly.
template <> struct TestAccess<GameWindows> {
    static BackdropWindow& backdrop(GameWindows& windows) { return *windows.backdrop_; }
    static MessageDialogWindow& messageDialog(GameWindows& windows) { return *windows.messageDialog_; }
    static InfoDialogWindow& infoDialog(GameWindows& windows) { return *windows.infoDialog_; }
};

// The frame the reflection shows.
template <> struct TestAccess<Reflection> {
    static const QImage& frame(const Reflection& reflection) { return reflection.buffer_; }
};

// The pictures' designed sizes.
template <> struct TestAccess<PictureStore> {
    static QSize logicalSize(const QString& name) { return PictureStore::logicalSize(name); }
    static bool has(const QString& name) { return !logicalSize(name).isEmpty(); }
};

} // namespace zenvara
