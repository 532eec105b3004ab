/*
 * Plays a customer's animations by state name on an Animator, or by clip index on a ClipPlayer.
 * Init has to run first, since it finds the player to use. Every new animation goes through Play,
 * which calls Resume to end a held giving pose.
 */
#include "game/store/customers/ClientModel.h"

#include "base/types/TypeBuilder.h"
#include "engine/animation/Animator.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/tween/PoseTweens.h"

namespace game {
namespace {

constexpr float FadeTime = 0.1f;
constexpr float HeadTurnTime = 0.5f;

} // namespace

void ClientModel::Describe(TypeBuilder<ClientModel>& type) {
    type.Field("head", &ClientModel::head)
        .Field("giveHeadModifier", &ClientModel::giveHeadModifier)
        .Field("shoppingBag", &ClientModel::shoppingBag);
}

void ClientModel::Init() {
    animator = Object().Get<engine::Animator>();
    anims = Object().Get<engine::ClipPlayer>();
    shoppingBag->SetActive(true);
    if (!animator)
        animationNames = anims->ClipNames();
}

void ClientModel::Play(std::string_view state, std::size_t clipIndex) {
    Resume();
    // Without an Animator the order of the model's clips matters; an index past the last one plays
    // nothing.
    if (animator)
        animator->CrossFade(state, FadeTime);
    else if (clipIndex < animationNames.size())
        anims->CrossFade(animationNames[clipIndex], FadeTime);
}

void ClientModel::PlayGiveMoney() {
    Play("Give", 3);
    // Set after Play, whose call to Resume would clear it again.
    givingMoney = true;
    if (head)
        engine::TweenLocalRotation(head, Quat::Euler(giveHeadModifier), HeadTurnTime).SetDelay(0.3f);
    // The head has finished turning by 0.3 + 0.5 = 0.8 seconds, before the freeze at 1 second.
    pausing = PauseWithHandOut();
}

Routine ClientModel::PauseWithHandOut() {
    co_await Seconds(1);
    if (animator)
        animator->Pause();
    else
        anims->Stop();
}

void ClientModel::Resume() {
    if (!std::exchange(givingMoney, false))
        return;
    // A pause still waiting would otherwise freeze the animation that follows.
    pausing.Stop();
    if (head) {
        engine::KillTweens(*head);
        engine::TweenLocalRotation(head, {}, HeadTurnTime);
    }
    if (animator)
        animator->Resume();
    else
        anims->Play();
}

Routine ClientModel::ScheduledPlayIdle(float delay) {
    co_await Seconds(delay);
    PlayIdle();
}

} // namespace game
