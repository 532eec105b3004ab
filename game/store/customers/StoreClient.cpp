/*
 * Takes one customer through the shop as a chain of walks, callbacks and timed routines, with
 * currentDestination telling each link where it stands. WalkTo starts a walk and
 * OnDestinationReached picks what follows: shopping at a shelf or taking a place in the queue.
 * Shelf visits come back through ScheduleNextAction to PerformNextAction, which asks ClientManager
 * for another shelf, a counter or the way out. At the counter the goods are laid out first, and a
 * tap on the held-out PaymentObject later leads to PayByCash or PayByCard. LeaveShop can cut in at
 * any of these stages, so it stops the pending routines before anything else.
 */
#include "game/store/customers/StoreClient.h"

#include "base/types/TypeBuilder.h"
#include "engine/tween/PoseTweens.h"
#include "game/core/save/DataSaver.h"
#include "game/store/checkout/Checkout.h"
#include "game/store/checkout/ShopProduct.h"
#include "game/store/customers/ClientManager.h"
#include "game/store/customers/ClientModel.h"
#include "game/store/customers/PaymentObject.h"
#include "game/store/customers/WalkingClient.h"
#include "game/store/furniture/ShelvesList.h"
#include "game/store/world/Environment.h"
#include "game/store/world/Supermarket.h"
#include "game/ui/tutorial/TutorialManager.h"

