#pragma once

#include "game/store/checkout/CheckoutType.h"
#include "game/store/interaction/Interactable.h"
#include "game/store/interaction/Interfaces.h"

namespace engine {
class WorldText;
}

namespace game {

class ChangeLabels;
class ShopProduct;
class StoreClient;

enum class ChangeResult { Accepted = 0, TooLittle = 1, TooMuch = 2 };

/// The counter where customers queue, have their goods scanned and pay. The player or a cashier serves at it.
class Checkout : public Interactable, public ILeavable {
public:
    static void Describe(TypeBuilder<Checkout>& type);

    // The queue. The customer being served stays at its head until the sale completes.

    /// None when every place is taken.
    Ref<SceneObject> GetNextQueuePosition() const;
    bool HasMaxQueue() const { return clientsQueue.size() + 1 >= queuePositions.size(); }
    int GetQueueLength() const { return static_cast<int>(clientsQueue.size()); }
    void AddToQueue(Ref<StoreClient> client) { clientsQueue.push_back(client); }
    /// The others move up.
    void RemoveFromQueue(Ref<StoreClient> client);
    void ClearQueue();
    bool CheckCanCheckout(Ref<StoreClient> client) const;
    Ref<SceneObject> GetCheckoutPosition() const { return queuePositions.at(0); }
    Ref<SceneObject> GetQueuePosition() const { return queuePositions.at(1); }
    /// Still names the last customer after its sale.
    Ref<StoreClient> GetCurrentClient() const { return currentClient; }

    // The goods

    void StartCheckout(Ref<StoreClient> client);
    void AddProductToCheckout(Ref<ShopProduct> product);
    void OnProductScanned(Ref<ShopProduct> product);
    /// On the counter and not yet scanned, in the order they were laid down.
    const std::vector<Ref<ShopProduct>>& CheckoutedProducts() const { return checkoutedProducts; }
    Ref<SceneObject> CheckoutBag() const { return checkoutBag; }
    /// Hides the bag and hands over whatever was not scanned.
    std::vector<Ref<ShopProduct>> ClearCounter();

    // The payment. Amounts are dollars.

    /// The sum of what has been scanned.
    float CurrentPayment() const { return currentPayment; }
    /// From the last scan until the customer has paid or is sent away.
    bool IsPaymentDue() const { return paymentDue; }
    /// Opens the keypad or the cash drawer.
    void StartPayment(CheckoutType type);
    /// Completes the sale for exactly what is due, without either screen.
    void AutoProceedWithPayment() { HandlePaymentCorrect(currentPayment); }
    /// Closes the payment screens, if the player serves here.
    void CancelPayment();

    Ref<SceneObject> CardPos() const { return cardPos; }
    void UpdateTerminalVal(std::string_view text);
    bool TryPayWithCard(float value);

    /// What a customer hands over for that amount: the exact sum, or a round one above it.
    static float GetCashRecieved(float due);
    float RequiredChange() const { return requiredChange; }
    bool CanGiveMoreChange() const;
    void AddMoreChange(const Template& piece, float value);
    /// Takes the change back into the drawer.
    void ResetChange();
    /// Too much change is accepted, unless it would all but empty the player's purse.
    ChangeResult ConfirmChange();

    // Who serves

    Ref<SceneObject> PlayerPosition() const { return playerPosition; }
    bool PlayerInCheckout() const { return playerInCheckout; }
    bool IsOccupiedByWorker() const { return occupiedByWorker; }
    void SetIsOccupiedByWorker(bool occupied);

    void OnInteractionAction(InteractionSystem& system) override;
    std::shared_ptr<ActionData> GetDefaultAction(InteractionSystem& system) override;
    Actions GetAvailableActions(InteractionSystem& system) override;
    void Leave() override;

private:
    Actions RegisterActions() const;
    Routine MakeReadyWhenLanded(Ref<ShopProduct> product);
    void SetAmountDue(float amount);
    void StartCardPayment();
    void StartCashPayment();
    void SweepChangeTo(Vec3 point);
    void HandlePaymentCorrect(float income);
    void PopPaymentMarker();
    Routine ResetView();

    Ref<SceneObject> playerPosition;
    Ref<SceneObject> playerLeftPosition;
    std::vector<Ref<SceneObject>> queuePositions; ///< The first is at the counter.
    std::vector<Ref<SceneObject>> productPositions;
    Ref<SceneObject> checkoutBag;
    std::shared_ptr<ActionData> checkoutAction;
    std::shared_ptr<ActionData> leaveAction;
    Ref<engine::WorldText> toPayAmount;
    Ref<SceneObject> changeSpawnPoint;
    Ref<SceneObject> changePoint;
    Ref<ChangeLabels> cashPaymentView;
    Ref<SceneObject> paymentCorrect;
    float paymentCorrectScale = 0.1f; ///< What the marker grows to.
    Ref<SceneObject> cardPaymentView;
    Ref<engine::WorldText> terminalValue;
    Ref<SceneObject> cardPos;

    std::vector<Ref<StoreClient>> clientsQueue;
    Ref<StoreClient> currentClient;
    std::vector<Ref<ShopProduct>> checkoutedProducts;
    std::size_t currentProductPos = 0;
    float currentPayment = 0;
    float requiredChange = 0;
    float currentChange = 0;
    std::vector<Ref<SceneObject>> changeModels;
    Vec3 currentChangePoint;
    bool paymentDue = false;
    bool resetingView = false;
    bool playerInCheckout = false;
    bool occupiedByWorker = false;
};

} // namespace game
