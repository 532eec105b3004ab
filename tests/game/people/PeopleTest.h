#pragma once

#include "game/core/clock/GameTimeManager.h"
#include "game/store/checkout/Checkout.h"
#include "game/store/checkout/ShopProduct.h"
#include "game/store/customers/ClientManager.h"
#include "game/store/customers/PaymentObject.h"
#include "game/store/customers/StoreClient.h"
#include "tests/game/stock/StockTest.h"

namespace game {

/// A store with priced apples in its crates. It is closed and its clock stands, so only invited customers come.
class PeopleTest : public StockTest {
protected:
    static constexpr int AppleStock = 12;
    static constexpr float ApplePrice = 1.75f;

    PeopleTest();

    static Checkout& Counter() { return *Building().GetCheckouts().front(); }
    static Ref<Cupboard> Crates() { return StarterCupboard(StorageType::WoodenBox); }
    static Ref<PaymentObject> Money() { return engine::Scene::FindFirst<PaymentObject>(); }
    /// On the shelves and in the warehouse.
    static int ApplesLeft();
    static void ReachLevel(int level);

    /// Throws when it does not come about.
    void Await(const std::function<bool()>& condition, double seconds = 90);
    /// Lets one customer in.
    Ref<StoreClient> Invite();
    /// Lets one in and waits until its goods lie on the counter.
    Ref<StoreClient> InviteToCounter();
    /// Where the object is drawn on the screen, in pixels.
    static base::Rect OnScreen(const SceneObject& object);
    /// Touches the object where it is on the screen, without turning to it.
    void TouchOnScreen(const SceneObject& object);
    void EnterRegister();
    void ScanAll();
    /// Taps keys of the terminal; "<" rubs out.
    void Key(std::string_view keys);
    void LayOutChange(float amount);
    /// Serves the customer at the counter correctly, however it pays.
    void Serve();
};

} // namespace game