namespace game {
namespace {

/// Metres from a group's standing point within which its shelves can be reached.
constexpr float ShelfReach = 0.2f;
/// Metres. A complete path may end this far from a place in the queue that furniture covers.
constexpr float QueueReach = 1.5f;
constexpr float QueueTurnTime = 0.5f;
constexpr float CardMoveTime = 0.5f;

// A new store's first two sales teach the two ways of paying.
CheckoutType ChoosePaymentType() {
    switch (DataSaver::Instance()->GetCheckouts()) {
    case 0:
        return CheckoutType::Cash;
    case 1:
        return CheckoutType::Card;
    default:
        return Random::Value() < 0.5f ? CheckoutType::Cash : CheckoutType::Card;
    }
}

} // namespace

void StoreClient::Describe(TypeBuilder<StoreClient>& type) {
    type.Field("boughtProductParent", &StoreClient::boughtProductParent)
        .Field("handProductPos", &StoreClient::handProductPos)
        .Field("moneyPos", &StoreClient::moneyPos)
        .Field("rotateSpeed", &StoreClient::rotateSpeed)
        .Field("nextTryTimeout", &StoreClient::nextTryTimeout)
        .Field("maxTries", &StoreClient::maxTries);
}

// Has to come before the other moves, because WalkTo uses the two components fetched here. The
// list length limits both the decisions made and the walks begun, which differ once a walk fails
// or a cupboard has gone.
bool StoreClient::GoToFirstCupboard(Ref<ShelvesList> group, int listLength) {
    productsToBuy = listLength;
    maxWents = listLength;
    walkingClient = Object().Get<WalkingClient>();
    clientModel = Object().GetInChildren<ClientModel>();
    clientModel->Init();
    return GoToCupboard(group);
}

bool StoreClient::GoToCupboard(Ref<ShelvesList> group) {
    // Nothing is recorded until the walk has begun, so after a false the caller can offer another
    // group without a visit being used up.
    if (!WalkTo(group->ClientPosition()->Position(), ClientDestionation::Shelf))
        return false;
    nextCupboard = group;
    ++doneWents;
    return true;
}

bool StoreClient::GoToCheckout(Ref<Checkout> counter) {
    const Ref<SceneObject> place = counter->GetNextQueuePosition();
    if (!place || !WalkTo(place->Position(), ClientDestionation::Checkout))
        return false;
    // Joining only after the walk has begun keeps a customer that cannot get there out of the
    // queue.
    counter->AddToQueue(this);
    checkout = counter;
    queuePlace = place;
    return true;
}

bool StoreClient::MoveInQueue(Ref<SceneObject> place) {
    // Stored even if the walk fails, since OnQueueReached measures the distance to this place.
    queuePlace = place;
    // A routine still waiting for the previous place would otherwise send the customer back there
    // later.
    movingUp.Stop();
    if (WalkTo(place->Position(), ClientDestionation::Checkout))
        return true;
    movingUp = MoveUpWhenWayIsClear(place);
    return false;
}

// Furniture put down across the queue must not hold it up after it is moved again. A way that stays shut is waited
// for no longer than room at a counter.
Routine StoreClient::MoveUpWhenWayIsClear(Ref<SceneObject> place) {
    // One try a second: with the defaults of 10 tries and 8 seconds, that is up to 80 tries before
    // giving up.
    for (float waited = 0; waited < float(maxTries) * nextTryTimeout; ++waited) {
        co_await Seconds(1);
        if (WalkTo(place->Position(), ClientDestionation::Checkout))
            co_return;
    }
    LogInfo("Client could not reach its place in the queue, leaving");
    // This class's own LeaveShop does not touch the queue, so the place is given up here first.
    checkout->RemoveFromQueue(this);
    ClientManager::Instance()->LeaveShop(this);
}

bool StoreClient::WalkTo(Vec3 point, ClientDestionation destination) {
    if (!walkingClient->TryMove(point, {this, &StoreClient::OnDestinationReached}))
        return false;
    // Set only on success, so that a refused walk leaves the old walk and its destination
    // matching. It is in time for the callback, which runs from a later update and not from within
    // TryMove.
    currentDestination = destination;
    clientModel->PlayWalk();
    return true;
}

// A walk ends with less than 0.1 m to go, within ShelfReach of 0.2 m, so an unmoved cupboard
// passes the check. If it was moved or is gone, the visit is spent and the next action follows
// after a second.
void StoreClient::OnDestinationReached() {
    LogInfo("Client reached destination, try buy stuff");
    clientModel->PlayIdle();
    // The player may have moved the cupboard meanwhile, or packed it.
    const bool atShelf = currentDestination == ClientDestionation::Shelf && nextCupboard &&
                         Distance(Object().Position(), nextCupboard->ClientPosition()->Position()) < ShelfReach;
    if (currentDestination == ClientDestionation::Checkout)
        OnQueueReached();
    else if (atShelf)
        ShopAtShelf();
    else
        ScheduleNextAction(1);
}

Routine StoreClient::ShopAtShelf() {
    const Ref<SceneObject> standingPoint = nextCupboard->ClientPosition();
    // A quarter turn at the default 360 degrees a second takes 90 / 360 = 0.25 seconds.
    const float turnTime = Angle(Object().Forward(), standingPoint->Forward()) / rotateSpeed;
    co_await engine::TweenRotation(Object(), standingPoint->Rotation(), turnTime);

    // Read only after the turn, during which the group may have gone, and cleared so that no later
    // arrival uses it again. A missing group just costs a visit, but a group with nothing to buy
    // sends an empty-handed customer home.
    const Ref<ShelvesList> group = std::exchange(nextCupboard, {});
    if (!group)
        ScheduleNextAction(1);
    else if (const Ref<ShopProduct> product = group->GetRandomProductToBuy())
        TakeProduct(product);
    else if (!boughtProducts.empty())
        ScheduleNextAction(3);
    else
        ScheduleLeave(3);
}

Routine StoreClient::TakeProduct(Ref<ShopProduct> product) {
    clientModel->PlayBuy();
    boughtProducts.push_back(product);
    // Kept apart from boughtProducts, so the record of what was taken outlasts the handing over of
    // the units themselves.
    productsData.push_back(product->GetProductData());
    product->SetCurrentPrice();
    // It is the customer's from now on, even if the emptied cupboard is packed before the hand gets there.
    product->SetCanInteract(false);
    product->Object().SetParent(Object());

    co_await Seconds(1);
    product->Object().SetParent(handProductPos);
    product->MoveTo(handProductPos, 0.1f, false);
    co_await Seconds(1);
    product->Object().SetParent(boughtProductParent);
    product->MoveTo(boughtProductParent, 0.2f, true);
    ScheduleNextAction(0.2f);
}

Routine StoreClient::ScheduleNextAction(float delay) {
    co_await Seconds(delay);
    // A customer waiting for a counter passes this too: its walk there never began, so its
    // destination is still Shelf.
    if (currentDestination == ClientDestionation::Shelf)
        PerformNextAction();
}

Routine StoreClient::ScheduleLeave(float delay) {
    co_await Seconds(delay);
    ClientManager::Instance()->LeaveShop(this);
}

void StoreClient::PerformNextAction() {
    ClientManager& manager = *ClientManager::Instance();
    // Counts decisions, not units. With a list of 3, the count falls to 2 and 1 after the first
    // two shelves, each time allowing another walk, and to 0 after the third, which leads to the
    // counter.
    --productsToBuy;
    if (productsToBuy > 0 && doneWents < maxWents && manager.GoToNextShelf(this))
        return;
    if (boughtProducts.empty())
        manager.LeaveShop(this);
    else if (!manager.GoToCheckout(this))
        WaitForCheckout();
}

void StoreClient::WaitForCheckout() {
    // The count is not reset during the visit. With the defaults the customer waits 10 times for 8
    // seconds and leaves at the eleventh refusal.
    if (currentTriess >= maxTries) {
        ClientManager::Instance()->LeaveShop(this);
        return;
    }
    ++currentTriess;
    clientModel->PlayIdle();
    ScheduleNextAction(nextTryTimeout);
}

// Runs again after each move up, because MoveInQueue starts a new walk that ends here. That is how
// a waiting customer gets its turn at the counter.
void StoreClient::OnQueueReached() {
    // New furniture cuts a walk short. Money held out from there would be out of the player's sight.
    if (Distance(Object().Position(), queuePlace->Position()) > QueueReach)
        movingUp = MoveUpWhenWayIsClear(queuePlace);
    else if (checkout->CheckCanCheckout(this))
        StartCheckout();
    else
        engine::TweenRotation(Object(), checkout->GetQueuePosition()->Rotation(), QueueTurnTime);
}

Routine StoreClient::StartCheckout() {
    checkout->StartCheckout(this);
    co_await engine::TweenRotation(Object(), checkout->GetCheckoutPosition()->Rotation(), QueueTurnTime);
    // Set after the turn and before the first unit is handed over. A customer that leaves while
    // turning still has its goods returned to the shelves; from here on they belong to the
    // counter.
    productsLaidOut = true;
    for (const Ref<ShopProduct>& product : boughtProducts)
        checkout->AddProductToCheckout(product);
}

void StoreClient::StartPayment() {
    currentCheckoutType = ChoosePaymentType();
    const bool byCash = currentCheckoutType == CheckoutType::Cash;
    const Ref<SceneObject> money =
        byCash ? Environment::Instance()->CreateCash() : Environment::Instance()->CreateCard();
    money->SetParent(moneyPos, false);
    paymentObject = money->Get<PaymentObject>();
    paymentObject->Init(this);
    clientModel->PlayGiveMoney();
    TutorialManager::Instance()->ShowInitialInteractionHint(
        byCash ? InitialIteractionHint::TapMoney : InitialIteractionHint::TapCard, false);
    // Init only shows the outline. This call decides whether the money can be tapped, and needs
    // paymentObject to be set already.
    OnCheckoutOccupyByWorkerChanged(checkout->IsOccupiedByWorker());
}

bool StoreClient::IsServedByPlayer() const {
    return checkout && checkout->PlayerInCheckout();
}

// While a worker serves the counter, the player cannot tap the money. With nothing held out there
// is nothing to switch.
void StoreClient::OnCheckoutOccupyByWorkerChanged(bool occupied) {
    if (!paymentObject)
        return;
    if (occupied)
        paymentObject->DisableInteraction();
    else
        paymentObject->EnableInteraction();
}

void StoreClient::PayByCash() {
    LogInfo("Paying with cash");
    // Let go of here so that a later change of worker or LeaveShop does not touch it; the cash
    // object removes itself after its tap.
    paymentObject = {};
    clientModel->PlayIdle();
    checkout->StartPayment(CheckoutType::Cash);
}

void StoreClient::PayByCard(Ref<SceneObject> card) {
    LogInfo("Paying with card");
    paymentObject = {};
    clientModel->PlayIdle();
    cardObj = card;
    // The parent comes first: the tweens below run to a zero local offset and rotation, which then
    // means the card's spot on the terminal.
    card->SetParent(checkout->CardPos());
    engine::TweenLocalPosition(card, {}, CardMoveTime);
    engine::TweenLocalRotation(card, {}, CardMoveTime);
    engine::TweenScale(card, checkout->CardPos()->LocalScale(), CardMoveTime);
    checkout->StartPayment(CheckoutType::Card);
}

void StoreClient::TakeCardBack() {
    const Ref<SceneObject> card = std::exchange(cardObj, {});
    if (!card)
        return;
    // The card may still be on its half-second way to the terminal, and those tweens would pull
    // against the way back.
    engine::KillTweens(*card);
    card->SetParent(Object());
    engine::TweenLocalPosition(card, Vec3::Up, CardMoveTime);
    card->DestroyAfter(CardMoveTime);
}

void StoreClient::LeaveShop(Ref<SceneObject> exit) {
    // A pending wait could otherwise start a new walk to a shelf or counter, or ask to leave a
    // second time.
    StopRoutines();
    TakeCardBack();
    if (const Ref<PaymentObject> unpaid = std::exchange(paymentObject, {}))
        unpaid->DisableInteraction();

    currentDestination = ClientDestionation::Exit;
    if (walkingClient->TryMove(exit->Position(), {this, &StoreClient::OnShopLeft}))
        clientModel->PlayWalk();

    if (!productsLaidOut)
        Environment::Instance()->GetSupermarket()->MoveClientBoughtProductsBackToCupboards(
            std::exchange(boughtProducts, {}));
}

} // namespace game
