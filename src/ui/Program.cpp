// SPDX-FileCopyrightText: 2026 the Zenvara developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/Program.h"

#include "game/BoardDesign.h"
#include "game/Game.h"
#include "game/sound/SoundPlayer.h"
#include "platform/PulseAudioOutput.h"
#include "platform/QtPlatform.h"
#include "ui/pictures/PictureStore.h"
#include "ui/windows/BoardWindow.h"
#include "ui/windows/Reflection.h"
#include "ui/windows/Windows.h"

namespace zenvara {

// Members are built in the header's order: the sound player needs the output and the platform
// needs the player, so these three come first and are destroyed last.
Program::Program(QuestionSource questions, KeptPictures keptPictures, QtPlatformOptions platformOptions)
    : audio_(std::make_unique<PulseAudioOutput>()), sound_(std::make_unique<SoundPlayer>(*audio_)),
      platform_(std::make_unique<QtPlatform>(*sound_, std::move(platformOptions))) {
    designForms(model_);
    game_ = std::make_unique<Game>(state_, model_, *platform_, std::move(questions));
    pictures_ = std::make_unique<PictureStore>(std::move(keptPictures));
    windows_ = std::make_unique<GameWindows>(model_, *game_, state_, *pictures_);
    // The starter holds a bare pointer, and windows_ is destroyed before platform_, so it must not
    // be called during teardown.
    platform_->setReflectionStarter(
        [windows = windows_.get()] { return windows->reflection().Attach(&windows->board()); });
    // Told from the event loop, not from inside the reflection's own frame.
    QObject::connect(
        &windows_->reflection(), &Reflection::stopped, platform_.get(),
        [game = game_.get()](const ReflectionError& why) { game->reflectionStopped(why); },
        Qt::QueuedConnection);
    // Must come before run(), or a clip started by the load step would not be held back.
    audio_->holdUntilFirstFrame(windows_->board());
}

// Defined here because unique_ptr needs the complete types, which the header only
// forward-declares.
Program::~Program() = default;

void Program::run() {
    game_->Load();
}

} // namespace zenvara
