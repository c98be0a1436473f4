/*
 * Tells from the Qt platform name whether translucent windows will show: no on Wayland, yes
 * elsewhere, except that X11 needs a running compositing manager. To find one, it asks the X
 * server for an atom and then for that selection's owner, waiting for each reply; a failure at
 * either step counts as no manager.
 */
#include "ui/TranslucentWindows.h"

#include <QByteArray>
#include <QGuiApplication>
#include <memory>
#include <xcb/xcb.h>
// After Qt's headers: Xlib's macros would clash with them.
#include <X11/Xlib.h>

namespace zenvara {

namespace {

// A compositing manager of X screen n owns the selection _NET_WM_CM_Sn.
bool x11CompositingManagerRuns() {
    const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    xcb_connection_t* connection = x11 ? x11->connection() : nullptr;
    if (!connection)
        return false;
    const int screen = x11->display() ? DefaultScreen(x11->display()) : 0;
    // Screen 0 gives _NET_WM_CM_S0.
    const QByteArray name = "_NET_WM_CM_S" + QByteArray::number(screen);
    // An xcb reply is malloc'ed and belongs to the caller, hence std::free; a failed request gives
    // null.
    const std::unique_ptr<xcb_intern_atom_reply_t, decltype(&std::free)> atom(
        xcb_intern_atom_reply(connection, xcb_intern_atom(connection, 0, name.size(), name.constData()),
                              nullptr),
        &std::free);
    if (!atom)
        return false;
    const std::unique_ptr<xcb_get_selection_owner_reply_t, decltype(&std::free)> owner(
        xcb_get_selection_owner_reply(connection, xcb_get_selection_owner(connection, atom->atom), nullptr),
        &std::free);
    return owner && owner->owner != XCB_NONE;
}

} // namespace

bool translucentWindowsShow() {
    const QString platform = QGuiApplication::platformName();
    // A prefix test, so that wayland-egl matches too.
    if (platform.startsWith(QLatin1String("wayland")))
        return false;
    if (platform == QLatin1String("xcb"))
        return x11CompositingManagerRuns();
    return true;
}

} // namespace zenvara
