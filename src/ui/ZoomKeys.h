// SPDX-FileCopyrightText: 2026 the Zenvara developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QObject>

namespace zenvara {

class Zoom;

// Ctrl + plus (or Ctrl + =), Ctrl + minus and Ctrl + 0 zoom every window of
// the program in and out and back to its designed size, also while a dialog
// is open. Installed on the application.
class ZoomKeys : public QObject {
    Q_OBJECT
public:
    ZoomKeys(Zoom& zoom, QObject* parent = nullptr);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    Zoom& zoom_;
};

} // namespace zenvara
