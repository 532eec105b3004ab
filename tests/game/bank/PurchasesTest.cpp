#include "engine/localisation/Localisation.h"
#include "engine/scene/Template.h"
#include "engine/ui/Label.h"
#include "engine/ui/Presenter.h"
#include "engine/ui/View.h"
#include "game/ui/purchases/IAPsManager.h"
#include "standins/billing/Ledger.h"
#include "standins/device/DeviceRecord.h"
#include "tests/game/bank/BankTest.h"

#include <filesystem>
#include <gmock/gmock.h>

namespace game {
namespace {

// A store purchase of a product whose id says nothing the game can grant, as a misnamed pack would.
class UnnamedPack : public Halvern::InAppPurchases::IProduct, public Halvern::InAppPurchases::IPurchase {
public:
    using ProductType = Halvern::InAppPurchases::ProductType;
    using PurchaseState = Halvern::InAppPurchases::PurchaseState;

    std::string Id() const override { return "com.pvl.supermarket.premium_pack"; }
    std::string StoreId() const override { return Id(); }
    bool Initialized() const override { return true; }
    std::string Price() const override { return "$0.99"; }
    std::string TrimmedPrice() const override { return "0.99"; }
    double PriceAmount() const override { return 0.99; }
    std::string CurrencyCode() const override { return "USD"; }
    ProductType Type() const override { return ProductType::Consumable; }
    std::string OriginalJson() const override { return "{}"; }
    Ref<Halvern::InAppPurchases::IInAppPurchasesProvider> Provider() const override { return {}; }

    PurchaseState State() const override { return PurchaseState::Succeeded; }
    std::shared_ptr<Halvern::InAppPurchases::IProduct> Product() const override { return product; }
    std::string Token() const override { return "unnamed-token"; }
    base::DateTime Date() const override { return {}; }
    bool Restored() const override { return false; }
    std::string BaseCost() const override { return "0.99"; }
    bool Sandboxed() const override { return true; }
    std::shared_ptr<Halvern::InAppPurchases::ISubscriptionInfo> SubscriptionInfo() const override { return {}; }
    bool Finalized() const override { return false; }
    Halvern::InAppPurchases::PurchaseFailureReason FailureReason() const override {
        return Halvern::InAppPurchases::PurchaseFailureReason::None;
    }

    // Set by the test to the pack itself, which makes a cycle of ownership that has to be cut by
    // hand.
    std::shared_ptr<Halvern::InAppPurchases::IProduct> product;
};

class BankPurchases : public BankTest {
protected:
    // Presses the named button on the store's sheet, where "cancel" leaves without paying. The
    // overlay must be up while the sheet is open; whether it lifts afterwards depends on the
    // outcome, so that is left to the caller.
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
    // The save may begin with some premium currency, so the packs are measured against this
    // figure.
    const int gems = Save().GetPremium();
    EXPECT_EQ(program.TextOf("bankPage/premium600/price"), "$4.99");
    for (const char* pack :
         {"dollars100", "dollars500", "dollars1000", "dollars10000", "premium250", "premium600", "premium1000"}) {
        Buy(pack);
        EXPECT_FALSE(IsWaiting()) << pack;
    }
    // Killed and started again before the sums are read, so they come from the disk and a second
    // grant at the start would show.
    program.Kill();
    Restart();
    program.StepSeconds(2);
    // 100 + 500 + 1000 + 10000 dollars, and below 250 + 600 + 1000 premium.
    EXPECT_EQ(Save().GetDollars(), 11600);
    EXPECT_EQ(Save().GetPremium(), gems + 1850);

