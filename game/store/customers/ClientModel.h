#pragma once

#include "game/core/Vocabulary.h"

namespace engine {
class Animator;
class ClipPlayer;
} // namespace engine

namespace game {

/// A customer's animations, through an Animator or else through the model's first four clips.
class ClientModel : public Component {
public:
    static void Describe(TypeBuilder<ClientModel>& type);

    /// Makes it a shopper, with a bag. A passer-by is left with its default animation.
    void Init();

    void PlayWalk() { Play("Walk", 0); }
    void PlayIdle() { Play("Idle", 1); }
    void PlayBuy() { Play("Take", 2); }
    /// Freezes with the hand held out, until Resume or another animation.
    void PlayGiveMoney();
    void Resume();
    Routine ScheduledPlayIdle(float delay);

private:
    void Play(std::string_view state, std::size_t clipIndex);
    Routine PauseWithHandOut();

    Ref<SceneObject> head;             ///< May be none.
    Vec3 giveHeadModifier{-20, 0, 10}; ///< Degrees.
    Ref<SceneObject> shoppingBag;

    Ref<engine::Animator> animator;
    Ref<engine::ClipPlayer> anims;
    std::vector<std::string> animationNames;
    Routine pausing;
    bool givingMoney = false;
};

} // namespace game
