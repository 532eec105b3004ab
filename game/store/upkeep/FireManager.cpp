#include "game/store/upkeep/FireManager.h"

#include "base/types/TypeBuilder.h"
#include "game/core/clock/GameTimeManager.h"
#include "game/core/economy/StoreLevelManager.h"
#include "game/core/flow/GameManager.h"
#include "game/core/flow/Hub.h"
#include "game/store/checkout/Checkout.h"
#include "game/store/customers/ClientManager.h"
#include "game/store/furniture/Cupboard.h"
#include "game/store/interaction/ActionData.h"
#include "game/store/interaction/InteractionSystem.h"
#include "game/store/upkeep/FireComponent.h"
#include "game/store/upkeep/FireSprinklersController.h"
#include "game/store/world/Environment.h"
#include "game/store/world/Supermarket.h"
#include "game/ui/dialogs/CTAMessagesView.h"

namespace game {
namespace {

constexpr float SecondsPerHour = 3600;
constexpr float SprinklingTime = 4;

Supermarket& Building() {
    return *Environment::Instance()->GetSupermarket();
}

} // namespace

void FireManager::Describe(TypeBuilder<FireManager>& type) {
    type.Field("fireChance", &FireManager::fireChance)
        .Field("minMaxStartFireDelayFromStoreOpenInHours", &FireManager::minMaxStartFireDelayFromStoreOpenInHours)
        .Field("requiredStoreLevelToStartFireAccident", &FireManager::requiredStoreLevelToStartFireAccident)
        .Field("fireCTAMessage", &FireManager::fireCTAMessage);
}

void FireManager::OnStarted() {
    GameTimeManager::e_OnDayStateChanged() += {this, &FireManager::OnDayStateChanged};
    Building().OnOpenedChanged += {this, &FireManager::OnOpenedChanged};
    // Not as soon as the save is loaded: the store level is not known until later.
    GameManager::Instance()->OnGameInitialized += {this, &FireManager::DecideTodaysFire};
}

void FireManager::OnDayStateChanged(DayStateType state) {
    if (state == DayStateType::Day)
        DecideTodaysFire();
}

void FireManager::DecideTodaysFire() {
    startFireToday = StoreLevelManager::Instance()->GetStoreLevel() >= requiredStoreLevelToStartFireAccident &&
                     Random::Range(0.0f, 1.0f) <= fireChance;
    OnOpenedChanged(Building().IsOpen());
}

void FireManager::OnOpenedChanged(bool opened) {
    startFireDayTime.reset();
    if (!opened || !startFireToday)
        return;
    const Vec2 hours = minMaxStartFireDelayFromStoreOpenInHours;
    startFireDayTime = GameTimeManager::Instance()->CurrentTime() + Random::Range(hours.x, hours.y) * SecondsPerHour;
}

void FireManager::OnUpdate() {
    if (!startFireDayTime || GameTimeManager::Instance()->CurrentTime() < *startFireDayTime)
        return;
    startFireToday = false;
    startFireDayTime.reset();
    SetRandomCupboardOnFire();
}

void FireManager::SetRandomCupboardOnFire() {
    std::vector<Ref<Cupboard>> cupboards = Building().GetCupboards();
    std::erase_if(cupboards, [](const Ref<Cupboard>& cupboard) { return !cupboard->CanCatchFire(); });
    if (!cupboards.empty())
        Random::Pick(cupboards)->SetOnFire();
}

bool FireManager::IsAutomaticFireProtectionActive() const {
    return Building().FireSprinklers()->AreEnabled();
}

void FireManager::NotifyFireStarted(Ref<FireComponent> fire) {
    activeFireComponents.push_back(fire);
    if (IsAutomaticFireProtectionActive())
        Sprinkle(fire);
    else if (activeFireComponents.size() == 1)
        Evacuate();
}

void FireManager::Evacuate() {
    ClientManager::Instance()->LeaveShopAllClients();
    Building().CancelPayments();
    Building().MoveProductsBackToCupboardsFromCheckouts();
    if (const Ref<Checkout> checkout = InteractionSystem::Instance()->CurrentCheckout())
        checkout->ResetChange();
    Hub().ctaMessages->Show(fireCTAMessage);
}

Routine FireManager::Sprinkle(Ref<FireComponent> fire) {
    Building().FireSprinklers()->PlayParticles(fire->Object().Position());
    co_await Seconds(SprinklingTime);
    if (fire)
        fire->ExtinguishFire();
}

void FireManager::NotifyFireExtinguished(Ref<FireComponent> fire) {
    std::erase(activeFireComponents, fire);
    if (!IsThereFire())
        Hub().ctaMessages->Hide(fireCTAMessage);
}

void FireManager::ExtinguishAllFire() {
    while (IsThereFire())
        activeFireComponents.back()->ExtinguishFire();
}

} // namespace game
