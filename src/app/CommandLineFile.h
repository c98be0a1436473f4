// SPDX-FileCopyrightText: 2026 the Zenvara developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>
#include <QString>

namespace zenvara {

// A file named on the command line, by the very bytes the program was given.
// Qt knows file names only as text, and a name that is not valid UTF-8 (a
// Latin-1 "café.csv" copied from an old disk) has no text form: decoded and
// encoded again it names another file. Such a file is opened here by its
// bytes, for its path only (nothing is read and nothing can block), and
// reached through that descriptor while this object lives.
class CommandLineFile {
public:
    explicit CommandLineFile(const QByteArray& name);
    ~CommandLineFile();
    CommandLineFile(const CommandLineFile&) = delete;
    CommandLineFile& operator=(const CommandLineFile&) = delete;

    // The name as text, to show to the player and to tell banks apart; a
    // byte that is not UTF-8 shows as U+FFFD.
    QString name() const { return name_; }
    // A path Qt can open that leads to the file: the name itself when its
    // text names the same bytes, otherwise the descriptor's path. A file
    // that cannot be found keeps its name, which then names no file.
    QString openablePath() const;

private:
    QString name_;
    int fd_ = -1;
};

} // namespace zenvara
