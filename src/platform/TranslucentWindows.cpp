// SPDX-FileCopyrightText: 2026 the Zenvara developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/TranslucentWindows.h"

#include "platform/X11Connection.h"

#include <QByteArray>
#include <QGuiApplication>
#include <cstdlib>
#include <memory>
// After Qt's headers: Xlib's macros would clash with them.
#include <X11/Xlib.h>

namespace zenvara {

namespace {

// Asked again on every frame of the reflection: one round trip to the server
// once the name of the selection _NET_WM_CM_Sn is known, which a compositing
// manager of X screen n owns.
bool x11CompositingManagerRuns() {
    xcb_connection_t* connection = x11Connection();
    if (!connection)
        return false;
    static const xcb_atom_t selection = [connection] {
        const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
        const int screen = x11->display() ? DefaultScreen(x11->display()) : 0;
        return x11Atom(connection, "_NET_WM_CM_S" + QByteArray::number(screen));
    }();
    if (selection == XCB_ATOM_NONE)
        return false;
    const std::unique_ptr<xcb_get_selection_owner_reply_t, decltype(&std::free)> owner(
        xcb_get_selection_owner_reply(connection, xcb_get_selection_owner(connection, selection), nullptr),
        &std::free);
    return owner && owner->owner != XCB_NONE;
}

} // namespace

bool translucentWindowsShow() {
    const QString platform = QGuiApplication::platformName();
    if (platform.startsWith(QLatin1String("wayland")))
        return false;
    if (platform == QLatin1String("xcb"))
        return x11CompositingManagerRuns();
    return true;
}

} // namespace zenvara
