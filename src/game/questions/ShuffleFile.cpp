// SPDX-FileCopyrightText: 2026 the Zenvara developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "game/questions/ShuffleFile.h"

#include "game/GameState.h"
#include "game/Platform.h"
#include "game/Random.h"
#include "game/files/UntrustedFolder.h"
#include "game/questions/NumberText.h"
#include "game/questions/QuestionRecord.h"

#include <QDir>
#include <QFileInfo>
#include <QList>
#include <QStandardPaths>
#include <optional>
#include <utility>

namespace zenvara {
namespace {

// A valid file for the largest bank takes a few kilobytes, and nothing after
// the expected numbers is read, so reading stops here: a huge file costs no
// more than a small one.
constexpr qint64 ReadLimit = 64 * 1024;

constexpr int ShufflePasses = 15;

bool isSeparator(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

// The first `count` integers of `text`, each an optional '-' and digits,
// separated by spaces and line ends. Any other character before the last of
// them, a value beyond 16 bits, or a number cut off where the read stopped
// short of the file's end, makes the text unusable.
std::optional<QList<qint16>> leadingNumbers(const QByteArray& text, qsizetype count, bool wholeFile) {
    QList<qint16> numbers;
    qsizetype i = 0;
    while (numbers.size() < count) {
        while (i < text.size() && isSeparator(text[i]))
            ++i;
        const bool negative = i < text.size() && text[i] == '-';
        if (negative)
            ++i;
        const qsizetype firstDigit = i;
        qint32 value = 0;
        for (; i < text.size() && isDigit(text[i]); ++i) {
            value = value * 10 + (text[i] - '0');
            // 32768 may still be -32768; beyond it no 16-bit value is left.
            if (value > 32768)
                return std::nullopt;
        }
        if (i == firstDigit)
            return std::nullopt;
        const bool ended = i < text.size() ? isSeparator(text[i]) : wholeFile;
        if (!ended)
            return std::nullopt;
        if (negative)
            value = -value;
        if (value > 32767)
            return std::nullopt;
        numbers.append(static_cast<qint16>(value));
    }
    return numbers;
}

// Per level, how many of the bank's records belong to it. A record whose level
// lies outside 1 to 15 belongs to none, as no level can show it.
Array1<qint16, LevelCount> recordsPerLevel(const GameState& state) {
    Array1<qint16, LevelCount> counts{};
    for (int k = 1; k <= state.QuestionCount; ++k) {
        const int level = recordLevel(state.QuestionRecords[k]);
        if (level >= 1 && level <= LevelCount)
            ++counts[level];
    }
    return counts;
}

// The numbers fit the bank only as a state that a fresh one could have grown
// into: ShuffleOrder a permutation of the record numbers, each LevelSlot its
// level's number of records, and each LevelFlag naming one of them (1 for a
// level without records, as a fresh state holds). Anything looser would let a
// stale file from another bank pick records by accident.
bool fitsBank(const GameState& state, const QList<qint16>& numbers) {
    const int n = state.QuestionCount;
    QList<bool> seen(n + 1, false);
    for (int i = 0; i < n; ++i) {
        const int k = numbers[i];
        if (k < 1 || k > n || seen[k])
            return false;
        seen[k] = true;
    }
    const Array1<qint16, LevelCount> counts = recordsPerLevel(state);
    for (int level = 1; level <= LevelCount; ++level) {
        const int slot = numbers[n + level - 1];
        const int flag = numbers[n + LevelCount + level - 1];
        if (slot != counts[level] || flag < 1 || flag > qMax(slot, 1))
            return false;
    }
    return true;
}

// An installed program: <prefix>/bin beside the metainfo that the install
// rules put in <prefix>/share/metainfo. Its folder is shared by every account
// and writable by the superuser, so no state file belongs there.
bool isInstalledProgramFolder(const QString& programFolder) {
    const QDir bin(programFolder);
    const QString metainfo = QStringLiteral("../share/metainfo/" ZENVARA_APP_ID ".metainfo.xml");
    return bin.dirName() == u"bin" && QFileInfo(bin.filePath(metainfo)).isFile();
}

// The folder that holds the state file at `path`. The folder may be reached
// through a link: the program's folder is wherever the user put it.
UntrustedFolder stateFolder(const QString& path) {
    return {QFileInfo(path).absolutePath(), UntrustedFolder::FolderLink::Followed};
}

QString stateFileName(const QString& path) {
    return QFileInfo(path).fileName();
}

} // namespace

bool File_Exists(const QString& path) {
    return QFileInfo::exists(path);
}

bool readShuffleFile(GameState& state) {
    const std::optional<PlainFileStart> file =
        stateFolder(state.DataPath).readStart(stateFileName(state.DataPath), ReadLimit);
    return file && readShuffleText(state, file->bytes, file->whole);
}

bool readShuffleText(GameState& state, const QByteArray& text, bool wholeFile) {
    const int n = state.QuestionCount;
    const std::optional<QList<qint16>> numbers = leadingNumbers(text, n + 2 * LevelCount, wholeFile);
    if (!numbers || !fitsBank(state, *numbers))
        return false;

    for (int i = 1; i <= n; ++i)
        state.ShuffleOrder[i] = (*numbers)[i - 1];
    for (int level = 1; level <= LevelCount; ++level) {
        state.LevelSlot[level] = (*numbers)[n + level - 1];
        state.LevelFlag[level] = (*numbers)[n + LevelCount + level - 1];
    }
    return true;
}

void Create_Shuffle_File(GameState& state, Random& random) {
    state.LevelSlot = recordsPerLevel(state);
    for (int level = 1; level <= LevelCount; ++level)
        state.LevelFlag[level] = 1;

    const int n = state.QuestionCount;
    for (int k = 1; k <= n; ++k)
        state.ShuffleOrder[k] = static_cast<qint16>(k);
    // Each position swaps with another one; a single record has none.
    if (n >= 2) {
        for (int pass = 1; pass <= ShufflePasses; ++pass) {
            for (int a = 1; a <= n; ++a) {
                int b = random.upTo(n);
                while (b == a)
                    b = random.upTo(n);
                std::swap(state.ShuffleOrder[a], state.ShuffleOrder[b]);
            }
        }
    }
    Save_Shuffle_File(state);
}

QByteArray shuffleFileText(const GameState& state) {
    QByteArray text;
    const auto put = [&text](qint16 number) {
        text += (withSignPlace(number) + QStringLiteral(" \r\n")).toLatin1();
    };
    for (int i = 1; i <= state.QuestionCount; ++i)
        put(state.ShuffleOrder[i]);
    for (int level = 1; level <= LevelCount; ++level)
        put(state.LevelSlot[level]);
    for (int level = 1; level <= LevelCount; ++level)
        put(state.LevelFlag[level]);
    return text;
}

void Save_Shuffle_File(const GameState& state) {
    stateFolder(state.DataPath)
        .replace(stateFileName(state.DataPath), {shuffleFileText(state)},
                 UntrustedFolder::Replacing::PlainFileOnly);
}

QString perUserFolder() {
    const QString appData = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    QDir().mkpath(appData);
    return appData;
}

QString shuffleFolder(const QString& programFolder) {
    const QFileInfo folder(programFolder);
    if (folder.isDir() && folder.isWritable() && !isInstalledProgramFolder(programFolder))
        return programFolder;
    return perUserFolder();
}

QString shuffleFileName(const QString& account, const QString& bank) {
    const QString bankPart = bank.isEmpty() ? QString() : u'&' + safeFileNamePart(bank);
    return safeFileNamePart(account) + bankPart + QStringLiteral("&Mr_Dorvik.txt");
}

void Load_Shuffle_State(GameState& state, Platform& platform, Random& random, const AccountSources& sources,
                        const QString& bank) {
    const QString name = shuffleFileName(accountName(platform, sources), bank);
    state.DataPath = QDir(shuffleFolder(platform.programFolder())).filePath(name);
    // A link, pipe or directory standing under the name in the shared program
    // folder is someone else's: it is left alone and the state kept per user.
    if (!stateFolder(state.DataPath).holdsPlainFileOrNothing(name))
        state.DataPath = QDir(perUserFolder()).filePath(name);
    // Saves cut short by the end of an earlier run leave their new files behind.
    stateFolder(state.DataPath).removeStaleTemporaries(name);
    if (!(File_Exists(state.DataPath) && readShuffleFile(state)))
        Create_Shuffle_File(state, random);
}

} // namespace zenvara
