#pragma once

#include "support/GameFixture.h"
#include "ui/PictureStore.h"
#include "ui/Windows.h"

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

    PictureStore pictures;
    GameWindows windows;
};

} // namespace zenvara::test
