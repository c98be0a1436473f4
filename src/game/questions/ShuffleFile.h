// SPDX-FileCopyrightText: 2026 the Zenvara developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "game/questions/AccountName.h"

#include <QByteArray>
#include <QString>

namespace zenvara {

struct GameState;
class Platform;
class Random;

// The shuffle state file at DataPath: QuestionCount + 30 integers, one per
// line with CR LF ends: ShuffleOrder(1..QuestionCount), LevelSlot(1..15),
// LevelFlag(1..15). Each number is written with a space (or '-') before it
// and a space after it.

// True when something exists at the path, a file or not.
bool File_Exists(const QString& path);

// Reads the state from DataPath into the record. Returns false and leaves the
// record untouched when the file does not hold a usable state; see the .cpp
// for what counts as usable. Only a regular file is read: a link, a pipe or a
// directory of that name holds no state.
bool readShuffleFile(GameState& state);

// The same from the file's text; `wholeFile` says whether the text is all of
// the file or only its start.
bool readShuffleText(GameState& state, const QByteArray& text, bool wholeFile);

// The file's text for the record's state.
QByteArray shuffleFileText(const GameState& state);

// Builds a fresh state for the bank (every level's records counted, every
// LevelFlag 1, ShuffleOrder shuffled in fifteen passes) and saves it.
void Create_Shuffle_File(GameState& state, Random& random);

// Writes the state to DataPath, replacing the file in one step, so that a
// crash leaves either the old file or the new one. A failed write (a full
// disk, a name that is a link or not a regular file) leaves the old file as
// it was and is not reported: the state lives on in memory.
void Save_Shuffle_File(const GameState& state);

// The folder that keeps the state file: the program's folder when the
// program may write there and was not installed; otherwise the per-user
// folder. A program counts as installed when its folder is <prefix>/bin and
// the program's metainfo lies in <prefix>/share/metainfo, as the install
// rules lay them out.
QString shuffleFolder(const QString& programFolder);

// The per-user application data folder, created when missing.
QString perUserFolder();

// The state file's name: the account name in its safe form, then
// "&Mr_Dorvik.txt"; with no account name just "&Mr_Dorvik.txt". A bank file
// has its own state: its name (`bank`) stands between them after another '&',
// as in "pupil&density-1a2b3c4d&Mr_Dorvik.txt".
QString shuffleFileName(const QString& account, const QString& bank = {});

// The start-up step after the records are checked: sets DataPath, then reads
// the state file, or, when there is no usable one, builds a fresh state and
// writes it over whatever regular file stood there. When the name in the
// program's folder is taken by a link or by anything but a regular file, the
// state file is kept in the per-user folder instead. `bank` names a bank
// file's own state file (see shuffleFileName); empty for the built-in bank.
void Load_Shuffle_State(GameState& state, Platform& platform, Random& random,
                        const AccountSources& sources = systemAccountSources(), const QString& bank = {});

} // namespace zenvara
