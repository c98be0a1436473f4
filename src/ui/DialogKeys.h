// SPDX-FileCopyrightText: 2026 the Zenvara developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QObject>

class QWidget;

namespace zenvara {

// The keyboard in every dialog window of the program (any window of the
// dialog type, so a dialog added later is served too): when it opens, the
// first shown button in its tab order takes the focus; Enter or Space press
// the focused button; Escape presses the dialog's No button (CmdNo) when it
// shows one and otherwise does nothing. Installed on the application.
class DialogKeys : public QObject {
    Q_OBJECT
public:
    explicit DialogKeys(QObject* parent = nullptr);

    static void focusFirstButton(QWidget& dialog);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};

} // namespace zenvara
