// SPDX-FileCopyrightText: 2026 the Zenvara developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "game/BoardModel.h"
#include "game/GameState.h"
#include "game/SoundOptions.h"
#include "game/Wait.h"

namespace zenvara {

// The message dialog FrmMsgbox: a question (Yes and No) or a notice (OK),
// shown modally; its answer is left in MsgResult (6 for Yes).
class MessageDialog {
public:
    enum class Kind { Question, Notice };

    MessageDialog(GameState& state, BoardModel& board, SoundOptions& sound, Wait& wait)
        : s_(state), board_(board), sound_(sound), wait_(wait) {}

    // The caller goes on once a button has hidden the dialog. Returns false
    // when the game is being left meanwhile.
    bool show(const QString& caption, Kind kind, const QString& text);
    void buttonClick(bool yes);

private:
    GameState& s_;
    BoardModel& board_;
    SoundOptions& sound_;
    Wait& wait_;
};

} // namespace zenvara
