/*
 * Balances the store's books by comparing two readings of the running game. Read gathers the
 * money, the day's bills and a count of the units in every place where they may be: on order, in
 * boxes, in the warehouse, on shelves and with customers. Check sets the new reading against the
 * last one and puts into words what the bills, orders, sales and gifts leave unexplained. A unit
 * that moves from one place to another changes nothing in the total, so only arrivals and sales
 * have to be accounted for.
 */
#include "tools/soak/Accounts.h"

#include "engine/scene/Scene.h"
#include "game/core/catalogue/ProductData.h"
#include "game/core/economy/BillsManager.h"
#include "game/core/save/DataSaver.h"
#include "game/store/cardboxes/CardboxGeneral.h"
#include "game/store/customers/StoreClient.h"
#include "game/store/furniture/Shelf.h"
#include "game/store/orders/CartEntry.h"
#include "game/store/orders/OrdersManager.h"
#include "game/store/world/Environment.h"
#include "game/ui/tutorial/TutorialManager.h"

#include <cmath>

namespace game {
namespace {

/// Dollars are 32-bit floats, summed in a different order by the bills than by the purse.
bool Same(float a, float b) {
    // The margin is two cents plus two millionths of the larger amount, as the spacing of floats
    // grows with their size: about 0.02 near zero and 0.22 at 100,000 dollars.
    return std::abs(a - b) <= 0.02f + 2e-6f * std::max(std::abs(a), std::abs(b));
}

bool IsAmong(const std::vector<Ref<CardboxGeneral>>& boxes, const Ref<CardboxGeneral>& box) {
    // Compares which box it is, not what it holds. A box that is gone by now is passed over.
    return std::ranges::any_of(boxes, [&](const Ref<CardboxGeneral>& each) { return each && each.Get() == box.Get(); });
}

// Furniture is no ProductData and counts as 0. Three boxes of a product packed by twelve give 36.
int UnitsOf(const std::shared_ptr<GeneralProduct>& product, int boxes) {
    const auto goods = std::dynamic_pointer_cast<ProductData>(product);
    return goods ? boxes * goods->AmountInBox() : 0;
}

} // namespace

// With no last reading, the next Check just records one and reports nothing.
void Accounts::Open() {
    last.reset();
    linesSeen.clear();
    ordered = 0;
    boxesSeen.clear();
    giftsSeen.clear();
    starterProduct = -1;
}

// Not a plain look: it also moves on what has been seen and the running total of orders. Calling
// it twice for one check would lose the arrivals in between.
Accounts::Reading Accounts::Read() {
    const Ref<DataSaver> saver = DataSaver::Instance();
    const Ref<BillsManager> bills = BillsManager::Instance();
    const BillsRecord& today = *bills->CurrentBills();
    Reading reading{.money = saver->GetDollars(),
                    .income = today.Income,
                    .expenses = today.Expenses,
                    .bonus = today.Bonus,
                    .rent = bills->GetBill(),
                    .sold = today.ItemsSold};

    std::set<std::shared_ptr<const CartEntry>> lines;
    for (const auto& line : OrdersManager::Instance()->Orders()) {
        reading.units += UnitsOf(line->Product(), line->Amount());
        lines.insert(line);
        // An order adds to the units for as long as it is open, but to ordered just once, when
        // first seen. For 24 units both rise by 24; on delivery the boxes take over the 24 and
        // neither changes.
        if (!linesSeen.contains(line))
            ordered += UnitsOf(line->Product(), line->Amount());
    }
    // The set shares ownership of its lines, so a new line cannot take the address of a remembered
    // one and pass for it.
    linesSeen = std::move(lines);
    reading.ordered = ordered;

    std::vector<Ref<CardboxGeneral>> boxes, gifts;
    bool starterFound = false;
    const CardboxRecord* starter = TutorialManager::Instance() ? TutorialManager::Instance()->StarterBox() : nullptr;
    for (const Ref<CardboxGeneral>& box : Environment::Instance()->GetAllCardboxes()) {
        const auto product = std::dynamic_pointer_cast<ProductData>(box ? box->GetProductData() : nullptr);
        if (!product || box->IsGone())
            continue;
        starterFound |= starter && product->ProductId() == starter->ProductTypeId;
        // An unclaimed gift stays out of the units and is remembered, so that its content counts
        // as given once it is claimed.
        if (box->IsGiftBox()) {
            gifts.push_back(box);
            continue;
        }
        reading.units += box->GetProductsNumber();
        if (IsAmong(giftsSeen, box)) {
            reading.given += box->GetProductsNumber();
        } else if (product->ProductId() == starterProduct && !IsAmong(boxesSeen, box)) {
            // Takes the units that the box started with and not what is left: if two of twelve are
            // on a shelf already, the total has still risen by twelve. Clearing the product keeps
            // a second box from counting as well.
            reading.given += starterUnits;
            starterProduct = -1;
        }
        boxes.push_back(box);
    }
    boxesSeen = std::move(boxes);
    giftsSeen = std::move(gifts);
    starterProduct = starter && !starterFound ? starter->ProductTypeId : -1;
    starterUnits = starter ? starter->ProductsNumber : 0;
    for (const auto& stored : saver->GetWarehouseProducts())
        reading.units += stored->ProductCount;
    for (const Ref<Shelf>& shelf : engine::Scene::FindAll<Shelf>())
        reading.units += static_cast<int>(shelf->Products().size());
    for (const Ref<StoreClient>& client : engine::Scene::FindAll<StoreClient>())
        reading.units += static_cast<int>(client->BoughtProducts().size());
    return reading;
}

// The new reading replaces the last one even when something is wrong, so a single slip is reported
// once and not at each later check.
std::string Accounts::Check() {
    const Reading now = Read();
    const std::optional<Reading> before = std::exchange(last, now);
    if (!before)
        return "";

    // The bills start afresh at the day's change, which pays the bonus and takes the rent.
    const bool dayChanged = now.income == 0 && now.expenses == 0 && now.sold == 0 &&
                            (before->income != 0 || before->expenses != 0 || before->sold != 0);
    // Within a day, income from 100 to 130 and expenses from 20 to 25 explain +25. Across the
    // change of day, a rent of 40 without the bonus explains -40.
    const float explained = dayChanged ? (before->bonus ? before->income * BillsManager::IncomeBonus : 0) - before->rent
                                       : (now.income - before->income) - (now.expenses - before->expenses);
    std::string wrong;
    if (!Same(now.money - before->money, explained))
        wrong += fmt::format("Money went from ${:.2f} to ${:.2f}, but the bills explain {:+.2f}. ", before->money,
                             now.money, explained);

    // The counter of sales began again at the day's change, so a difference would be meaningless
    // there and 0 is taken.
    const int sold = dayChanged ? 0 : now.sold - before->sold;
    const int units = now.units - before->units;
    // With 24 units ordered and 3 sold since the last reading, the total must have risen by 21.
    if (units != (now.ordered - before->ordered) - sold + now.given)
        wrong += fmt::format("The store's units went from {} to {}, with {} ordered, {} sold and {} given. ",
                             before->units, now.units, now.ordered - before->ordered, sold, now.given);
    return wrong;
}

} // namespace game
