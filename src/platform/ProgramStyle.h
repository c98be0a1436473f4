// SPDX-FileCopyrightText: 2026 the Zenvara developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QProxyStyle>

namespace zenvara {

// The desktop's own widget style, but for one icon: a menu bar's overflow
// button, which the board's two short menus never need. Its icon files are
// the only images a window would read before the board is first painted, and
// the first image read loads every image format plugin: about 6 ms of start.
class ProgramStyle : public QProxyStyle {
public:
    QIcon standardIcon(StandardPixmap icon, const QStyleOption* option, const QWidget* widget) const override;
};

} // namespace zenvara
