// SPDX-FileCopyrightText: 2026 the Zenvara developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

class QCoreApplication;

namespace zenvara {

// Installs Qt's own Arabic translations (Debian's qt6-translations-l10n), so
// the texts Qt itself shows, such as a message box's standard buttons, read
// in Arabic like the rest of the game. False when they are not installed:
// those texts then stay in English.
bool useQtArabicTexts(QCoreApplication& app);

} // namespace zenvara