    // Whole cents, however the price falls in binary; and once per purchase, not again at the restart.
    const std::vector<std::string> events = standins::DeviceRecord("game-analytics").Lines();
    // In double, 19.99 * 100 comes out just under 1999, so cutting off the fraction would report
    // 1998.
    EXPECT_THAT(events, testing::Contains("business USD 1999 currency com.pvl.supermarket.dollars_10000 premium_shop"));
    EXPECT_THAT(events, testing::Contains("business USD 499 currency com.pvl.supermarket.premium_600 premium_shop"));
    // One event for each of the seven packs; an eighth would mean that the restart reported one
    // again.
    EXPECT_EQ(std::ranges::count_if(events, [](const std::string& line) { return line.starts_with("business"); }), 7);
}

TEST_F(BankPurchases, TheSheetSpeaksThePhonesLanguageWhateverTheGamesIs) {
    // The first two cases set phone and game against each other, so a sheet that followed the game
    // would fail both. The third phone speaks a language the sheet has no texts for, and gets
    // English.
    const struct {
        const char* phone;
        const char* game;
        const char* buy;
        const char* title;
        bool mirrored;
    } cases[] = {{"en", "ar", "Buy", "100 dollars", false},
                 {"ar", "en", "شراء", "100 دولار", true},
                 {"fr", "en", "Buy", "100 dollars", false}};
    Play(Veteran(0));
    for (const auto& c : cases) {
        // The phone's language has to be in the settings before the restart, while the game's own
        // is selected after it.
        SetDevice(fmt::format(R"({{"device": {{"language": "{}"}}}})", c.phone));
        Restart();
        engine::Localisation::Select(c.game);
        OpenBank();
        program.Tap("bankPage/dollars100/buy");
        program.StepSeconds(0.5);
        EXPECT_EQ(program.TextOf("PurchaseSheet/buy"), c.buy) << c.phone;
        EXPECT_EQ(program.TextOf("PurchaseSheet/title"), c.title) << c.phone;
        const auto sheet = program.FindAll("PurchaseSheet").at(0)->Get<engine::View>();
        // Arabic runs from right to left, so its sheet is mirrored.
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
    // The store has to have answered before the list exists; otherwise the answer itself could
    // bring the price, and the late case would go untested.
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

    // The payment goes through but the store cannot close the order, so it stays in the ledger for
    // the next attempt.
    SetDevice(R"({"billing": {"failingFinalization": true}})");
    Buy("dollars100");
    EXPECT_EQ(program.TakeErrors("Failed"), 2);
    EXPECT_FALSE(IsWaiting());
    EXPECT_EQ(Save().GetDollars(), 100) << "paid for, though the store could not consume it";

    // These settings replace the failing ones, so the order still held can now be consumed. The
    // tap does that instead of selling a second pack, which is why no button on a sheet is pressed
    // here.
    SetDevice(R"({"billing": {"pendingSeconds": 3}})");
    program.Tap("bankPage/dollars100/buy");
    program.StepSeconds(1);
    EXPECT_FALSE(IsWaiting());
    EXPECT_EQ(Save().GetDollars(), 100) << "the pack that the store still held is not granted twice";
    EXPECT_EQ(standins::Ledger::Load().orders.size(), 0) << "and is consumed now";

    // Buy waits one second after paying, less than the three that the payment stays pending, so
    // the overlay is still up. Three more seconds bring the payment in, and 100 + 500 makes 600.
    Buy("dollars500");
    EXPECT_TRUE(IsWaiting());
    program.StepSeconds(3);
    EXPECT_FALSE(IsWaiting());
    EXPECT_EQ(Save().GetDollars(), 600);
}

// The store consumes or acknowledges a purchase only after its grant is saved, and the game knows it by its token.
TEST_F(BankPurchases, AKillAtAnyFrameOfAPurchaseLeavesItUnpaidOrGrantedOnce) {
    // `granted` reads from the save what the player has received, and `amount` is what one grant
    // makes it. A removal counts as 0 or 1; a pack granted twice would show double, as 1000 for
    // dollars500.
    const struct {
        const char* entry;
        std::function<int()> granted;
        int amount;
    } kinds[] = {
        {"dollars500", [] { return static_cast<int>(Save().GetDollars()); }, 500},
        {"premium250", [] { return Save().GetPremium(); }, 250},
        {"removeAds", [] { return Save().HasAds() ? 0 : 1; }, 1},
        {"removeBills", [] { return Save().HasBills() ? 0 : 1; }, 1},
    };
    // Nothing granted yet.
    engine::RecordDatabase fresh = Veteran(0);
    Put(fresh, "Premium", 0);
    const std::string save = fresh.Export();
    const std::string ledger = program.DataFolder() + "/device/purchases.json";
    const std::string index = program.DataFolder() + "/preferences.json";
    const std::string cloud = program.DataFolder() + "/device/cloud.json";
    // What a kill leaves behind.
    const auto disk = [&] {
        // All the files joined into one text, so comparing two of these tells whether a frame
        // wrote anything. A missing file counts too, as "none".
        std::string files;
        for (const std::string& path : {FileOf(0), FileOf(1), FileOf(2), FileOf(3), index, cloud, ledger})
            files += base::FileExists(path) ? base::ReadFile(path) : "none";
        return files;
    };
    // A consumed pack leaves the list of orders, while a removal stays there and is marked
    // acknowledged. An empty list alone proves nothing, as it is also empty before paying, so
    // ordersEver has to show that there was an order.
    const auto isSettled = [] {
        const standins::Ledger account = standins::Ledger::Load();
        return account.orders.empty() ? account.ordersEver > 0 : account.orders.front().acknowledged;
    };
    // Kills with the store's sheet open when `frames` is below zero.
    const auto buy = [&](const char* entry, int frames) {
        // Stopped before the files are replaced, since a running game could write its own over
        // them.
        program.Kill();
        for (const std::string& path : {FileOf(1), FileOf(2), FileOf(3), index, cloud, ledger})
            base::DeleteFile(path);
        // The prepared save is the only file left, so every round starts from the same state, with
        // nothing in the ledger or the cloud.
        base::ReplaceFile(FileOf(0), save);
        Restart();
        ASSERT_TRUE(program.StepUntil([] { return IAPsManager::Instance()->IsInitialized(); }));
        Game().OpenComputer();
        program.Tap("bankTab");
        program.Tap(std::string("bankPage/") + entry + "/buy");
        program.StepSeconds(0.5);
        if (frames >= 0) {
            program.Tap("PurchaseSheet/buy");
            program.Step(frames);
        }
    };

    for (const auto& kind : kinds) {
        // A kill at a frame that changed nothing on disk repeats the kill before it.
        std::vector<int> kills = {-1, 0};
        // A rehearsal that pays and then goes on frame by frame until the store is settled, noting
        // the frames that changed the disk. If frames 3 and 7 did, the kills are -1, 0, 3 and 7.
        buy(kind.entry, 0);
        for (int frame = 1; !isSettled(); ++frame) {
            const std::string last = disk();
            program.Step();
            if (disk() != last)
                kills.push_back(frame);
        }
        for (const int frames : kills) {
            // Repeats the purchase from the prepared state and stops it just after the noted
            // frame.
            buy(kind.entry, frames);
            program.Kill();
            // The first start has to finish what the kill cut short; the second shows that
            // finishing it did not leave it to be granted again.
            for (int start = 1; start <= 2; ++start) {
                Restart();
                // A kill before the store took the money must leave nothing granted, and one after
                // it exactly one grant. The ledger decides which case this is, not the frame
                // number.
                const bool charged = standins::Ledger::Load().ordersEver > 0;
                EXPECT_TRUE(program.StepUntil([&] {
                    return IAPsManager::Instance()->IsRestorePurchasesFinished() && (!charged || isSettled());
                })) << kind.entry
                    << " is left with the store";
                program.StepSeconds(0.5);
                EXPECT_EQ(kind.granted(), charged ? kind.amount : 0)
                    << kind.entry << " killed " << frames << " frames after paying, start " << start;
            }
        }
    }
}

TEST_F(BankPurchases, APurchaseGrantedWhileThePreferencesCannotBeWrittenIsKept) {
    Play(Veteran(0));
    OpenBank();
    const int gems = Save().GetPremium();
    // The preferences cannot be replaced, as on a full disk, so they go on naming the file before the grant.
    const std::string index = program.DataFolder() + "/preferences.json";
    // Kept to be put back later: it still names the save file from before the purchase.
    const std::string stale = base::ReadFile(index);
    base::DeleteFile(index);
    // A folder under the file's name makes every attempt to replace the file fail.
    base::CreateFolder(index);
    Buy("premium250");
    program.StepSeconds(2);
    EXPECT_EQ(program.TakeErrors("preferences.json"), 1);
    // The file with the grant is the newest whatever the preferences say, so the pack can be consumed.
    EXPECT_TRUE(standins::Ledger::Load().orders.empty());

    program.Kill();
    std::filesystem::remove(index);
    // The next start finds preferences that point to the older save. Trusting them would lose 250
    // premium that the store has already consumed and will not report again.
    base::ReplaceFile(index, stale);
    for (int start = 1; start <= 2; ++start) {
        Restart();
        ASSERT_TRUE(program.StepUntil([] { return IAPsManager::Instance()->IsRestorePurchasesFinished(); }));
        program.StepSeconds(2);
        EXPECT_EQ(Save().GetPremium(), gems + 250) << "start " << start;
        EXPECT_TRUE(standins::Ledger::Load().orders.empty()) << "start " << start;
    }
}

TEST_F(BankPurchases, APurchaseThatCannotBeGrantedIsNeitherMarkedNorFinalised) {
    Play(Veteran(0));
    ASSERT_TRUE(program.StepUntil([] { return IAPsManager::Instance()->IsInitialized(); }));
    const int gems = Save().GetPremium();
    auto pack = std::make_shared<UnnamedPack>();
    // Shares the ownership count of `pack`, so the pack keeps itself alive until this member is
    // cleared at the end of the test.
    pack->product = std::shared_ptr<Halvern::InAppPurchases::IProduct>(pack, pack.get());
    // Hands the purchase straight to the service, without the sheet or the ledger.
    IAPsManager::Instance()->GetPurchasesService()->PurchaseUpdated(
        std::shared_ptr<Halvern::InAppPurchases::IPurchase>(pack, pack.get()));
    EXPECT_EQ(program.TakeErrors("premium_pack"), 1);
    EXPECT_FALSE(Save().IsPurchaseGranted("unnamed-token"));

    // A later write must not take the token along, or the next report of the purchase would finalise it ungranted.
    Save().IncreaseDollars(1);
    EXPECT_EQ(base::ReadFile(FileOf(LastIndex())).find("unnamed-token"), std::string::npos);
    EXPECT_EQ(Save().GetPremium(), gems);
    pack->product = nullptr; // The pack is its own product.
}

TEST_F(BankPurchases, RemovalsOutlastARestartAndANewGame) {
    Play();
    OpenBank();
    // Both must still be in the game, or the purchases below would prove nothing.
    ASSERT_TRUE(Save().HasAds() && Save().HasBills());
    Buy("removeAds");
    Buy("removeBills");
    EXPECT_FALSE(program.Sees("bankPage/removeAds") || program.Sees("bankPage/removeBills"));

    Restart();
    program.StepSeconds(2);
    EXPECT_FALSE(Save().HasAds() || Save().HasBills());

    // A new game starts the progress over but must carry the removals along, and the restart shows
    // that they were written too.
    Game().NewGame();
    program.StepSeconds(1);
    Restart();
    program.StepSeconds(2);
    EXPECT_FALSE(Save().HasAds() || Save().HasBills());
}

} // namespace
} // namespace game
