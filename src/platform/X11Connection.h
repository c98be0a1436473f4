// SPDX-FileCopyrightText: 2026 the Zenvara developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>
#include <xcb/xcb.h>

namespace zenvara {

// The program's connection to its X server; null on any other platform.
xcb_connection_t* x11Connection();

// The X server's atom of that name, made if it does not exist yet;
// XCB_ATOM_NONE when the server does not answer.
xcb_atom_t x11Atom(xcb_connection_t* connection, const QByteArray& name);

} // namespace zenvara
