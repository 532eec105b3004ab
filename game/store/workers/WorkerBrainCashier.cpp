/*
 * Runs a cashier's shift as a state machine: walk to the counter, wait for a customer, scan the
 * products, take the payment and wait again. Tick comes every frame but acts only when a countdown
 * runs out, so the delays set the pace. Initialize and Shutdown form a pair that occupies and
 * frees the counter and joins and leaves the day event. Dismissal, by request or at nightfall, is
 * just a flag, which Tick acts on between customers by sending the worker home.
 */
#include "game/store/workers/WorkerBrainCashier.h"

#include "base/types/TypeBuilder.h"
#include "engine/tween/PoseTweens.h"
#include "game/core/clock/GameTimeManager.h"
#include "game/store/checkout/Checkout.h"
#include "game/store/checkout/ShopProduct.h"
#include "game/store/customers/StoreClient.h"
#include "game/store/workers/WorkerNPC.h"
#include "game/store/world/Environment.h"
#include "game/store/world/Supermarket.h"

namespace game {
namespace {

// Indexed by the numeric value of State, so the order has to match the enum.
constexpr std::array StateNames{"WalkingToCheckout", "WaitingForClient", "ScanningItems", "CollectingPayment"};

} // namespace

WorkerBrainCashier::WorkerBrainCashier(WorkerNPC& npc, float actionTickDelay, float collectPaymentActionDelay)
    : npc(npc), actionTickDelay(actionTickDelay), collectPaymentActionDelay(collectPaymentActionDelay) {}

void WorkerBrainCashier::Initialize() {
    LogInfo("Cashier is starting shift");
    // At a work speed of 2 this is 0.5, so a 0.1 second tick becomes 0.05 seconds.
    delaysMultiplier = 1 / npc.WorkSpeed();
    LogInfo("Acting tick and delay {} {}", ToText(actionTickDelay), ToText(delaysMultiplier));

    state = State::WalkingToCheckout;
    checkout = Environment::Instance()->GetSupermarket()->GetCheckouts().at(0);
    checkout->SetIsOccupiedByWorker(true);
    // The state stays WalkingToCheckout, in which action ticks do nothing, until arrival calls
    // OnCheckoutReached.
    npc.Walk(checkout->PlayerPosition()->Position(), {this, &WorkerBrainCashier::OnCheckoutReached});
    GameTimeManager::e_OnDayStateChanged() += {this, &WorkerBrainCashier::OnDayStateChanged};
}

void WorkerBrainCashier::Shutdown() {
    GameTimeManager::e_OnDayStateChanged() -= {this, &WorkerBrainCashier::OnDayStateChanged};
    checkout->SetIsOccupiedByWorker(false);
}

void WorkerBrainCashier::OnCheckoutReached() {
    engine::TweenLookAt(npc.Object(), checkout->Object().Position(), 0.7f, true);
    state = State::WaitingForClient;
    LogInfo("Waiting for client");
}

void WorkerBrainCashier::OnDayStateChanged(DayStateType dayState) {
    if (dayState == DayStateType::Night)
        Dismiss();
}

void WorkerBrainCashier::Tick() {
    const bool serving = state == State::ScanningItems || state == State::CollectingPayment;
    if (serving && !checkout->CheckCanCheckout(checkout->GetCurrentClient())) {
        // A fire drove the customer out.
        state = State::WaitingForClient;
        return;
    }
    // Walking to the counter is not serving, so a cashier dismissed on the way turns back at once.
    // GoHome calls Shutdown on this brain, hence the return straight after it.
    if (dismissed && !serving) {
        npc.GoHome();
        return;
    }
    actionTickTimer -= Clock::DeltaTime();
    if (actionTickTimer <= 0) {
        // Set before the action, because ScanNextProduct may replace it with the longer payment
        // delay, which a later reset would wipe out.
        actionTickTimer = actionTickDelay * delaysMultiplier;
        ActionTick();
    }
}

void WorkerBrainCashier::ActionTick() {
    LogInfo("Action tick {} {}", ToText(float(Clock::Time())), StateNames[std::size_t(state)]);
    switch (state) {
    case State::WalkingToCheckout:
        break;
    case State::WaitingForClient:
        WaitForClient();
        break;
    case State::ScanningItems:
        ScanNextProduct();
        break;
    case State::CollectingPayment:
        CollectPayment();
        break;
    }
}

void WorkerBrainCashier::WaitForClient() {
    npc.PlayIdleAnimation();
    // A payment that is already due counts too: with nothing left to scan, ScanNextProduct then
    // goes straight on to collecting it.
    if (checkout->GetQueueLength() > 0 && (!checkout->CheckoutedProducts().empty() || checkout->IsPaymentDue()))
        state = State::ScanningItems;
}

// Handles one product per action tick, taken from the back of the list. The payment check follows
// in the same tick, so the scan that makes payment due also starts the payment delay; at a work
// speed of 2, a 2 second delay lasts 1 second.
void WorkerBrainCashier::ScanNextProduct() {
    if (!checkout->CheckoutedProducts().empty()) {
        checkout->CheckoutedProducts().back()->TryForceScanProduct();
        npc.PlayInteractionAnimation();
    }
    if (checkout->IsPaymentDue()) {
        state = State::CollectingPayment;
        actionTickTimer = collectPaymentActionDelay * delaysMultiplier;
    }
}

void WorkerBrainCashier::CollectPayment() {
    npc.PlayInteractionAnimation();
    state = State::WaitingForClient;
    checkout->AutoProceedWithPayment();
}

void WorkerBrainProviderCashier::Describe(TypeBuilder<WorkerBrainProviderCashier>& type) {
    type.Base<WorkerBrainProvider>()
        .Field("actionTickDelay", &WorkerBrainProviderCashier::actionTickDelay)
        .Field("collectPaymentActionDelay", &WorkerBrainProviderCashier::collectPaymentActionDelay);
}

std::unique_ptr<IWorkerBrain> WorkerBrainProviderCashier::Get(WorkerNPC& worker) const {
    return std::make_unique<WorkerBrainCashier>(worker, actionTickDelay, collectPaymentActionDelay);
}

} // namespace game
