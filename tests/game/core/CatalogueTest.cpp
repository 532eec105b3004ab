/*
 * Checks what the catalogue's data turns into in a running shop: buying weights from prices, boxes
 * from test deliveries and texts of reminders. One more test, which needs no shop, checks how save
 * records print. Expected values come from the loaded catalogue where they can, so a changed price
 * does not break them.
 */
#include "game/core/catalogue/FurnitureData.h"
#include "game/core/catalogue/ProductData.h"
#include "game/core/catalogue/ProductManager.h"
#include "game/core/catalogue/PushNotificationsData.h"
#include "game/store/cardboxes/CardboxGeneral.h"
#include "game/store/furniture/FurnitureManager.h"
#include "game/store/world/Environment.h"
#include "game/ui/purchases/PushNotificationsManager.h"
#include "platform/Device.h"
#include "tests/game/core/CoreTest.h"

namespace game {
namespace {

using CatalogueTest = CoreTest;

TEST_F(CatalogueTest, TheBuyWeightIsTheMarketPriceOverThePlayersPrice) {
    Play();
    const std::shared_ptr<ProductData> product = ProductManager::Instance()->GetAllUnlockedProducts().at(0);
    const float market = product->MarketPrice();
    EXPECT_FLOAT_EQ(product->GetProductBuyWeight(), market / product->GetPrice());
    // With a market price of 3, a price of 2 gives 1.5. A price of -1 counts as 0.01 and gives
    // 300, so the weight stays positive and finite.
    const std::pair<float, float> cases[] = {{2, market / 2}, {-1, market / 0.01f}};
    for (const auto& [price, weight] : cases) {
        product->SetMyStorePrice(price);
        EXPECT_FLOAT_EQ(product->GetProductBuyWeight(), weight) << price;
    }
}

TEST_F(CatalogueTest, ATestDeliveryBringsABoxOfThatFurniture) {
    Play();
    program.StepSeconds(1);
    const auto& furniture = FurnitureManager::Instance()->AllFurnitureData();
    // Compares the pointers to the data, so only boxes of this very catalogue entry count, not
    // those of a piece that looks alike.
    const auto boxesOf = [](const std::shared_ptr<FurnitureData>& piece) {
        return std::ranges::count_if(Environment::Instance()->GetAllCardboxes(),
                                     [&](const auto& box) { return box->GetProductData() == piece; });
    };
    const auto before = boxesOf(furniture.at(1));
    const std::size_t all = Environment::Instance()->GetAllCardboxes().size();
    Game().SpawnTestFurnitureBox(1);
    EXPECT_EQ(boxesOf(furniture.at(1)), before + 1);
    EXPECT_EQ(Environment::Instance()->GetAllCardboxes().size(), all + 1);

    // The nearest indexes outside the list, one at each end. Each must log an error and add no
    // box.
    for (const int outside : {-1, static_cast<int>(furniture.size())})
        Game().SpawnTestFurnitureBox(outside);
    EXPECT_EQ(program.TakeErrors("There is no furniture"), 2);
    EXPECT_EQ(Environment::Instance()->GetAllCardboxes().size(), all + 1);
}

TEST_F(CatalogueTest, AReminderIsTitledByTheGameAndSaysOneOfItsTexts) {
    Play();
    const auto& reminders = PushNotificationsManager::Instance()->Notifications()->ExitPushNotifications();
    ASSERT_EQ(reminders.size(), 2u);
    EXPECT_EQ(reminders[0].GetTitle(), platform::Device::Current().productName);
    EXPECT_FALSE(platform::Device::Current().productName.empty());
    EXPECT_EQ(reminders[1].GetTitle(), "Your delivery has arrived");

    std::set<std::string> said;
    // If both texts are equally likely, the chance that 40 draws miss one of them is 2 in 2^40.
    for (int draw = 0; draw < 40; ++draw)
        said.insert(reminders[0].GetDescription());
    EXPECT_EQ(said, (std::set<std::string>{"Customers are queuing at your store. Open up!",
                                           "Your shelves are getting empty. Time to restock!"}));
}

TEST(SaveRecordText, ShowsTheFiguresLineByLine) {
    const BillsRecord bills{.Checkouts = 3, .ItemsSold = 7, .Income = 65.8f, .Expenses = 0.5f, .Bonus = true};
    // The float nearest 65.8 is about 65.800003, so the text has to be the short form and not all
    // the digits.
    EXPECT_EQ(bills.ToString(), "Checkouts: 3\nItemsSold: 7\nIncome: 65.8\nExpenses: 0.5\nBonus: True");
    EXPECT_EQ((StoreLevelRecord{.Level = 2, .Exp = 5}).ToString(), "Level: 2\nExp: 5");
}

} // namespace
} // namespace game
