#pragma once

#include "game/store/tools/Tool.h"

namespace game {

/// Wipes blots off the floor. A blot costs one use, when the wipe that clears it ends.
class Mop : public Tool {
public:
    static void Describe(TypeBuilder<Mop>& type);

    bool CanInteractWith(Interactable& target) const override;
    void HandleInteractionOn(Interactable& target) override;
    std::string GetInteractionInfoKey(Interactable&) const override { return "ACTION_CLEAN"; }
    void Finish() override;

private:
    void Wipe(Vec3 point, Callback<> done);

    float cleanAnimationTimeScale = 1;
    bool isCleaning = false;
};

} // namespace game
