#pragma once

#include "game/core/Singleton.h"

namespace game {

class PlayerObject;

/// The game's handle on the player: their body, their purse and their income bonus.
class PlayerManager : public Singleton<PlayerManager> {
public:
    static void Describe(TypeBuilder<PlayerManager>& type);

    Ref<game::PlayerObject> PlayerObject() const { return playerObject; }
    Ref<SceneObject> GetPlayerSpawnPos() const { return playerSpawnPos; }
    /// Locked controls are hidden too.
    void SetLockControls(bool locked);
    void MovePlayerToFixedPosition(const SceneObject& destination, bool lockControls);

    bool CheckIfPlayerCanBuy(int price, bool isPremiumCurrency) const;

    int GetPremiumIncomeBoostCost() const { return premiumIncomeBoostCost; }
    /// 0 while no bonus is running.
    float GetIncomeBonusPercentage() const;
    /// For that many seconds of calendar time.
    void EnableIncomeBonus(int seconds, float percentage);
    /// A day has passed since the last bonus ended.
    bool CheckIfCanShowIncomeBoost() const;

private:
    void OnStarted() override { OfferIncomeBonus(); }
    Routine OfferIncomeBonus();

    Ref<game::PlayerObject> playerObject;
    Ref<SceneObject> playerSpawnPos;
    int premiumIncomeBoostCost = 0;
    float incomeBonusTimeout = 0; ///< Seconds of game time before the offer, counted once the tutorial is over.
};

} // namespace game
