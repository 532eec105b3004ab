/*
 * Turns the opening of a furniture box into the placing of its piece. Open starts the Unpack
 * routine, which waits briefly, frees the player's hands, lets the box sink and shrink, and hands
 * the piece over to FurnitureManager together with the box. Until the hands are freed, closing or
 * throwing the box calls the whole thing off.
 */
#include "game/store/cardboxes/CardboxFurniture.h"

#include "engine/tween/PoseTweens.h"
#include "game/core/catalogue/FurnitureData.h"
#include "game/core/economy/PlayerManager.h"
#include "game/core/flow/Hub.h"
#include "game/store/furniture/FurnitureManager.h"
#include "game/store/interaction/InteractionSystem.h"
#include "game/store/player/PlayerObject.h"
#include "game/store/world/Environment.h"
#include "game/store/world/ObjectSpawner.h"

namespace game {

void CardboxFurniture::Init(const std::shared_ptr<GeneralProduct>& product, int count) {
    CardboxGeneral::Init(product, count);
    currentFurnitureData = std::dynamic_pointer_cast<FurnitureData>(product);
    // There is one piece or none: a count of 3 still means one.
    hasFurniture = count != 0;
}

std::shared_ptr<GeneralProduct> CardboxFurniture::GetProductData() const {
    return currentFurnitureData;
}

void CardboxFurniture::Open() {
    if (IsOpened())
        return;
    CardboxGeneral::Open();
    // Closing and reopening within the wait must not start a second routine, or the piece would be
    // spawned twice.
    if (hasFurniture && !unpacking.IsRunning())
        unpacking = Unpack();
}

Routine CardboxFurniture::Unpack() {
    co_await Seconds(0.1f);
    // Its buttons still work during the wait. A box that was closed or thrown meanwhile keeps its furniture.
    if (!grabbed || !IsOpened() || IsGone()) {
        // Open returns early on an open box, so the lid has to be shut for a later attempt to
        // work.
        Close();
        co_return;
    }

    const Ref<PlayerObject> player = PlayerManager::Instance()->PlayerObject();
    player->PrepareForGrabbed(false);
    player->HandleThrow();
    // The hands have to be free before the piece is spawned, and the old buttons go with the box.
    InteractionSystem::Instance()->ResetGrabbed();
    Hub().ShowAvailableActions({});

    const Vec3 position = Object().Position();
    // Tweens that still run on the box would work against the two started below. The new parent
    // keeps it from moving along with the player.
    engine::KillTweens(Object());
    Object().SetParent(Environment::Instance()->CardboxSpawner()->Object());
    engine::TweenPosition(Object(), position - Vec3::Up, 0.5f);
    // Starts 0.2 seconds in and lasts 0.3, so the box reaches zero size just as the sinking ends
    // at 0.5. It is only shrunk here, not destroyed, since the placement still receives it.
    engine::TweenScale(Object(), Vec3::Zero, 0.3f).SetDelay(0.2f);
    FurnitureManager::Instance()->SpawnFurnitureForPlacement(currentFurnitureData, position, this);
}

std::string CardboxFurniture::GetInfo(InteractionSystem&) {
    return hasFurniture && !IsOpened() ? "Open the box to place a new piece of furniture"
                                       : "Throw the box in the trash";
}

Actions CardboxFurniture::GetAvailableActions(InteractionSystem& system) {
    Actions actions = CardboxGeneral::GetAvailableActions(system);
    actions.push_back(system.GetAction(ActionType::SELL));
    return actions;
}

void CardboxFurniture::PerformAction(ActionType type) {
    if (type == ActionType::SELL)
        Hub().ShowSellFurnitureCardboxDialog(this);
}

} // namespace game
