#pragma once

#include <QString>

namespace zenvara {

// Writes `pupils` results files into `folder`, each with `games` games.
void writeClassResults(const QString& folder, int pupils, int games);

} // namespace zenvara
