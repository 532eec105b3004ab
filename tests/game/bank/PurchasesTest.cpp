#include "engine/localisation/Localisation.h"
#include "engine/scene/Template.h"
#include "engine/ui/Label.h"
#include "engine/ui/Presenter.h"
#include "engine/ui/View.h"
#include "game/ui/purchases/IAPsManager.h"
#include "standins/device/DeviceRecord.h"
#include "tests/game/bank/BankTest.h"

#include <gmock/gmock.h>

namespace game {
namespace {

class BankPurchases : public BankTest {
protected:
    void Buy(const std::string& entry, const std::string& choice = "buy") {
        program.Tap("bankPage/" + entry + "/buy");
        program.StepSeconds(0.5);
        EXPECT_TRUE(IsWaiting());
        program.Tap("PurchaseSheet/" + choice);
        program.StepSeconds(1);
    }
};

TEST_F(BankPurchases, EveryPackPaysItsAmountOnce) {
    Play(Veteran(0));
    OpenBank();
    const int gems = Save().GetPremium();
    EXPECT_EQ(program.TextOf("bankPage/premium600/price"), "$4.99");
    for (const char* pack :
         {"dollars100", "dollars500", "dollars1000", "dollars10000", "premium250", "premium600", "premium1000"}) {
        Buy(pack);
        EXPECT_FALSE(IsWaiting()) << pack;
    }
    program.Kill();
    Restart();
    program.StepSeconds(2);
    EXPECT_EQ(Save().GetDollars(), 11600);
    EXPECT_EQ(Save().GetPremium(), gems + 1850);

    // Whole cents, however the price falls in binary; and once per purchase, not again at the restart.
    const std::vector<std::string> events = standins::DeviceRecord("game-analytics").Lines();
    EXPECT_THAT(events, testing::Contains("business USD 1999 currency com.pvl.supermarket.dollars_10000 premium_shop"));
    EXPECT_THAT(events, testing::Contains("business USD 499 currency com.pvl.supermarket.premium_600 premium_shop"));
    EXPECT_EQ(std::ranges::count_if(events, [](const std::string& line) { return line.starts_with("business"); }), 7);
}

TEST_F(BankPurchases, TheSheetSpeaksThePhonesLanguageWhateverTheGamesIs) {
    const struct {
        const char* phone;
        const char* game;
        const char* buy;
        bool mirrored;
    } cases[] = {{"en", "ar", "Buy", false}, {"ar", "en", "شراء", true}, {"fr", "en", "Buy", false}};
    Play(Veteran(0));
    for (const auto& c : cases) {
        SetDevice(fmt::format(R"({{"device": {{"language": "{}"}}}})", c.phone));
        Restart();
        engine::Localisation::Select(c.game);
        OpenBank();
        program.Tap("bankPage/dollars100/buy");
        program.StepSeconds(0.5);
        EXPECT_EQ(program.TextOf("PurchaseSheet/buy"), c.buy) << c.phone;
        const auto sheet = program.FindAll("PurchaseSheet").at(0)->Get<engine::View>();
        EXPECT_EQ(std::get<bool>(sheet->Property("mirrored")), c.mirrored) << c.phone;
        program.Tap("PurchaseSheet/cancel");
        program.StepSeconds(1);
    }
}

TEST_F(BankPurchases, AListMadeAfterTheStoreAnsweredStillGetsItsPrices) {
    program.WriteAsset("templates/LateOffer.json",
                       R"({"layout": "screens/NoAds", "components": [{"type": "IAPsListView"}],
        "children": [{"find": "offer", "components": [
            {"type": "IAPElementGeneral", "productId": "com.pvl.supermarket.removeads"}]}]})");
    Play(Veteran(0));
    program.StepSeconds(2);
    ASSERT_TRUE(IAPsManager::Instance()->IsInitialized());
    const Ref<SceneObject> list = engine::Template("templates/LateOffer").Instantiate();
    program.Step();
    EXPECT_EQ(engine::Named<engine::Label>(*list, "price")->Text(), "$3.99");
}

TEST_F(BankPurchases, EveryOutcomeLiftsTheOverlayAndOnlyPaymentPays) {
    Play(Veteran(0));
    OpenBank();
    Buy("dollars100", "cancel");
    EXPECT_FALSE(IsWaiting());

    SetDevice(R"({"billing": {"failingFinalization": true}})");
    Buy("dollars100");
    EXPECT_EQ(program.TakeErrors("Failed"), 2);
    EXPECT_FALSE(IsWaiting());
    EXPECT_EQ(Save().GetDollars(), 0);

    SetDevice(R"({"billing": {"pendingSeconds": 3}})");
    program.Tap("bankPage/dollars100/buy");
    program.StepSeconds(1);
    EXPECT_FALSE(IsWaiting());
    EXPECT_EQ(Save().GetDollars(), 100) << "the pack that was already paid for";

    Buy("dollars500");
    EXPECT_TRUE(IsWaiting());
    program.StepSeconds(3);
    EXPECT_FALSE(IsWaiting());
    EXPECT_EQ(Save().GetDollars(), 600);
}

TEST_F(BankPurchases, APackPaidJustBeforeACrashArrivesAtTheNextStart) {
    Play(Veteran(0));
    OpenBank();
    program.Tap("bankPage/dollars500/buy");
    program.Tap("PurchaseSheet/buy");
    ASSERT_EQ(Save().GetDollars(), 0);
    program.Kill();
    for (int start = 0; start < 2; ++start) {
        Restart();
        program.StepSeconds(2);
        EXPECT_EQ(Save().GetDollars(), 500);
    }
}

TEST_F(BankPurchases, RemovalsOutlastARestartAndANewGame) {
    Play();
    OpenBank();
    ASSERT_TRUE(Save().HasAds() && Save().HasBills());
    Buy("removeAds");
    Buy("removeBills");
    EXPECT_FALSE(program.Sees("bankPage/removeAds") || program.Sees("bankPage/removeBills"));

    Restart();
    program.StepSeconds(2);
    EXPECT_FALSE(Save().HasAds() || Save().HasBills());

    Game().NewGame();
    program.StepSeconds(1);
    Restart();
    program.StepSeconds(2);
    EXPECT_FALSE(Save().HasAds() || Save().HasBills());
}

} // namespace
} // namespace game
