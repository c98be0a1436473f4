// SPDX-FileCopyrightText: 2026 the Zenvara developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/windows/WindowFrame.h"

#include "platform/X11Connection.h"

#include <QEvent>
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

void writeMotifHints(WId window, quint32 functions, quint32 decorations) {
    xcb_connection_t* connection = x11Connection();
    if (!connection)
        return;
    const xcb_atom_t hint = x11Atom(connection, QByteArrayLiteral("_MOTIF_WM_HINTS"));
    if (hint == XCB_ATOM_NONE)
        return;
    const std::array<quint32, 5> hints{Functions | Decorations, functions, decorations, 0, 0};
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE, xcb_window_t(window), hint, hint, 32, hints.size(),
                        hints.data());
}

// Writes the hint over Qt's own each time the window's X window is made,
// which Qt does when the window is first shown. Making it earlier, in the
// constructor, would make every control added later an X window of its own:
// the board would then be sent to the server piece by piece, each piece
// copied first, and every dialog would be made at start, unseen.
class MotifHints : public QObject {
public:
    MotifHints(QWidget& window, quint32 functions, quint32 decorations)
        : QObject(&window), functions_(functions), decorations_(decorations) {
        window.installEventFilter(this);
    }

    bool eventFilter(QObject* watched, QEvent* event) override {
        // Sent once Qt has made the X window and given it its own hint, before it is mapped.
        if (event->type() == QEvent::WinIdChange) {
            if (const WId id = static_cast<QWidget*>(watched)->internalWinId())
                writeMotifHints(id, functions_, decorations_);
        }
        return false;
    }

private:
    const quint32 functions_;
    const quint32 decorations_;
};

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
    const quint32 functions = frame == WindowFrame::TitleBarWithClose ? Move | Close : Move;
    const quint32 decorations = frame == WindowFrame::BorderOnly ? Border : Border | Title;
    if (const WId id = window.internalWinId())
        writeMotifHints(id, functions, decorations);
    new MotifHints(window, functions, decorations);
}

} // namespace zenvara
