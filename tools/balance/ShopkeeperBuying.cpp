/*
 * Decides what the shopkeeper buys and does the buying at the computer. The decisions are static
 * and work from the game's state alone: the units owned give the shopping list and, with the
 * number of shelves, the next goal to invest in. `ShouldVisitComputer` and `UseComputer` ask the
 * same questions, so a visit is made only when there is something to do there. A visit cleans if
 * needed and then either invests or orders goods, never both.
 */
#include "engine/scene/Scene.h"
#include "game/core/LocalizationManager.h"
#include "game/core/catalogue/FurnitureData.h"
#include "game/core/catalogue/ProductData.h"
#include "game/core/catalogue/ProductLicenseData.h"
#include "game/core/catalogue/ProductManager.h"
#include "game/core/catalogue/SectionData.h"
#include "game/core/clock/GameTimeManager.h"
#include "game/store/cardboxes/CardboxGeneral.h"
#include "game/store/furniture/FurnitureManager.h"
#include "game/store/furniture/Shelf.h"
#include "game/store/orders/OrdersManager.h"
#include "game/store/upkeep/StoreDirtController.h"
#include "game/store/world/Environment.h"
#include "game/store/world/Supermarket.h"
#include "game/ui/computer/BaseProductEntry.h"
#include "tools/balance/Shopkeeper.h"

