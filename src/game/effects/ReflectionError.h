// SPDX-FileCopyrightText: 2026 the Zenvara developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

namespace zenvara {

// An error of the reflection effect: the number for errors of a program's own
// objects (0x80040000), where it arose and what went wrong.
struct ReflectionError {
    qint32 number = qint32(0x80040000);
    QString source;
    QString description;

    static ReflectionError onlyOneWindow() {
        return {.source = QStringLiteral("Reflection::Attach()"),
                .description = QStringLiteral("Only one window supported in this version")};
    }
    static ReflectionError notAWindow() {
        return {.source = QStringLiteral("Reflection::Attach()"),
                .description = QStringLiteral("Not a valid window")};
    }
    static ReflectionError couldNotCreateWindow() {
        return {.source = QStringLiteral("Reflection::Create()"),
                .description = QStringLiteral("Could not create window")};
    }
    // The reflection ran, and the desktop can no longer show its window.
    static ReflectionError windowLost() {
        return {.source = QStringLiteral("Reflection::Timer_Proc()"),
                .description = QStringLiteral("The desktop no longer shows the reflection window")};
    }
};

} // namespace zenvara
