#pragma once

#include "game/core/Enums.h"
#include "game/core/Vocabulary.h"
#include "game/store/workers/IWorkerBrain.h"

namespace game {

class Checkout;

/// Serves at the store's first counter until dismissed or until night.
class WorkerBrainCashier : public IWorkerBrain, public base::Tracked {
public:
    enum class State { WalkingToCheckout = 0, WaitingForClient = 1, ScanningItems = 2, CollectingPayment = 3 };

    /// The delays are seconds at a work speed of 1.
    WorkerBrainCashier(WorkerNPC& npc, float actionTickDelay, float collectPaymentActionDelay);

    void Initialize() override;
    void Shutdown() override;
    void Tick() override;
    void Dismiss() override { dismissed = true; }
    bool IsDismissed() const override { return dismissed; }

private:
    void OnCheckoutReached();
    void OnDayStateChanged(DayStateType dayState);
    void ActionTick();
    void WaitForClient();
    void ScanNextProduct();
    void CollectPayment();

    WorkerNPC& npc; ///< Owns this brain.
    const float actionTickDelay;
    const float collectPaymentActionDelay;

    State state = State::WalkingToCheckout;
    Ref<Checkout> checkout;
    float delaysMultiplier = 1;
    float actionTickTimer = 0;
    bool dismissed = false;
};

class WorkerBrainProviderCashier : public WorkerBrainProvider {
public:
    static void Describe(TypeBuilder<WorkerBrainProviderCashier>& type);

    std::unique_ptr<IWorkerBrain> Get(WorkerNPC& worker) const override;

private:
    float actionTickDelay = 0.1f;        ///< Seconds between scans.
    float collectPaymentActionDelay = 2; ///< Seconds from the last scan to the sale.
};

} // namespace game
