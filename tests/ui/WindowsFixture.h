// SPDX-FileCopyrightText: 2026 the Zenvara developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "support/GameFixture.h"
#include "support/WindowsAccess.h"
#include "ui/pictures/PictureStore.h"
#include "ui/windows/MessageDialogWindow.h"
#include "ui/windows/Windows.h"

#include <QTest>
#include <QtGlobal>

namespace zenvara::test {

// Window tests need no display: without one the offscreen platform draws.
inline void useOffscreenPlatformByDefault() {
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
}
Q_CONSTRUCTOR_FUNCTION(useOffscreenPlatformByDefault)

// The game's windows over a game on the virtual platform, with the model as
// designed: nothing is shown until a test or the game says so.
struct WindowsFixture : GameFixture {
    WindowsFixture() : windows(board, *game, state, pictures) {}

    // What every caller of the message dialog does before it waits for the answer.
    void showMessage(bool question, const QString& text = QString()) {
        state.MsgResult = 0;
        board.setPicture(Control::Imatype, question ? QStringLiteral("Imaq") : QStringLiteral("Imai"));
        board.setVisible(Control::CmdNo, question);
        board.setVisible(Control::CmdYes, question);
        board.setVisible(Control::CmdOK, !question);
        board.setText(Control::Lblmsg, text);
        board.setVisible(Control::FrmMsgbox, true);
        QVERIFY(QTest::qWaitForWindowExposed(&TestAccess<GameWindows>::messageDialog(windows)));
    }

    PictureStore pictures;
    GameWindows windows;
};

} // namespace zenvara::test
