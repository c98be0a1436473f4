// SPDX-FileCopyrightText: 2026 the Zenvara developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "game/TestAccess.h"
#include "game/effects/ReflectionError.h"
#include "game/effects/ReflectionPixels.h"

#include <QImage>
#include <QObject>
#include <QTimer>
#include <memory>
#include <optional>

class QWidget;

namespace zenvara {

class ReflectionWindow;

// The rippling reflection of one window, drawn on the desktop right below it
// in a frameless, translucent popup that the pointer passes through and that
// never takes the focus. The popup follows every move of the window and is
// redrawn every 50 ms from a fresh capture of it (its menu bar and content)
// until the window is destroyed.
class Reflection : public QObject {
    Q_OBJECT
public:
    Reflection();
    ~Reflection() override;

    // Starts the effect on a top-level window; says why when it cannot. It
    // serves one window at a time.
    std::optional<ReflectionError> Attach(QWidget* window);
    // Stops the effect and frees everything.
    void Detach();

    // Moves and sizes the popup below a window with that screen rectangle,
    // then redraws it.
    void Place_Reflection(const ScreenRect& window);
    // Renders a frame from a fresh capture and shows it.
    void Update_Reflection();

    // The popup, while the effect runs.
    QWidget* window() const;

signals:
    // The effect has ended by itself: the desktop can no longer show it.
    void stopped(const ReflectionError& why);

protected:
    // The attached window's moves and size changes.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    friend struct TestAccess<Reflection>;

    void Timer_Proc();
    void placeBelowHost();
    bool Ensure_Buffer(QSize size);
    const QImage& Grab_Window();

    QWidget* host_ = nullptr;
    std::unique_ptr<ReflectionWindow> window_;
    QTimer timer_;
    // Set first thing in Detach and cleared at the end of a successful
    // Attach: while set, every callback does nothing.
    bool detaching_ = false;
    QImage buffer_;
    QImage capture_;
};

} // namespace zenvara
