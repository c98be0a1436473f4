// SPDX-FileCopyrightText: 2026 the Zenvara developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

namespace zenvara {

// What a test or a tool needs to see of a class beyond its interface: the
// class names TestAccess<itself> a friend and carries no accessor of its own
// for them; only tests/support defines the specializations.
template <typename T> struct TestAccess;

} // namespace zenvara
