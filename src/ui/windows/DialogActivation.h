// SPDX-FileCopyrightText: 2026 the Zenvara developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QObject>

class QWidget;

namespace zenvara {

// Every dialog window of the program, each time it is shown, becomes the
// active window and holds the keyboard. What the window manager does can
// stand in the way: it may refuse or lose a request made while the window is
// being mapped or while the dialog before it is being unmapped; it may call
// a window active that does not hold the X input focus; and a dialog shown
// again while the window system still held it focused is not told so. So
// the request is made once the window is exposed, checked against the X
// server's input focus, and made again until it holds, for as long as the
// dialog stays shown (at most a few seconds). Installed on the application.
class DialogActivation : public QObject {
    Q_OBJECT
public:
    explicit DialogActivation(QObject* parent = nullptr);

    // Whether the dialog is the active window and gets the keys.
    static bool holdsTheKeyboard(const QWidget& dialog);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void activate(QWidget* dialog, int attemptsLeft);
};

} // namespace zenvara
