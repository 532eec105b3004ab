/*
 * Registers two enums and then the classes, in one block for each area of the shop. Each name is
 * passed as text beside its C++ type, so a misspelt or repeated string still builds. The classes
 * here are all registered with a single type argument.
 */
#include "game/store/PeopleTypes.h"

#include "base/types/TypeBuilder.h"
#include "game/store/checkout/ChangeLabels.h"
#include "game/store/checkout/Checkout.h"
#include "game/store/checkout/PriceLabel.h"
#include "game/store/checkout/RightToLeftRows.h"
#include "game/store/checkout/ShopProduct.h"
#include "game/store/checkout/WorldCaption.h"
#include "game/store/customers/ClientManager.h"
#include "game/store/customers/ClientModel.h"
#include "game/store/customers/ClientSpawner.h"
#include "game/store/customers/PaymentObject.h"
#include "game/store/customers/StoreClient.h"
#include "game/store/customers/WalkingClient.h"
#include "game/store/upkeep/BlotsSpawner.h"
#include "game/store/upkeep/FireComponent.h"
#include "game/store/upkeep/FireManager.h"
#include "game/store/upkeep/FireSprinklersController.h"
#include "game/store/upkeep/StoreDirtController.h"
#include "game/store/upkeep/TrashSpawner.h"
#include "game/store/workers/NPCNameGenerator.h"
#include "game/store/workers/WorkerBrainCashier.h"
#include "game/store/workers/WorkerManager.h"
#include "game/store/workers/WorkerModel.h"
#include "game/store/workers/WorkerNPC.h"
#include "game/store/workers/WorkerSalaryGenerator.h"
#include "game/store/workers/WorkerSpawner.h"
#include "game/ui/checkout/ChangeButton.h"
#include "game/ui/checkout/GiveChangeScreen.h"
#include "game/ui/checkout/TerminalButton.h"
#include "game/ui/workers/WorkerNegotiationsScreen.h"

namespace game {

void RegisterPeopleTypes() {
    using base::RegisterType;

    // The using declaration covers RegisterType alone, so RegisterEnum keeps its prefix.
    base::RegisterEnum<CheckoutType>("CheckoutType", {{"Cash", CheckoutType::Cash}, {"Card", CheckoutType::Card}});
    // The list is not derived from the enum, so a new kind of button needs its own pair here.
    base::RegisterEnum<TerminalButtonType>("TerminalButtonType", {{"NUMBER", TerminalButtonType::NUMBER},
                                                                  {"DOT", TerminalButtonType::DOT},
                                                                  {"BACKSPACE", TerminalButtonType::BACKSPACE}});

    // Classes from the ui directory stand among the store classes they belong with: ChangeButton,
    // GiveChangeScreen and TerminalButton in this block, WorkerNegotiationsScreen in the workers'
    // one.
    RegisterType<ChangeButton>("ChangeButton");
    RegisterType<ChangeLabels>("ChangeLabels");
    RegisterType<Checkout>("Checkout");
    RegisterType<GiveChangeScreen>("GiveChangeScreen");
    RegisterType<PriceLabel>("PriceLabel");
    RegisterType<RightToLeftRows>("RightToLeftRows");
    RegisterType<ShopProduct>("ShopProduct");
    RegisterType<TerminalButton>("TerminalButton");
    // No include bears the name TerminalScreen; the type comes in through one of the others.
    // Taking out a header that looks unneeded can therefore break this line.
    RegisterType<TerminalScreen>("TerminalScreen");
    RegisterType<WorldCaption>("WorldCaption");

    RegisterType<ClientManager>("ClientManager");
    RegisterType<ClientModel>("ClientModel");
    RegisterType<ClientSpawner>("ClientSpawner");
    RegisterType<PaymentObject>("PaymentObject");
    RegisterType<StoreClient>("StoreClient");
    RegisterType<WalkingClient>("WalkingClient");

    // Three classes in this block match no include by name: this one, WorkerBrainProviderCashier
    // and WorkerSalaryGeneratorBasedOnHireCounter. Search for the class rather than the file to
    // find them.
    RegisterType<NPCLocalizedNameGeneratorFromRange>("NPCLocalizedNameGeneratorFromRange");
    RegisterType<WorkerBrainProviderCashier>("WorkerBrainProviderCashier");
    RegisterType<WorkerManager>("WorkerManager");
    RegisterType<WorkerModel>("WorkerModel");
    RegisterType<WorkerNPC>("WorkerNPC");
    RegisterType<WorkerNegotiationsScreen>("WorkerNegotiationsScreen");
    RegisterType<WorkerSalaryGeneratorBasedOnHireCounter>("WorkerSalaryGeneratorBasedOnHireCounter");
    RegisterType<WorkerSpawner>("WorkerSpawner");

    // No entry covers another: Blot, BlotsPool and BlotsSpawner each have their own, and so do
    // FireSprinkler and FireSprinklersController. A new helper class needs its own line as well.
    RegisterType<Blot>("Blot");
    RegisterType<BlotsPool>("BlotsPool");
    RegisterType<BlotsSpawner>("BlotsSpawner");
    RegisterType<FireComponent>("FireComponent");
    RegisterType<FireManager>("FireManager");
    RegisterType<FireSprinkler>("FireSprinkler");
    RegisterType<FireSprinklersController>("FireSprinklersController");
    RegisterType<StoreDirtController>("StoreDirtController");
    RegisterType<TrashSpawner>("TrashSpawner");
}

} // namespace game
