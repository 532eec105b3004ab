#include "base/Files.h"
#include "game/store/checkout/PriceLabel.h"
#include "tests/game/people/FirstRunTest.h"

#include <filesystem>

namespace game {
namespace {

/// Someone who installs the game on a new phone and plays its first three days by touch alone.
class PlayThroughTest : public FirstRunTest {
protected:
    static constexpr int Rice = 7; ///< Sold under the first licence that the tutorial has the player buy.

    /// What the player owns and has earned, which a restart must keep.
    struct Holdings {
        float dollars = 0;
        int premium = 0;
        int day = 0;
        std::map<int, int> stock; ///< Units by product, on the shelves and in the warehouse.
        std::vector<int> licences;
        bool operator==(const Holdings&) const = default;
    };

    PlayThroughTest() {
        // A device that has never run the game, whose owner has not yet answered the consent prompt.
        program.Kill();
        std::filesystem::remove_all(program.DataFolder());
        base::CreateFolder(program.DataFolder() + "/device");
        base::ReplaceFile(program.DataFolder() + "/device/consent.json", "null");
        program.UseTouchControls(true);
        program.SetPace(drive::Driver::HumanPace);
        program.Start();
        program.StepSeconds(2);
    }

    static Holdings Held() {
        Holdings held{
            Save().GetDollars(), Save().GetPremium(), Save().GetDayNumber(), {}, Save().GetUnlockedLicenses()};
        for (const Ref<Cupboard>& cupboard : Building().GetCupboards()) {
            for (const Ref<Shelf>& shelf : cupboard->Shelves()) {
                if (shelf->HasProducts())
                    held.stock[shelf->CurrentProductData()->ProductId()] += int(shelf->Products().size());
            }
        }
        for (const auto& record : Save().GetWarehouseProducts())
            held.stock[record->ProductId] += record->ProductCount;
        return held;
    }

    /// A shelf of the right kind that holds the product and has room, or else an empty one.
    static Shelf& ShelfWithRoomFor(const std::shared_ptr<ProductData>& product) {
        Shelf* empty = nullptr;
        for (const Ref<Cupboard>& cupboard : Building().GetCupboards()) {
            if (cupboard->GetStoredType() != product->StorageType())
                continue;
            for (const Ref<Shelf>& shelf : cupboard->Shelves()) {
                if (shelf->CurrentProductData() == product && shelf->GetNextSpot(*product))
                    return *shelf;
                if (!shelf->HasProducts() && !empty)
                    empty = shelf.Get();
            }
        }
        if (!empty)
            throw std::runtime_error("There is no room for " + product->GetName());
        return *empty;
    }

    /// A box of each of those entries of the product list.
    void Order(std::initializer_list<int> entries) {
        std::vector<std::string> taps{"productsTab"};
        for (const int entry : entries)
            taps.push_back(fmt::format("productsPage/AddToCartButton#{}", entry));
        taps.push_back("buyCart");
        BuyOnComputer(taps);
    }

    /// Carries in every box that was delivered, fills the shelves from it and bins it.
    void StockTheDelivery(int boxes) {
        for (int box = 0; box < boxes; ++box) {
            FetchDelivery();
            Press(ActionType::OPEN);
            const Ref<CardboxGeneral> held = Hands().GetGrabbedCardbox();
            const auto product = std::dynamic_pointer_cast<ProductData>(held->GetProductData());
            while (held->HasProducts()) {
                Shelf& shelf = ShelfWithRoomFor(product);
                Face(shelf);
                while (held->HasProducts() && shelf.GetNextSpot(*product) && Offers(ActionType::PLACE)) {
                    Press(ActionType::PLACE);
                    program.StepSeconds(0.3);
                }
            }
            program.StepSeconds(0.7);
            if (program.Sees("EditPriceScreen"))
                program.Tap("EditPriceScreen/confirm");
            BinTheBox();
        }
    }

    /// Raises the price on the shelf's tag by a few steps of the editor.
    void RaisePrice(const Shelf& shelf, int steps) {
        Face(shelf);
        Use(shelf.Object().GetInChildren<PriceLabel>()->Object());
        ASSERT_TRUE(program.Sees("EditPriceScreen"));
        for (int step = 0; step < steps; ++step)
            program.Tap("EditPriceScreen/plus");
        program.Tap("EditPriceScreen/confirm");
        program.StepSeconds(0.5);
    }

    /// Settles the day's bills, and steps out from behind the counter on the next morning.
    void StartTheNextDay() {
        program.Tap("DaySummaryScreen/nextDay");
        program.StepSeconds(2);
        ClosePopUps();
        Press(ActionType::LEAVE);
    }

    void OpenTheStoreAndServeUntilNight() {
        ClosePopUps();
        Use(*Find("OpenSign"));
        WorkUntilTheDayEnds();
        StartTheNextDay();
    }

