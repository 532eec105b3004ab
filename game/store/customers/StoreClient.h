#pragma once

#include "game/core/Vocabulary.h"
#include "game/store/checkout/CheckoutType.h"

namespace game {

class Checkout;
class ClientModel;
class PaymentObject;
class ProductData;
class ShelvesList;
class ShopProduct;
class WalkingClient;

enum class ClientDestionation { Shelf = 0, Queue = 1, Checkout = 2, Exit = 3 };

/// A customer: takes one unit at each shelf group it visits, queues, pays and walks out.
class StoreClient : public Component {
public:
    static void Describe(TypeBuilder<StoreClient>& type);

    ClientDestionation CurrentDestination() const { return currentDestination; }
    const std::vector<Ref<ShopProduct>>& BoughtProducts() const { return boughtProducts; }
    /// One entry for each unit taken.
    const std::vector<std::shared_ptr<ProductData>>& ProductsData() const { return productsData; }
    CheckoutType CurrentCheckoutType() const { return currentCheckoutType; }

    // Each of these is false when there is no way there.

    bool GoToFirstCupboard(Ref<ShelvesList> group, int listLength);
    bool GoToCupboard(Ref<ShelvesList> group);
    bool GoToCheckout(Ref<Checkout> counter);
    /// It keeps trying after a failure.
    bool MoveInQueue(Ref<SceneObject> place);

    /// Holds out cash or a card.
    void StartPayment();
    /// The player stands at this customer's counter.
    bool IsServedByPlayer() const;
    void PayByCash();
    void PayByCard(Ref<SceneObject> card);
    void OnCheckoutOccupyByWorkerChanged(bool occupied);
    void ClearClientBoughtProducts() { boughtProducts.clear(); }

    /// Walks out for good. What it has not laid on the counter goes back on the shelves.
    void LeaveShop(Ref<SceneObject> exit);

private:
    bool WalkTo(Vec3 point, ClientDestionation destination);
    void OnDestinationReached();
    Routine ShopAtShelf();
    Routine TakeProduct(Ref<ShopProduct> product);
    Routine ScheduleNextAction(float delay);
    Routine ScheduleLeave(float delay);
    void PerformNextAction();
    void WaitForCheckout();
    Routine MoveUpWhenWayIsClear(Ref<SceneObject> place);
    void OnQueueReached();
    Routine StartCheckout();
    void TakeCardBack();
    void OnShopLeft() { Object().Destroy(); }

    Ref<SceneObject> boughtProductParent;
    Ref<SceneObject> handProductPos;
    Ref<SceneObject> moneyPos;
    float rotateSpeed = 360;  ///< Degrees a second.
    float nextTryTimeout = 8; ///< Seconds between looks for a counter with room.
    int maxTries = 10;

    Ref<WalkingClient> walkingClient;
    Ref<ClientModel> clientModel;
    ClientDestionation currentDestination = ClientDestionation::Shelf;
    Ref<ShelvesList> nextCupboard;
    Ref<Checkout> checkout;
    Ref<SceneObject> queuePlace;
    int productsToBuy = 1;
    int doneWents = 0;
    int maxWents = 10;
    int currentTriess = 0;
    Routine movingUp;
    std::vector<Ref<ShopProduct>> boughtProducts;
    std::vector<std::shared_ptr<ProductData>> productsData;
    bool productsLaidOut = false;
    CheckoutType currentCheckoutType = CheckoutType::Cash;
    Ref<PaymentObject> paymentObject; ///< Only while it is held out.
    Ref<SceneObject> cardObj;         ///< Only while it lies on the terminal.
};

} // namespace game
