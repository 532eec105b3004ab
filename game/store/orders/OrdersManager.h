#pragma once

#include "game/core/Singleton.h"
#include "game/core/save/ISavable.h"
#include "game/store/orders/CartEntry.h"

namespace game {

/// Counts the open orders down and delivers them. The more the player has ordered, the longer a delivery may take.
class OrdersManager : public Singleton<OrdersManager>, public ISavable {
public:
    static void Describe(base::TypeBuilder<OrdersManager>& type);

    /// Reads the saved orders.
    void InitOrders();
    /// They queue behind the open ones.
    void AddOrders(const CartEntries& lines);
    /// In the order they will arrive.
    const CartEntries& Orders() const { return orders; }
    /// None when nothing is on its way.
    std::shared_ptr<CartEntry> GetFirstOrder() const { return orders.empty() ? nullptr : orders.front(); }

    /// Takes time off every order. What falls due comes with the next tick.
    void UpdateOrders(float seconds);
    /// Makes the first order due; the others keep their distance from it.
    void SpeedUpOrders();
    void SpawnOrderedProducts(const CartEntry& line);

    void SaveData(bool force) override;

private:
    void OnUpdate() override;
    void Tick();
    void ShowNextDelivery() const;

    // All in seconds.
    float nextOrderAwaitTimeMin = 5;
    float orderAwaitTimeMax = 5;    ///< The longest wait for a line of the very first order,
    float orderAwaitMaxChange = 30; ///< what each order adds to that,
    float maxAwait = 180;           ///< and where it stops.
    float updateTimeout = 1;

    CartEntries orders;
    double lastUpdateChange = 0;
};

} // namespace game
