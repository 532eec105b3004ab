/*
 * Keeps a queue of orders that count down together and spawns their boxes once they reach zero.
 * New lines are timed from the last one in the queue, so the list stays in order of arrival and
 * its front is the next delivery. A throttled tick splits off the due lines, delivers them as one
 * batch and saves what is left.
 */
#include "game/store/orders/OrdersManager.h"

#include "game/core/catalogue/FurnitureData.h"
#include "game/core/flow/Hub.h"
#include "game/core/quests/QuestsManager.h"
#include "game/core/save/DataSaver.h"
#include "game/core/seasons/SeasonsManager.h"
#include "game/store/world/Environment.h"

namespace game {
namespace {

/// What falls due this early in a run came while the player was away, and is already lying there.
constexpr double InstantDeliveryTime = 3;

bool IsChristmasDecoration(const std::shared_ptr<GeneralProduct>& product) {
    const Season* christmas = SeasonsManager::Instance()->GetSeason(SeasonType::Christmas);
    // Compares pointers, so the product has to be the same object that the season lists. Without a
    // Christmas season nothing matches.
    return christmas && std::ranges::any_of(christmas->seasonDecorations, [&](auto& each) { return each == product; });
}

void AdvanceQuests(const CartEntry& line) {
    QuestsManager& quests = *QuestsManager::Instance();
    const auto boxes = static_cast<float>(line.Amount());
    if (line.GetProductType() == ProductType::StoreProduct)
        return quests.CompleteQuestTarget(QuestTarget::OrderProduct, boxes);
    // A Christmas decoration counts towards both furniture targets, each by the number of boxes.
    quests.CompleteQuestTarget(QuestTarget::OrderFurniture, boxes);
    if (IsChristmasDecoration(line.Product()))
        quests.CompleteQuestTarget(QuestTarget::BuyChristmasDecoration, boxes);
}

} // namespace

void OrdersManager::Describe(TypeBuilder<OrdersManager>& type) {
    type.Field("nextOrderAwaitTimeMin", &OrdersManager::nextOrderAwaitTimeMin)
        .Field("orderAwaitTimeMax", &OrdersManager::orderAwaitTimeMax)
        .Field("orderAwaitMaxChange", &OrdersManager::orderAwaitMaxChange)
        .Field("maxAwait", &OrdersManager::maxAwait)
        .Field("updateTimeout", &OrdersManager::updateTimeout);
}

// Lines whose product was not found are dropped here, since spawning and quests use the product
// later.
void OrdersManager::InitOrders() {
    orders.clear();
    for (const auto& line : DataSaver::Instance()->LoadOrders()) {
        if (line->Product())
            orders.push_back(line);
        else
            LogError("Dropped an order of product {}, which is not in the catalogue", line->ProductId());
    }
}

void OrdersManager::AddOrders(const CartEntries& lines) {
    const auto earlier = static_cast<float>(DataSaver::Instance()->GetOrdersDone());
    // With the default fields, 2 earlier orders give 5 + 30 * 2 = 65 seconds, and 6 give 185,
    // which is cut to 180.
    const float longestWait = std::min(orderAwaitTimeMax + orderAwaitMaxChange * earlier, maxAwait);
    for (const auto& line : lines) {
        // Read afresh for each line, because the line before has just joined the queue: behind one
        // due in 40 seconds, draws of 10 and 20 give 50 and 70.
        const float queued = orders.empty() ? 0 : orders.back()->RemainingOrderTime();
        line->SetOrderTime(queued + Random::Range(nextOrderAwaitTimeMin, longestWait));
        orders.push_back(line);
    }
    ShowNextDelivery();
    for (const auto& line : lines)
        AdvanceQuests(*line);
    SaveData(false);
}

void OrdersManager::OnUpdate() {
    if (Clock::Time() - lastUpdateChange <= updateTimeout)
        return;
    lastUpdateChange = Clock::Time();
    Tick();
}

void OrdersManager::Tick() {
    CartEntries due;
    // The exchange empties the member first, so lines that are not yet due can be pushed back into
    // it while the old list is walked. Both lists keep the queue's order.
    for (const auto& line : std::exchange(orders, {}))
        (line->DecreaseTime(updateTimeout) ? due : orders).push_back(line);
    if (due.empty())
        return ShowNextDelivery();

    Environment::Instance()->DeliverTogether([&] {
        for (const auto& line : due) {
            SpawnOrderedProducts(*line);
            Hub().ShowDeliveryReady();
        }
    });
    // The banner goes with the news of the last arrival; told a tick later, it would outlast it with a bare "0:00".
    if (orders.empty())
        ShowNextDelivery();
    // Forced, unlike the saves after adding or speeding up orders, as delivered lines have just
    // left the list.
    SaveData(true);
}

void OrdersManager::SpawnOrderedProducts(const CartEntry& line) {
    Environment& world = *Environment::Instance();
    for (int index = 0; index < line.Amount(); ++index)
        world.SpawnSingleCardbox(line.Product(), Clock::Time() < InstantDeliveryTime, index);
    world.SaveCardboxes(false);
}

void OrdersManager::UpdateOrders(float seconds) {
    if (orders.empty())
        return;
    // The result is ignored on purpose: a line at zero stays in the queue, and the next tick finds
    // it due because its time remains zero.
    for (const auto& line : orders)
        line->DecreaseTime(seconds);
    ShowNextDelivery();
    SaveData(false);
}

void OrdersManager::SpeedUpOrders() {
    // The time is passed by value, so changing the front line does not alter what the others lose:
    // 30 and 50 seconds become 0 and 20.
    if (!orders.empty())
        UpdateOrders(orders.front()->RemainingOrderTime());
}

void OrdersManager::ShowNextDelivery() const {
    Hub().UpdateNextDelivery(GetFirstOrder());
}

void OrdersManager::SaveData(bool force) {
    DataSaver::Instance()->SaveOrders(orders, force);
}

} // namespace game