namespace game {
namespace {

/// Dollars kept back for goods when investing.
constexpr float Reserve = 40;
/// Units of a product: it orders at the first, and up to the second.
constexpr int LowStock = 3;
constexpr int FullStock = 20;
constexpr std::size_t LongestOrder = 5; ///< Lines.

} // namespace

// Adds up what is ordered, boxed and on shelves: two boxes of 12 on their way, 5 in an open box
// and 7 on a shelf make 36. Products are compared by address, so `product` must be the catalogue's
// own object. Gift boxes do not count.
int Shopkeeper::UnitsOwned(const GeneralProduct& product) {
    int units = 0;
    for (const auto& line : OrdersManager::Instance()->Orders())
        units += line->Product().get() == &product ? line->Amount() * product.AmountInBox() : 0;
    for (const Ref<CardboxGeneral>& box : Environment::Instance()->GetAllCardboxes())
        units += box->GetProductData().get() == &product && !box->IsGiftBox() ? box->GetProductsNumber() : 0;
    // Furniture is no `ProductData`, so pieces already set up are not counted, only those ordered
    // or still boxed. `NextGoal` relies on this.
    if (const auto* goods = dynamic_cast<const ProductData*>(&product)) {
        for (const Ref<Shelf>& shelf : ShelvesFor(goods->StorageType()))
            units += shelf->CurrentProductData().get() == goods ? static_cast<int>(shelf->Products().size()) : 0;
    }
    return units;
}

// Includes goods still on their way, so that an order paid for in `UseComputer` turns money into
// stock without lowering the day's profit.
float Shopkeeper::StockValue() {
    float value = 0;
    for (const auto& product : ProductManager::Instance()->GetAllUnlockedProducts())
        value += static_cast<float>(UnitsOwned(*product)) * product->GetPrice();
    return value;
}

std::vector<std::shared_ptr<GeneralProduct>> Shopkeeper::ShoppingList() {
    std::vector<std::shared_ptr<ProductData>> wanted;
    std::map<StorageType, std::size_t> shelvesTaken;
    for (const auto& product : ProductManager::Instance()->GetAllUnlockedProducts()) {
        // Each product claims one shelf of its type, in catalogue order. With two shelves and
        // three products, the third is not ordered.
        const bool hasShelf = ++shelvesTaken[product->StorageType()] <= ShelvesFor(product->StorageType()).size();
        if (hasShelf && UnitsOwned(*product) <= LowStock)
            wanted.push_back(product);
    }
    // The widest margin per unit comes first, and the cut below drops the rest.
    std::ranges::stable_sort(wanted, std::greater(), [](auto& each) { return each->MarketPrice() - each->GetPrice(); });
    wanted.resize(std::min(wanted.size(), LongestOrder));

    std::vector<std::shared_ptr<GeneralProduct>> list;
    float left = Money();
    // A line takes as long to come with several boxes as with one.
    for (int boxes = 0; boxes < FullStock; ++boxes) {
        for (const auto& product : wanted) {
            // Each round adds one box of every product that is still short and affordable, so all
            // get a first box before one gets a second. Boxes of 8 are added in rounds 0, 1 and 2,
            // at 0, 8 and 16 units, which makes 24. A product appears in the list once per box.
            if (boxes * product->AmountInBox() >= FullStock || product->GetBoxPrice() > left)
                continue;
            list.push_back(product);
            left -= product->GetBoxPrice();
        }
    }
    return list;
}

// Shelves come first, for a product that has none. If there is no floor for one, the next section
// is the goal instead. Otherwise it is the cheaper of the next section and the next licence, the
// licence on a tie, and null when both have run out.
std::shared_ptr<IBuyable> Shopkeeper::NextGoal() {
    const auto& sections = Building().AllSections();
    const auto section = std::ranges::find(sections, false, &SectionData::IsUnlocked);
    const std::shared_ptr<IBuyable> nextSection = section != sections.end() ? *section : nullptr;

    std::map<StorageType, std::size_t> shelvesNeeded;
    for (const auto& product : ProductManager::Instance()->GetAllUnlockedProducts()) {
        if (++shelvesNeeded[product->StorageType()] <= ShelvesFor(product->StorageType()).size())
            continue;
        const auto furniture = FurnitureManager::Instance()->GetFurnitureByType(product->StorageType(), true);
        // A piece that is ordered or boxed already will do, so the search goes on to the next
        // product.
        if (UnitsOwned(*furniture) == 0)
            return FindFloorSpace() ? furniture : nextSection;
    }

    const auto& licences = ProductManager::Instance()->LicensedProducts();
    const auto licence = std::ranges::find(licences, false, &ProductLicenseData::IsUnlocked);
    if (licence == licences.end() || (nextSection && nextSection->GetPrice() < (*licence)->GetPrice()))
        return nextSection;
    return *licence;
}

std::string Shopkeeper::NameOf(const IBuyable& goal) {
    if (dynamic_cast<const SectionData*>(&goal))
        return goal.GetName();
    const std::string name = LocalizationManager::GetLocalizedString(goal.GetName(), false);
    const auto* licence = dynamic_cast<const ProductLicenseData*>(&goal);
    // Licence ids count from 0, so the first is shown as 1.
    return licence ? fmt::format("{} {}", name, licence->LicenseId() + 1) : name;
}

bool Shopkeeper::CanReach(const IBuyable& goal) {
    const auto* licence = dynamic_cast<const ProductLicenseData*>(&goal);
    const auto* section = dynamic_cast<const SectionData*>(&goal);
    // A goal of 200 dollars needs 240 in hand. The casts give null for other kinds of goal, whose
    // extra conditions then do not apply.
    return Money() >= goal.GetPrice() + Reserve && (!licence || licence->HasRequiredStoreLevel()) &&
           (!section || section->IsAvailable());
}

bool Shopkeeper::NeedsCleaning() {
    return StoreDirtController::Instance()->FloorDirtLevel() > 0.5f && Money() > Reserve;
}

bool Shopkeeper::ShouldVisitComputer() const {
    // Lines come one after another, so there is no point in ordering while some are still on their way.
    const bool restock = OrdersManager::Instance()->Orders().size() < 2 && !ShoppingList().empty();
    const auto goal = NextGoal();
    return restock || (goal && CanReach(*goal)) || NeedsCleaning();
}

void Shopkeeper::UseComputer() {
    LeaveRegister();
    const Ref<SceneObject> computer = engine::Scene::Find("Desk/Computer");
    WalkTo(*computer, 2.5f);
    Touch(computer->Position() + Vec3::Up * 0.3f);

    if (NeedsCleaning()) {
        // The cost of cleaning is taken from the change in money, half a second after the tap.
        const float before = Money();
        Tap("managementTab");
        Tap("servicesTab");
        Tap("servicesPage/buy#1");
        StepSeconds(0.5);
        today.profit -= before - Money();
    }
    // Goods wait for another visit, which `ShouldVisitComputer` asks for if they are still needed.
    if (const auto goal = NextGoal(); goal && CanReach(*goal))
        return Invest(goal);

    Tap("productsTab");
    // A visit that was cut short may have left goods in the cart, which would be bought again
    // along with the new list.
    if (ProductManager::Instance()->GetCurrentCartPrice() > 0)
        Tap("ShopScreen/clear");
    for (const auto& product : ShoppingList())
        AddToCart("productsPage", product);
    // The price is read before the purchase, and is taken off the profit only once the tap has
    // gone through.
    if (const float price = ProductManager::Instance()->GetCurrentCartPrice(); price > 0) {
        Tap("buyCart");
        today.profit -= price;
    }
    StepSeconds(0.5);
}

// Leaves the day's profit alone, as an investment is no running cost. The name is noted after the
// taps, so a purchase that failed on the way is not listed.
void Shopkeeper::Invest(const std::shared_ptr<IBuyable>& goal) {
    if (const auto section = std::dynamic_pointer_cast<SectionData>(goal)) {
        Tap("managementTab");
        Tap("expansionsTab");
        Tap("expansionsPage/buy");
    } else if (const auto furniture = std::dynamic_pointer_cast<FurnitureData>(goal)) {
        Tap("furnitureTab");
        AddToCart("furniturePage", furniture);
        Tap("buyCart");
    } else {
        Tap("managementTab");
        Tap("licensesTab");
        Tap("licensesPage/buy");
    }
    StepSeconds(0.5);
    today.bought.push_back(NameOf(*goal));
}

void Shopkeeper::AddToCart(std::string_view page, const std::shared_ptr<GeneralProduct>& item) {
    const std::string path = fmt::format("{}/AddToCartButton", page);
    Step(2);
    const std::vector<Ref<SceneObject>> buttons = FindAll(path);
    // Buttons share one path and differ by index, so the one whose entry shows `item` is looked up
    // first. The third on the products page is tapped as `productsPage/AddToCartButton#2`.
    const auto button = std::ranges::find(
        buttons, item, [](Ref<SceneObject> each) { return each->GetInParent<BaseProductEntry>()->CurrentProduct(); });
    Tap(fmt::format("{}#{}", path, button - buttons.begin()));
    StepSeconds(0.8);
}

} // namespace game
