// SPDX-FileCopyrightText: 2026 the Zenvara developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/windows/WindowFrame.h"

#include "platform/X11Connection.h"

#include <QGuiApplication>
#include <QWidget>
#include <array>

namespace zenvara {

namespace {

// The window manager hint _MOTIF_WM_HINTS: which of its fields count, what
// the window manager may do with the window, and what it draws around it.
enum MotifFields : quint32 { Functions = 1, Decorations = 2 };
enum MotifFunctions : quint32 { Move = 4, Close = 32 };
enum MotifDecorations : quint32 { Border = 2, Title = 8 };

void writeMotifHints(QWidget& window, quint32 functions, quint32 decorations) {
    xcb_connection_t* connection = x11Connection();
    if (!connection)
        return;
    const xcb_atom_t hint = x11Atom(connection, QByteArrayLiteral("_MOTIF_WM_HINTS"));
    if (hint == XCB_ATOM_NONE)
        return;
    const std::array<quint32, 5> hints{Functions | Decorations, functions, decorations, 0, 0};
    // winId() makes the window now, with Qt's own hint, which this replaces.
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE, xcb_window_t(window.winId()), hint, hint, 32,
                        hints.size(), hints.data());
}

} // namespace

void setWindowFrame(QWidget& window, WindowFrame frame) {
    Qt::WindowFlags flags = (window.windowFlags() & Qt::WindowType_Mask) | Qt::CustomizeWindowHint;
    if (frame != WindowFrame::BorderOnly)
        flags |= Qt::WindowTitleHint;
    if (frame == WindowFrame::TitleBarWithClose)
        flags |= Qt::WindowCloseButtonHint;
    window.setWindowFlags(flags);
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        return;
    writeMotifHints(window, frame == WindowFrame::TitleBarWithClose ? Move | Close : Move,
                    frame == WindowFrame::BorderOnly ? Border : Border | Title);
}

} // namespace zenvara
