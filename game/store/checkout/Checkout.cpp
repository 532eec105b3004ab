/*
 * Runs the counter from the queue to the point where payment falls due. StartCheckout clears the
 * last sale, AddProductToCheckout lays goods down, and OnProductScanned moves each from the
 * unscanned list into the sum; the scan that empties the list makes the customer pay. The
 * paymentDue and playerInCheckout flags together decide whether the player is offered the leave
 * action. A worker and the player use the same steps, but hints and buttons appear only for the
 * player.
 */
#include "game/store/checkout/Checkout.h"

#include "base/types/TypeBuilder.h"
#include "engine/render/WorldText.h"
#include "game/core/economy/PlayerManager.h"
#include "game/core/flow/Hub.h"
#include "game/store/checkout/ChangeLabels.h"
#include "game/store/checkout/ShopProduct.h"
#include "game/store/customers/StoreClient.h"
#include "game/store/interaction/InteractionSystem.h"
#include "game/store/sound/SoundEngine.h"
#include "game/ui/Wording.h"
#include "game/ui/ads/AdvertisingManager.h"
#include "game/ui/tutorial/TutorialManager.h"

namespace game {
namespace {

constexpr float ProductJumpHeight = 0.1f;
constexpr float ProductLandingTime = 0.5f;

} // namespace

void Checkout::Describe(TypeBuilder<Checkout>& type) {
    type.Base<Interactable>()
        .Field("playerPosition", &Checkout::playerPosition)
        .Field("playerLeftPosition", &Checkout::playerLeftPosition)
        .Field("queuePositions", &Checkout::queuePositions)
        .Field("productPositions", &Checkout::productPositions)
        .Field("checkoutBag", &Checkout::checkoutBag)
        .Field("checkoutAction", &Checkout::checkoutAction)
        .Field("leaveAction", &Checkout::leaveAction)
        .Field("toPayAmount", &Checkout::toPayAmount)
        .Field("changeSpawnPoint", &Checkout::changeSpawnPoint)
        .Field("changePoint", &Checkout::changePoint)
        .Field("cashPaymentView", &Checkout::cashPaymentView)
        .Field("paymentCorrect", &Checkout::paymentCorrect)
        .Field("paymentCorrectScale", &Checkout::paymentCorrectScale)
        .Field("cardPaymentView", &Checkout::cardPaymentView)
        .Field("terminalValue", &Checkout::terminalValue)
        .Field("cardPos", &Checkout::cardPos);
}

Ref<SceneObject> Checkout::GetNextQueuePosition() const {
    // The queue length is also the index of the next free place: with 2 customers and 4 places it
    // gives the third, and with 4 customers none.
    return clientsQueue.size() < queuePositions.size() ? queuePositions[clientsQueue.size()] : nullptr;
}

void Checkout::RemoveFromQueue(Ref<StoreClient> client) {
    std::erase(clientsQueue, client);
    // A customer's place is its index in the list. If the second of four leaves, the third and
    // fourth move to indexes 1 and 2, and the first is sent to the place it already has.
    for (std::size_t place = 0; place < clientsQueue.size(); ++place)
        clientsQueue[place]->MoveInQueue(queuePositions.at(place));
}

void Checkout::ClearQueue() {
    clientsQueue.clear();
    // While this is set the player gets no leave action, so an emptied queue must not keep it.
    paymentDue = false;
}

bool Checkout::CheckCanCheckout(Ref<StoreClient> client) const {
    // Only the customer at the head may be served, so the one behind waits until the head has been
    // removed.
    return !clientsQueue.empty() && clientsQueue.front() == client;
}

void Checkout::StartCheckout(Ref<StoreClient> client) {
    checkoutedProducts.clear();
    currentProductPos = 0;
    SetAmountDue(0);
    changeModels.clear();
    currentChange = 0;
    // The first piece of change starts from here again, whatever the last sale left behind.
    currentChangePoint = changePoint->Position();
    checkoutBag->SetActive(true);
    currentClient = client;
    resetingView = false;
}

void Checkout::AddProductToCheckout(Ref<ShopProduct> product) {
    product->Object().SetActive(true);
    product->PlaceOnSpot(productPositions.at(currentProductPos), ShopProduct::Location::OnCheckout, ProductJumpHeight,
                         false, false);
    // The routine looks the product up in the list after its wait, by which time the next line has
    // added it.
    MakeReadyWhenLanded(product);
    checkoutedProducts.push_back(product);
    // Once the positions run out, further goods share the last one. With 5 positions the index
    // goes from 0 to 4 and stays there, so the sixth product lands where the fifth did.
    currentProductPos = std::min(currentProductPos + 1, productPositions.size() - 1);
    SoundEngine::Instance()->PlayClip(GameplayEffect::PUT_ON_CHECKOUT);
}

Routine Checkout::MakeReadyWhenLanded(Ref<ShopProduct> product) {
    co_await Seconds(ProductLandingTime);
    // A fire may have sent it back to its shelf meanwhile.
    if (std::ranges::count(checkoutedProducts, product) == 0)
        co_return;
    // Whether the player serves is read after the wait, so coming or leaving while the product
    // lands is taken into account.
    product->SetReadyForCheckout(this, playerInCheckout);
    if (playerInCheckout && checkoutedProducts.size() == 1)
        TutorialManager::Instance()->ShowInitialInteractionHint(InitialIteractionHint::TapToScan, false);
}

void Checkout::OnProductScanned(Ref<ShopProduct> product) {
    // A product that is not waiting on the counter is ignored, so a second scan of the same one is
    // not charged again.
    if (std::erase(checkoutedProducts, product) == 0)
        return;
    // The price is read at the scan, not when the product was laid down. After 2.50, a product at
    // 1.25 brings the sum to 3.75.
    SetAmountDue(currentPayment + product->GetCurrentPrice());
    if (checkoutedProducts.empty()) {
        // From here on RegisterActions offers nothing, and the buttons already on screen are taken
        // away below, so the player cannot leave in the middle of a payment.
        paymentDue = true;
        currentClient->StartPayment();
        if (playerInCheckout)
            Hub().ShowAvailableActions({});
    }
    SoundEngine::Instance()->PlayClip(PlayerEffect::SCAN);
}

std::vector<Ref<ShopProduct>> Checkout::ClearCounter() {
    checkoutBag->SetActive(false);
    // The list is left empty, so a product that is still landing finds itself gone from it and is
    // not made ready.
    return std::exchange(checkoutedProducts, {});
}

void Checkout::SetAmountDue(float amount) {
    currentPayment = amount;
    toPayAmount->SetText(DollarText(amount));
}

void Checkout::SetIsOccupiedByWorker(bool occupied) {
    occupiedByWorker = occupied;
    // The player cannot step up to the register while a worker has it.
    SetCanInteract(!occupied);
    if (currentClient)
        currentClient->OnCheckoutOccupyByWorkerChanged(occupied);
}

void Checkout::OnInteractionAction(InteractionSystem& system) {
    SetCanInteract(false);
    // RegisterActions reads this flag, so it has to be set before the actions are shown.
    playerInCheckout = true;
    PlayerManager::Instance()->MovePlayerToFixedPosition(*playerPosition, true);
    Hub().ShowAvailableActions(RegisterActions());
    system.SetCurrentCheckout(this);
    // Covers the goods that lie here already; those still landing learn it from
    // MakeReadyWhenLanded.
    for (const Ref<ShopProduct>& product : checkoutedProducts)
        product->SetCanBeScanned(true);
    if (!checkoutedProducts.empty())
        TutorialManager::Instance()->ShowInitialInteractionHint(InitialIteractionHint::TapToScan, false);
}

void Checkout::Leave() {
    // Undoes what OnInteractionAction did: the register can be used again, and the goods left on
    // it can no longer be scanned by the player.
    SetCanInteract(true);
    playerInCheckout = false;
    for (const Ref<ShopProduct>& product : checkoutedProducts)
        product->SetCanBeScanned(false);
    PlayerManager::Instance()->MovePlayerToFixedPosition(*playerLeftPosition, false);
    AdvertisingManager::Instance()->OnCheckoutRegisterLeft();
}

std::shared_ptr<ActionData> Checkout::GetDefaultAction(InteractionSystem&) {
    return checkoutAction;
}

Actions Checkout::GetAvailableActions(InteractionSystem&) {
    return RegisterActions();
}

Actions Checkout::RegisterActions() const {
    // Leaving is offered only to a player who serves here and has no payment open. In all other
    // cases the list is empty.
    return playerInCheckout && !paymentDue ? Actions{leaveAction} : Actions{};
}

} // namespace game