    /// From the consent screen to the tutorial's last customer, who must be served before night.
    void OpenAndServeTheTutorialsCustomers() {
        ASSERT_TRUE(program.Sees("ConsentScreen"));
        program.Tap("ConsentScreen/accept");
        NameTheStoreAndLearnTheControls();
        StockTheStarterApples();
        OrderAndStockMore();
        Use(*Find("OpenSign"));
        ExpectStep(12);
        EnterRegister();
        ExpectStep(13);
        while (Save().GetTutorialStep() < 15 && GameTimeManager::Instance()->CurrentDayState() == DayStateType::Day)
            ServeNext();
        ASSERT_EQ(GameTimeManager::Instance()->CurrentDayState(), DayStateType::Day)
            << "Night fell before the tutorial's customers were served.";
        ASSERT_EQ(Save().GetTutorialStep(), 15);
    }

    static const Shelf& ShelfOf(int productId) {
        for (const Ref<Cupboard>& cupboard : Building().GetCupboards()) {
            for (const Ref<Shelf>& shelf : cupboard->Shelves()) {
                if (shelf->HasProducts() && shelf->CurrentProductData()->ProductId() == productId)
                    return *shelf;
            }
        }
        throw std::runtime_error(fmt::format("No shelf holds product {}.", productId));
    }
};

TEST_F(PlayThroughTest, ThreeDaysFromTheFirstStartSurviveARestart) {
    // The first day is the tutorial's, played at a new player's pace: it has the player open the store and serve
    // the first customers before night, and then buy a licence and a shelf.
    ASSERT_NO_FATAL_FAILURE(OpenAndServeTheTutorialsCustomers());
    Press(ActionType::LEAVE);
    Await([&] { return program.Sees("IncomeBonusScreen"); }, 300);
    program.Tap("IncomeBonusScreen/free");
    GrowTheStore();
    WorkUntilTheDayEnds();
    // The reward for the level that opens the licence pays for what the tutorial buys on the first day, though the
    // player sold at the cost that the price editor suggests.
    EXPECT_THAT(program.TextOf("DaySummaryScreen/profit"), testing::Not(testing::StartsWith("-")));
    StartTheNextDay();
    EXPECT_EQ(Save().GetDayNumber(), 1);

    // On the second morning, a video for some money and a pack of gems from the store.
    const Holdings morning = Held();
    Use(*Find("Desk/Computer"));
    program.Tap("bankTab");
    program.Tap("bankPage/dollarsVideo/buy");
    program.StepSeconds(5.5);
    program.Tap("TestAd/close");
    program.StepSeconds(1.2);
    EXPECT_EQ(Save().GetDollars(), morning.dollars + 10);
    program.Tap("bankPage/premium250/buy");
    program.StepSeconds(0.5);
    program.Tap("PurchaseSheet/buy");
    program.StepSeconds(1);
    EXPECT_EQ(Save().GetPremium(), morning.premium + 250);
    program.Tap("ShopScreen/close");

    // Apples again, and rice for the new shelf: the first and the seventh entry of the list.
    Order({0, 6});
    StockTheDelivery(2);
    EXPECT_EQ(Held().stock[Rice], 8);
    OpenTheStoreAndServeUntilNight();
    EXPECT_EQ(Save().GetDayNumber(), 2);
    EXPECT_LT(Held().stock[Rice], 8) << "Customers bought the licensed product.";

    // Rice sells: more of it, at a higher price.
    Order({6, 6});
    StockTheDelivery(2);
    const float price = Product(Rice)->MyStorePrice();
    RaisePrice(ShelfOf(Rice), 3);
    EXPECT_GT(Product(Rice)->MyStorePrice(), price);
    const int sales = Save().GetCheckouts();
    OpenTheStoreAndServeUntilNight();
    EXPECT_EQ(Save().GetDayNumber(), 3);
    EXPECT_GT(Save().GetCheckouts(), sales);

    // Closing the game and starting it again keeps all of it.
    const Holdings evening = Held();
    Restart();
    EXPECT_FALSE(program.Sees("ConsentScreen") || program.Sees("WelcomeScreen"));
    EXPECT_EQ(Held(), evening);
    EXPECT_TRUE(Save().IsLicenseUnlocked(1));
    EXPECT_EQ(program.TextOf("CalendarView/day"), "THURSDAY");
}

TEST_F(PlayThroughTest, APlayerAtHalfThatPaceStillServesTheTutorialsCustomersOnTheFirstDay) {
    drive::Driver::Pace slower = drive::Driver::HumanPace;
    slower.tapSeconds *= 2;
    slower.repeatSeconds *= 2;
    slower.readingSeconds *= 2;
    slower.degreesPerSecond /= 2;
    slower.wordsPerSecond /= 2;
    program.SetPace(slower);
    // With the phone's ads on: no interstitial may break into the tutorial.
    program.Kill();
    base::ReplaceFile(program.DataFolder() + "/device/settings.json", R"({"crosspromo": {"noInterstitials": true}})");
    program.Start();
    program.StepSeconds(2);
    ASSERT_NO_FATAL_FAILURE(OpenAndServeTheTutorialsCustomers());
    EXPECT_EQ(Save().GetInterstitialShown(), 0);
    // The tutorial's end brings the income bonus, which is of use only while customers still come.
    Press(ActionType::LEAVE);
    Await([&] { return program.Sees("IncomeBonusScreen"); }, 300);
    EXPECT_EQ(GameTimeManager::Instance()->CurrentDayState(), DayStateType::Day);
}

} // namespace
} // namespace game
