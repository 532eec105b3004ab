/*
 * Teaches looking and walking at once, ticking each off when the player has done it, then closes
 * and starts the main tutorial. Show resets the panels and starts Teach, which runs one watcher
 * for the view and one for the movement. Neither depends on the other, so the player may do them
 * in any order.
 */
#include "game/ui/tutorial/ControlsTutorialScreen.h"

#include "engine/render/Camera.h"
#include "game/core/economy/PlayerManager.h"
#include "game/core/flow/GameManager.h"
#include "game/store/player/PlayerInputSystem.h"
#include "game/store/player/PlayerObject.h"
#include "game/store/player/TouchControls.h"
#include "game/store/sound/SoundEngine.h"

namespace game {
namespace {

constexpr float DistanceToWalk = 1;
constexpr float DegreesToTurn = 2;

Vec3 ViewDirection() {
    return engine::Camera::Main()->Object().Forward();
}

void Tick(SceneObject& checkmark) {
    SoundEngine::Instance()->PlayClip(UIClipType::NOTIFICATION);
    checkmark.SetActive(true);
}

} // namespace

void ControlsTutorialScreen::Describe(TypeBuilder<ControlsTutorialScreen>& type) {
    type.Base<BaseUIScreen>().Field("infoTime", &ControlsTutorialScreen::infoTime);
}

void ControlsTutorialScreen::OnCreated() {
    BaseUIScreen::OnCreated();
    Bind(moveScreen, "move");
    Bind(moveCheckmark, "move/checkmark");
    Bind(dragScreen, "look");
    Bind(dragCheckmark, "look/checkmark");
}

void ControlsTutorialScreen::Show() {
    BaseUIScreen::Show();
    moveScreen->SetActive(true);
    dragScreen->SetActive(true);
    moveCheckmark->SetActive(false);
    dragCheckmark->SetActive(false);
    // Routines from an earlier Show must end first, or two lessons would run side by side and each
    // would start the tutorial.
    StopRoutines();
    Teach();
}

Routine ControlsTutorialScreen::Teach() {
    // Both watchers are started before either is awaited. With an infoTime of 1 second, a turn at
    // second 4 is ticked at 5; if the walk was done at 3, the screen closes at 6.
    const Routine looking = WatchDrag();
    const Routine walking = WatchMove();
    co_await looking;
    co_await walking;
    co_await Seconds(infoTime);
    Hide();
    GameManager::Instance()->ShowTutorial();
}

Routine ControlsTutorialScreen::WatchDrag() {
    ControllerRotationAreaUI::e_OnPlayerRotationControllerDrag() += {this, &ControlsTutorialScreen::OnDrag};
    // The look stick and the mouse turn the view without the drag area.
    const Vec3 firstView = ViewDirection();
    // Measured against the first view, not the last frame, so slow turning adds up: at half a
    // degree a frame in one direction, four frames are enough.
    while (!isDragStarted && Angle(ViewDirection(), firstView) < DegreesToTurn)
        co_await NextFrame();
    ControllerRotationAreaUI::e_OnPlayerRotationControllerDrag() -= {this, &ControlsTutorialScreen::OnDrag};
    co_await Seconds(infoTime);
    Tick(*dragCheckmark);
}

Routine ControlsTutorialScreen::WatchMove() {
    co_await Until([] { return PlayerInputSystem::Instance()->GetPlayerMovementInput() != Vec2(); });
    const Ref<SceneObject> player = PlayerManager::Instance()->PlayerObject()->Object();
    // Taken only after the first movement input, so any shift of the player before that does not
    // count. The distance is a straight line from here: walking 0.6 out and back again leaves it
    // at 0.
    const Vec3 start = player->Position();
    while (Distance(player->Position(), start) <= DistanceToWalk)
        co_await NextFrame();
    Tick(*moveCheckmark);
}

} // namespace game
