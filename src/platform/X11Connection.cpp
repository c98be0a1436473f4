// SPDX-FileCopyrightText: 2026 the Zenvara developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/X11Connection.h"

#include <QGuiApplication>
#include <cstdlib>
#include <memory>

namespace zenvara {

// Borrows the xcb connection that Qt holds and looks up atoms on it. The application object must
// exist first, and a null connection has to be ruled out before x11Atom is called.
xcb_connection_t* x11Connection() {
    const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 ? x11->connection() : nullptr;
}

xcb_atom_t x11Atom(xcb_connection_t* connection, const QByteArray& name) {
    // Waits for the server's answer. The 0 lets it create a missing atom; xcb allocates the reply
    // with malloc, hence std::free.
    const std::unique_ptr<xcb_intern_atom_reply_t, decltype(&std::free)> atom(
        xcb_intern_atom_reply(connection, xcb_intern_atom(connection, 0, name.size(), name.constData()),
                              nullptr),
        &std::free);
    return atom ? atom->atom : xcb_atom_t(XCB_ATOM_NONE);
}

} // namespace zenvara
