// SPDX-FileCopyrightText: 2026 the Zenvara developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/PulseLibrary.h"

#include <QLibrary>

namespace zenvara {

// Opens a shared library at run time and fills a table of function pointers from it, one lookup
// for each name in ZENVARA_PULSE_FUNCTIONS. The first name that does not resolve drops the whole
// table, so a caller gets every pointer or null. system() keeps one result for the whole process,
// a failure included.
std::unique_ptr<const PulseLibrary> PulseLibrary::load(const QString& name, int version, QString& error) {
    // QLibrary's destructor does not unload, so the resolved pointers outlive this local.
    QLibrary library(name, version);
    if (!library.load()) {
        error = library.errorString();
        return nullptr;
    }
    auto functions = std::make_unique<PulseLibrary>();
#define ZENVARA_PULSE_RESOLVE(function)                                                                     \
    functions->function = reinterpret_cast<decltype(functions->function)>(library.resolve(#function));     \
    if (!functions->function) {                                                                             \
        error = library.errorString();                                                                      \
        return nullptr;                                                                                     \
    }
    ZENVARA_PULSE_FUNCTIONS(ZENVARA_PULSE_RESOLVE)
#undef ZENVARA_PULSE_RESOLVE
    return functions;
}

const PulseLibrary* PulseLibrary::system(QString* error) {
    // Declared before `library`, whose initializer writes to it; static, so later calls can still
    // report the first failure.
    static QString reason;
    static const std::unique_ptr<const PulseLibrary> library = load(QStringLiteral("pulse"), 0, reason);
    if (error)
        *error = reason;
    return library.get();
}

} // namespace zenvara
