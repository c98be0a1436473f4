// SPDX-FileCopyrightText: 2026 the Zenvara developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Anchor source for the resource library; the resources themselves are compiled in by Qt.
