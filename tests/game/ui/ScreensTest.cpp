/*
 * Runs the whole game inside a test program and checks its screens as a player meets them: by
 * tapping, dragging and typing, letting time pass, then reading the texts shown. Widgets are
 * addressed by paths such as "ShopScreen/close", where "#1" picks the second match. Game state is
 * set up and checked through the same singletons the game uses, so a test can compare what a
 * screen says with what the save holds. Time moves by explicit steps, so a test steps the program
 * wherever an effect needs time to show. A restart is followed by a wait for the game to start
 * before anything else is touched.
 */
#include "app/wiring/Boot.h"
#include "base/DateTime.h"
#include "base/Files.h"
#include "base/types/JsonReader.h"
#include "engine/localisation/Localisation.h"
#include "engine/render/WorldText.h"
#include "engine/storage/Folders.h"
#include "game/core/catalogue/ProductData.h"
#include "game/core/catalogue/ProductManager.h"
#include "game/core/economy/BillsManager.h"
#include "game/core/economy/PlayerManager.h"
#include "game/core/economy/StoreLevelManager.h"
#include "game/core/flow/GameManager.h"
#include "game/core/flow/Hub.h"
#include "game/core/save/DataSaver.h"
#include "game/store/cardboxes/CardboxGeneral.h"
#include "game/store/sound/SoundBank.h"
#include "game/store/sound/SoundEngine.h"
#include "game/store/world/Environment.h"
#include "game/ui/Wording.h"
#include "game/ui/components/RectInterpolatorBasedOnAspectRatio.h"
#include "game/ui/computer/NextDeliveryScreen.h"
#include "game/ui/dialogs/WaitingScreenSystem.h"
#include "game/ui/hub/MainUIManager.h"
#include "game/ui/hud/ProductPreview.h"
#include "game/ui/offers/ContextOfferScreen.h"
#include "game/ui/offers/IncomeBonusScreen.h"
#include "tests/support/Program.h"

#include <gmock/gmock.h>

namespace game {
namespace {

using testing::ElementsAre;

/// A player past the tutorial, standing in the shop.
class Screens : public testing::Test {
protected:
    // The game is started twice. The first start provides a save to mark as past the tutorial, and
    // the second boots from that save. The save has to be written before the restart for the new
    // run to find the tutorial step.
    Screens() {
        AwaitStart();
        Save().SetTutorialStep(100);
        Save().IncreaseGameRuns();
        Save().SaveData(true);
        program.Restart();
        AwaitStart();
    }

    // A failed ASSERT returns from this function alone, so the caller carries on after a start
    // that timed out. The assertion needs a function returning void, which is why it cannot stand
    // directly in the constructor.
    void AwaitStart() {
        ASSERT_TRUE(program.StepUntil([] { return Game().IsGameInitialized(); }));
        program.StepSeconds(1);
    }
    static GameManager& Game() { return *GameManager::Instance(); }
    static DataSaver& Save() { return *DataSaver::Instance(); }
    // Works by the difference, so a target below the present balance passes a negative amount:
    // from 300 to 10 it increases by -290.
    static void SetDollars(float amount) { Save().IncreaseDollars(amount - Save().GetDollars()); }
    // Taps in the order given, with no extra time between taps. A target that needs time to appear
    // has to be tapped after a separate step.
    void Tap(std::initializer_list<std::string_view> paths) {
        for (const std::string_view path : paths)
            program.Tap(path);
    }
    void Settle() { program.StepSeconds(0.3); }

    // Being a member, the program is built before the constructor's body runs, so AwaitStart can
    // already step it there.
    test::Program program{app::Boot};
    // Looked up at each call and not kept, so after a restart it gives the product of the new run.
    // It is the first unlocked product, and at() throws if there is none.
    const std::shared_ptr<ProductData> Apples() { return ProductManager::Instance()->GetAllUnlockedProducts().at(0); }
};

// The balance starts one dollar short of two boxes. Adding 1.50 later leaves exactly 0.50 after
// one payment, so both a lost cart and a second payment would show in the final amount.
TEST_F(Screens, TheCartIsKeptWhenMoneyIsShortAndPaidOnce) {
    const float price = 2 * Apples()->GetBoxPrice();
    SetDollars(price - 1);
    Game().OpenComputer();
    Tap({"AddToCartButton", "CartRow/plus", "buyCart"});
    EXPECT_TRUE(program.Sees("ContextOfferScreen/dollars100"));
    EXPECT_EQ(program.TextOf("boxCount"), "2");

    // Turning the offer down must leave the two boxes in the cart, since the next purchase pays
    // for them without adding anything again.
    program.Tap("ContextOfferScreen/close");
    Game().IncreaseDollars(1.5f);
    program.Tap("buyCart");
    // The second tap goes to the button's place on the screen, found through the shop's own
    // object, as a hasty double tap would land. It must not order or pay again.
    program.TapAt(Named<Widget>(*program.FindAll("ShopScreen")[0], "buyCart")->ScreenRect().Center());
    Settle();
    EXPECT_EQ(program.TextOf("CurrencyCounters/dollars"), "$0.50");
    EXPECT_EQ(Save().GetOrdersDone(), 1);
    EXPECT_FALSE(program.Sees("ShopScreen"));
    EXPECT_TRUE(program.Sees("NextDeliveryScreen"));
}

TEST_F(Screens, OnlyButtonsThatConfirmSomethingClick) {
    engine::AudioSource& voice = SoundEngine::Instance()->GetBank(ClipType::UI_EFFECT).Source();
    SoundEngine::Instance()->PlayClip(UIClipType::CLICK);
    // The click is played once directly to learn which clip it is, so the test can tell it from
    // other sounds that share this source.
    const std::shared_ptr<engine::AudioClip> click = voice.Clip();
    const auto clicks = [&](std::string_view path) {
        // The source is silenced first, otherwise a click still sounding from the previous button
        // would count for this one.
        voice.Stop();
        program.Tap(path);
        program.Step();
        return voice.IsPlaying() && voice.Clip() == click;
    };
    Game().OpenComputer();
    Settle();
    const struct {
        const char* button;
        bool clicks;
    } cases[] = {
        {"managementTab", false}, {"productsTab", false}, {"AddToCartButton", true}, {"ShopScreen/close", false}};
    for (const auto& c : cases)
        EXPECT_EQ(clicks(c.button), c.clicks) << c.button;

    // The price editor's close button does click, unlike the shop's, so the rule does not follow
    // from a button being named "close".
    Game().ShowPriceChangeLabel(Apples());
    Settle();
    EXPECT_TRUE(clicks("EditPriceScreen/close"));
}

TEST_F(Screens, ALicenceUnlocksItsProductsAndLightsTheirDotUntilSeen) {
    SetDollars(100'000);
    // Levels are raised before the restart, so the computer is opened in a run that starts with
    // the higher level.
    for (int level = 0; level < 3; ++level)
        StoreLevelManager::Instance()->DebugIncreaseLevel();
    program.Restart();
    AwaitStart();
    Game().OpenComputer();
    // Counted before the licence is bought, as the baseline that the count after the purchase must
    // exceed.
    const std::size_t offered = program.FindAll("productsPage/AddToCartButton").size();
    EXPECT_EQ(program.TextOf("lockedInfo"), "Requires license 2");

    program.Tap("managementTab");
    EXPECT_EQ(program.TextOf("LicenseEntry#1/name"), "License 2");
    EXPECT_TRUE(program.Sees("licensesDot"));
    // The visit to the items tab leads back from the licences to the products. The dot must still
    // be lit while the products page is being looked at.
    Tap({"LicenseEntry#1/buy", "itemsTab", "productsTab"});
    EXPECT_TRUE(program.Sees("productsDot"));
    EXPECT_GT(program.FindAll("productsPage/AddToCartButton").size(), offered);
    // Leaving the products page is what counts as having seen the new products, so the dot is
    // checked after the switch to another tab.
    program.Tap("managementTab");
    EXPECT_FALSE(program.Sees("productsDot"));
    EXPECT_FALSE(program.Sees("licensesDot"));
}

TEST_F(Screens, TheBankOpenedOverAnotherScreenClosesBackToIt) {
    // With no gems left, confirming a high price cannot succeed and leads to the offer, which is
    // the way to the bank here.
    Game().DecreasePremium(Save().GetPremium());
    Game().ShowPriceChangeLabel(Apples());
    Settle();
    const Vec2 middle = program.FindAll("EditPriceScreen/slider")[0]->Get<Widget>()->ScreenRect().Center();
    // Dragging the slider from its middle to the right raises the price far enough to cost gems.
    program.Drag(middle, middle + Vec2{400, 0});
    Tap({"EditPriceScreen/confirm", "ContextOfferScreen/bank"});
    EXPECT_TRUE(program.Sees("bankPage/entries"));

    // The bank is a page of the shop screen, so closing the shop must uncover the price editor,
    // still open with its confirm button.
    program.Tap("ShopScreen/close");
    Settle();
    EXPECT_FALSE(program.Sees("ShopScreen"));
    EXPECT_TRUE(program.Sees("EditPriceScreen/confirm"));
    program.Tap("EditPriceScreen/close");
    Settle();
    EXPECT_FALSE(program.Sees("EditPriceScreen"));
}

TEST_F(Screens, ARunningServiceCountsDownAndOffersItsAction) {
    StoreLevelManager::Instance()->DebugIncreaseLevel();
    program.Restart();
    AwaitStart();
    SetDollars(1000);
    Game().OpenComputer();
    Tap({"managementTab", "servicesTab"});
    const std::string radio = "StoreServiceEntry#2/";
    // The action must be missing before the purchase, or finding it afterwards would prove
    // nothing.
    EXPECT_FALSE(program.Sees(radio + "action"));
    program.Tap(radio + "buy");
    program.Step();
    EXPECT_FALSE(program.Sees(radio + "requiredLevel"));
    EXPECT_THAT(program.TextOf(radio + "status"), testing::EndsWith(" left"));
    // 1000 less the 90 this service costs. The balance is compared exactly, so a second charge
    // would fail here too.
    EXPECT_EQ(Save().GetDollars(), 910);
    program.Tap(radio + "action");
    EXPECT_TRUE(program.Sees("SelectMusicScreen/close"));
}

TEST_F(Screens, TheSongListIsDraggedToItsLastSong) {
    StoreLevelManager::Instance()->DebugIncreaseLevel();
    program.Restart();
    AwaitStart();
    SetDollars(1000);
    Save().IncreasePremium(100);
    Game().OpenComputer();
    Tap({"managementTab", "servicesTab", "StoreServiceEntry#2/buy", "StoreServiceEntry#2/action"});
    Settle();
    const std::vector<Ref<SceneObject>> songs = program.FindAll("SelectMusicScreen/SongEntry");
    const Ref<Widget> last = Named<Widget>(*songs.back(), "buy");
    // A widget can have a place on the screen and still be cut off or covered. So two opposite
    // corners, each 2 units inside the edge, must both hit the button first. Checking one point
    // would accept a button that is half visible.
    const auto wholeInView = [&] {
        const base::Rect rect = last->ScreenRect();
        return std::ranges::all_of(std::array{rect.position + Vec2{2, 2}, rect.position + rect.size - Vec2{2, 2}},
                                   [&](Vec2 corner) {
                                       const std::vector<Ref<Widget>> hit = Widget::AllAt(corner);
                                       return !hit.empty() && hit.front() == last;
                                   });
    };
    // If the last song were in view from the start, the drag would have nothing to prove, so the
    // test stops here.
    ASSERT_FALSE(wholeInView()) << "the list fits without scrolling";

    // The list is gripped by a song's name and not by a button, and in an entry that is on the
    // screen before scrolling.
    const Vec2 grip = Named<Widget>(*songs.at(2), "name")->ScreenRect().Center();
    program.Drag(grip, grip + Vec2{0, 200});
    program.StepSeconds(1);
    EXPECT_TRUE(wholeInView());
    program.Tap(songs.back()->Path() + "/buy");
    EXPECT_TRUE(program.Sees(songs.back()->Path() + "/play"));
}

TEST_F(Screens, ABuyButtonThatCanOnlyRefuseLooksUnavailableYetStillAnswers) {
    SetDollars(1000);
    Save().IncreasePremium(100);
    // Reads the button's own "available" property, because a button that looks unavailable is
    // still there to be tapped. std::get throws if the property holds something other than a bool.
    const auto buyable = [&](const std::string& button) {
        return std::get<bool>(program.FindAll(button)[0]->Get<Widget>()->Property("available"));
    };
    Game().OpenComputer();
    Tap({"managementTab", "servicesTab"});
    // The box collection needs level 1, the hiring permit level 4; the second expansion needs the first.
    EXPECT_TRUE(buyable("StoreServiceEntry#0/buy"));
    EXPECT_FALSE(buyable("StoreServiceEntry#3/buy"));
    // The tap on the unavailable button must be taken without failing and must cost no gems.
    const int premium = Save().GetPremium();
    program.Tap("StoreServiceEntry#3/buy");
    EXPECT_EQ(Save().GetPremium(), premium);
    program.Tap("expansionsTab");
    EXPECT_FALSE(buyable("expansionsPage/buy#1"));

    // Three levels on top of the first make level 4, just enough for the hiring permit that was
    // refused above.
    for (int level = 0; level < 3; ++level)
        StoreLevelManager::Instance()->DebugIncreaseLevel();
    program.Restart();
    AwaitStart();
    Game().OpenComputer();
    Tap({"managementTab", "servicesTab"});
    EXPECT_TRUE(buyable("StoreServiceEntry#3/buy"));
}

// The shortfall must be exceeded, not just met: 20 missing gives the pack of 100, but exactly 100
// missing gives the pack of 500. For 20,000, more than the largest pack named here, the offer
// falls back on dollars10000.
TEST_F(Screens, TheContextOfferIsTheSmallestPackThatMoreThanCovers) {
    // Its packs carry the store's own prices.
    const struct {
        float missing;
        std::string pack, price;
    } cases[] = {{20, "dollars100", "$0.99"}, {100, "dollars500", "$2.99"}, {20'000, "dollars10000", "$19.99"}};
    for (const auto& c : cases) {
        Hub().contextOfferScreen->Show(PriceType::Money, c.missing);
        EXPECT_TRUE(program.Sees(c.pack)) << c.missing;
        EXPECT_EQ(program.TextOf("ContextOfferScreen/" + c.pack + "/price"), c.price);
        // Two packs are on offer in each case, also after the screen has been shown again without
        // being closed.
        EXPECT_EQ(program.FindAll("ContextOfferScreen/buy").size(), 2u);
    }
}

TEST_F(Screens, AHighPriceCostsGemsOnlyOnce) {
    Game().DecreasePremium(Save().GetPremium());
    const float before = Apples()->MyStorePrice();
    Game().ShowPriceChangeLabel(Apples());
    Settle();
    const Vec2 middle = program.FindAll("EditPriceScreen/slider")[0]->Get<Widget>()->ScreenRect().Center();
    program.Drag(middle, middle + Vec2{400, 0});
    Tap({"EditPriceScreen/confirm", "ContextOfferScreen/close"});
    // Turning down the offer must leave the store's price untouched, although the slider stands at
    // the higher one.
    EXPECT_EQ(Apples()->MyStorePrice(), before);

    Game().IncreasePremium(10);
    // Confirmed without another drag: the editor has kept the chosen price while the offer was
    // open over it.
    program.Tap("EditPriceScreen/confirm");
    EXPECT_GT(Apples()->MyStorePrice(), Apples()->MarketPrice() * 1.4f);
    EXPECT_LT(Save().GetPremium(), 10);

    Game().ShowPriceChangeLabel(Apples());
    // Opened again at the price already paid for, the editor asks 0 gems. The tag in front of the
    // number stands for the icon drawn there.
    EXPECT_EQ(program.TextOf("EditPriceScreen/premiumPrice"), "<sprite index=1> 0");
}

TEST_F(Screens, EveryProductsMarketPriceCanBeChosen) {
    // Market prices end in nine cents, so the editor's steps must come down to the cent to reach them.
    Save().SetIncomeBonus(base::DateTime::Now(), 0);
    // Goes through locked products as well as unlocked ones, since a single price the steps cannot
    // reach would be enough to break the rule.
    for (const std::shared_ptr<ProductData>& product : ProductManager::Instance()->GetAllProducts()) {
        product->SetMyStorePrice(product->MarketPrice());
        Game().ShowPriceChangeLabel(product);
        EXPECT_EQ(program.TextOf("EditPriceScreen/price"), DollarText(product->MarketPrice())) << product->ProductId();
        // One step up and one down must cancel out to the cent. An editor that snaps to a coarser
        // grid would come back to a neighbouring price.
        program.Tap("EditPriceScreen/plus");
        program.Tap("EditPriceScreen/minus");
        EXPECT_EQ(program.TextOf("EditPriceScreen/price"), DollarText(product->MarketPrice())) << product->ProductId();
        program.Tap("EditPriceScreen/close");
        Settle();
    }
}

TEST_F(Screens, TheWarehouseGivesFullBoxesAndOneForTheRest) {
    // Two units more than a full box, so taking everything must give one full box and one holding
    // 2, and leave the list empty.
    const int full = Apples()->AmountInBox();
    const std::size_t before = Environment::Instance()->GetAllCardboxes().size();
    Save().AddWarehouseProduct(Apples()->ProductId(), full + 2);
    Hub().ShowWarehouse();
    Tap({"products/plus", "products/plus", "products/plus", "products/take"});

    std::vector<int> units;
    for (const auto& box : Environment::Instance()->GetAllCardboxes())
        units.push_back(box->GetProductsNumber());
    // Drops the boxes that stood in the shop beforehand. This relies on new boxes being added at
    // the end of the list.
    units.erase(units.begin(), units.begin() + long(before));
    EXPECT_THAT(units, ElementsAre(full, 2));
    EXPECT_TRUE(program.Sees("products/empty"));
}

// Income of 100.006 shows as 100.01 and expenses of 50.004 as 50.00, so the profit must read
// 50.01. Rounding the raw difference of 50.002 would give 50.00, which does not match the two
// lines above it.
TEST_F(Screens, TheDaysProfitIsTheDifferenceOfTheAmountsAboveIt) {
    // Sales under an income bonus leave fractions of a cent, and each line is rounded on its own.
    const struct {
        float income, expenses;
        const char *incomeLine, *profitLine;
    } days[] = {
        {100.006f, 50.004f, "+$100.01", "+$50.01"},
        // Just under half a cent, which a hundred times the amount rounds up to half a cent.
        {std::nextafter(100.035f, 0.0f), 50, "+$100.03", "+$50.03"},
    };
    for (const auto& day : days) {
        // The record is fetched anew for each day, and its fields are set directly so that these
        // exact fractions reach the summary.
        BillsRecord& today = *BillsManager::Instance()->CurrentBills();
        today.Income = day.income;
        today.Expenses = day.expenses;
        Game().EndDay();
        EXPECT_EQ(program.TextOf("DaySummaryScreen/income"), day.incomeLine);
        EXPECT_EQ(program.TextOf("DaySummaryScreen/expenses"), "-$50.00");
        EXPECT_EQ(program.TextOf("DaySummaryScreen/profit"), day.profitLine);
    }
}

TEST_F(Screens, ACatalogueEntrysTotalIsItsPriceTimesTheBoxesToTheCentInItsShortForm) {
    const struct {
        float unitPrice;
        int boxNumber;
        const char* total;
    } prices[] = {
        {0.7f, 12, "$8.4"},
        {2.5f, 4, "$10"},
        // Just under half a cent, which a hundred times the amount rounds up to half a cent.
        {std::nextafter(100.035f, 0.0f), 1, "$100.03"},
    };
    Game().OpenComputer();
    for (const auto& each : prices) {
        base::Json price;
        price.Set("unitPrice", each.unitPrice);
        price.Set("boxNumber", each.boxNumber);
        // Reads just the two price fields into the existing product, so the catalogue entry on the
        // screen goes on showing the same object.
        base::JsonReader().Read(price, *Apples());
        // One up and one down leaves the chosen number of boxes as it was, but makes the entry
        // work out its total from the new price.
        Tap({"plus", "minus"});
        EXPECT_EQ(program.TextOf("totalPrice"), each.total) << each.unitPrice;
    }
}

// Income of 200 less expenses of 50 less bills of 25 gives a profit of 125. The balance falls only
// by the bills, 300 to 275, because OnIncome and OnExpenses record amounts without moving money.
TEST_F(Screens, TheDaySummaryAddsUpAndSettlesOnce) {
    SetDollars(300);
    BillsManager::Instance()->OnIncome(200);
    BillsManager::Instance()->OnExpenses(50);
    Save().IncreaseStoreEnlargements();
    Game().EndDay();
    EXPECT_EQ(program.TextOf("DaySummaryScreen/profit"), "+$125.00");
    EXPECT_EQ(program.TextOf("bonusAmount"), "+$20.00");
    EXPECT_EQ(program.TextOf("balance"), "$275.00");

    Settle();
    const Vec2 button = program.FindAll("nextDay")[0]->Get<Widget>()->ScreenRect().Center();
    // Both taps land on the same spot, the second while the first is being handled. Settling twice
    // would take another 25 and leave 250.
    program.TapAt(button);
    program.TapAt(button);
    program.StepSeconds(1);
    EXPECT_EQ(Save().GetDollars(), 275);
}

// The optional minus in the patterns allows for a loss, and the optional decimals for whole
// amounts. The pattern has to match the whole text, so a wrong separator cannot slip through.
TEST_F(Screens, MoneyIsWrittenAsThePhoneWritesNumbers) {
    const struct {
        const char* settings;
        const char* balance;
        const char* income;
        const char* amount; ///< Of any amount on the price editor.
    } cases[] = {
        {R"({"device": {"language": "de", "country": "DE"}})", "$12,50", "+$200,25", R"(^\$-?[0-9]+(,[0-9]+)?$)"},
        {R"({"device": {"language": "en", "country": "GB"}})", "$12.50", "+$200.25", R"(^\$-?[0-9]+(\.[0-9]+)?$)"},
        // A place that writes digits of its own keeps the point beside the game's digits.
        {R"({"device": {"language": "ar", "country": "EG"}})", "$12.50", "+$200.25", R"(^\$-?[0-9]+(\.[0-9]+)?$)"},
    };
    for (const auto& c : cases) {
        // The device's settings are replaced before the restart, so that the new run starts with
        // the language and country of this case.
        base::ReplaceFile(engine::Folders::Device() + "/settings.json", c.settings);
        SetDollars(12.5f);
        program.Restart();
        AwaitStart();
        EXPECT_EQ(program.TextOf("dollars"), c.balance) << c.settings;

        BillsManager::Instance()->OnIncome(200.25f);
        Game().EndDay();
        EXPECT_EQ(program.TextOf("DaySummaryScreen/income"), c.income) << c.settings;
        Settle();
        // The day is finished through its button, so the price editor does not open over the
        // summary.
        program.Tap("nextDay");
        program.StepSeconds(1);

        Game().ShowPriceChangeLabel(Apples());
        Settle();
        for (const char* line : {"cost", "profit", "price"})
            EXPECT_THAT(program.TextOf(std::string("EditPriceScreen/") + line), testing::MatchesRegex(c.amount))
                << line << " " << c.settings;
        program.Tap("EditPriceScreen/close");
    }
}

// Drawn the wrong way round, "$12.50" would come out as "12.50$". The first check wants the sign
// directly before the digits, the second rules out a sign directly after one.
TEST_F(Screens, AnAmountReadsWithItsDollarSignFirstInALineThatRunsFromTheRight) {
    engine::Localisation::Select("ar");
    Settle();
    Game().ShowPriceChangeLabel(Apples());
    Settle();
    // The market price shares its line with Arabic words; the others stand alone.
    for (const char* line : {"EditPriceScreen/marketPrice", "EditPriceScreen/cost", "EditPriceScreen/profit",
                             "EditPriceScreen/price", "CurrencyCounters/dollars"}) {
        const std::string drawn = program.TextAsDrawn(line);
        EXPECT_THAT(drawn, testing::ContainsRegex(R"(\$[0-9]+\.[0-9]+)")) << line;
        EXPECT_THAT(drawn, testing::Not(testing::ContainsRegex(R"([0-9]\$)"))) << line;
    }
}

TEST_F(Screens, ALanguageThatReadsFromTheRightMirrorsEveryScreen) {
    const auto middle = [&](std::string_view path) {
        return program.FindAll(path).at(0)->Get<Widget>()->ScreenRect().Center().x;
    };
    Game().OpenComputer();
    // Arabic comes twice, so the mirroring has to be undone for English and then applied again
    // while the screen stays open.
    for (const char* language : {"ar", "en", "ar"}) {
        engine::Localisation::Select(language);
        Settle();
        // Each pair is listed as it stands in English. In a mirrored language the two names swap
        // places in the comparison, so the same pairs serve both directions.
        const bool mirrored = std::string_view(language) == "ar";
        // The tabs, the page and the cart; a row of filters; a card's picture and its name; the balance and the title.
        const std::pair<const char*, const char*> leftAndRight[] = {
            {"productsTab", "productsPage"},
            {"productsPage", "cart"},
            {"produceFilter", "shelfFilter"},
            {"ShopScreen/title", "ShopScreen/close"},
        };
        for (const auto& [left, right] : leftAndRight)
            EXPECT_LT(middle(mirrored ? right : left), middle(mirrored ? left : right))
                << left << " " << right << " in " << language;
    }
    Tap({"ShopScreen/close"});
    Hub().ShowWarehouse();
    for (const char* language : {"ar", "en"}) {
        engine::Localisation::Select(language);
        Settle();
        // The goods' list comes first and the furniture's second, whichever way the screen reads.
        const bool mirrored = std::string_view(language) == "ar";
        EXPECT_LT(middle(mirrored ? "WarehouseScreen/furniture" : "WarehouseScreen/products"),
                  middle(mirrored ? "WarehouseScreen/products" : "WarehouseScreen/furniture"))
            << language;
    }
    Tap({"WarehouseScreen/close"});
    for (const char* language : {"ar", "en"}) {
        engine::Localisation::Select(language);
        Settle();
        // In English the balance stands to the right of the level, in Arabic to the left.
        EXPECT_EQ(middle("dollars") > middle("level"), std::string_view(language) == "en") << language;
        // The thumbs keep their sides.
        EXPECT_LT(middle("moveStick"), middle("lookArea")) << language;
    }
}

// Starting in Arabic turns right-to-left on before any screen is made, with no word of a change of language.
TEST_F(Screens, AStartInALanguageThatReadsFromTheRightLaysOutTheScreensAsASwitchToItDoes) {
    // Where the captions and values of the settings and of the day summary are drawn.
    const auto layOut = [&] {
        std::vector<base::Rect> drawn;
        // Names a screen does not have give an empty list and are passed over, so one list of
        // names serves both screens.
        const auto measure = [&](const std::string& screen) {
            for (const char* name : {"caption", "customers", "balance"}) {
                const auto found = program.FindAll(screen + "/" + name);
                for (std::size_t i = 0; i < found.size(); ++i) {
                    const std::string path = fmt::format("{}/{}#{}", screen, name, i);
                    drawn.push_back(program.TextRect(path));
                    // A caption's words end at the right of its column, a value's at the left of its own.
                    const base::Rect column = found[i]->Get<Widget>()->ScreenRect();
                    const bool caption = std::string_view(name) == "caption";
                    EXPECT_NEAR(caption ? drawn.back().position.x + drawn.back().size.x : drawn.back().position.x,
                                caption ? column.position.x + column.size.x : column.position.x, 2)
                        << path;
                }
            }
        };
        Hub().ShowSettings();
        Settle();
        measure("SettingsScreen");
        program.Tap("SettingsScreen/close");
        Game().EndDay();
        Settle();
        measure("DaySummaryScreen");
        return drawn;
    };
    engine::Localisation::Select("ar");
    Settle();
    const std::vector<base::Rect> switched = layOut();
    // Guards against comparing next to nothing: if the paths found no texts, the two layouts would
    // agree trivially.
    ASSERT_GE(switched.size(), 12u);

    program.Kill();
    program.Restart();
    AwaitStart();
    // No language is selected in this run. The choice made before the kill must have been kept, or
    // the positions would differ.
    const std::vector<base::Rect> started = layOut();
    // Equal counts are required first, because the loop uses one index for both lists.
    ASSERT_EQ(started.size(), switched.size());
    for (std::size_t i = 0; i < started.size(); ++i)
        EXPECT_NEAR(started[i].position.x, switched[i].position.x, 1) << i;
}

// The player has 10 and the bill is 25, so the balance reads 0 instead of -15. With the bonus it
// is 10 + 20 - 25 = 5; adding the 20 to the displayed 0 would wrongly give 20.
TEST_F(Screens, TheDayBonusIsOnlyRecordedUntilTheDayIsSettled) {
    SetDollars(10);
    Save().IncreaseStoreEnlargements();
    BillsManager::Instance()->OnIncome(200);
    Game().EndDay();
    Settle();
    EXPECT_EQ(program.TextOf("DaySummaryScreen/bonus"), "$0.00");
    EXPECT_EQ(program.TextOf("balance"), "$0.00") << "The bill would take more than the player has.";

    program.Tap("DaySummaryScreen/bonusButton");
    // The ad has to run before it can be closed, and after closing some time passes until the
    // bonus arrives.
    program.StepSeconds(5.5);
    program.Tap("TestAd/close");
    program.StepSeconds(1.2);
    EXPECT_EQ(program.TextOf("DaySummaryScreen/bonus"), "+$20.00");
    EXPECT_EQ(program.TextOf("balance"), "$5.00");
    EXPECT_FALSE(program.Sees("DaySummaryScreen/bonusButton"));
    // The summary already shows the bonus and the bill, but the save must stay at 10 until the
    // next day is begun.
    EXPECT_EQ(Save().GetDollars(), 10);

    program.Tap("DaySummaryScreen/nextDay");
    program.StepSeconds(1);
    EXPECT_NEAR(Save().GetDollars(), 5, 0.001f);
}

TEST_F(Screens, APremiumBonusWithoutTheGemsOpensTheBankAndKeepsTheOffer) {
    Game().DecreasePremium(Save().GetPremium());
    SetDollars(100'000);
    Hub().incomeBonusScreen->Show();
    program.Tap("IncomeBonusScreen/premium");
    Settle();
    EXPECT_TRUE(program.Sees("bankPage"));
    // The offer must stay open beneath the bank, since it is tapped again once the bank is closed.
    EXPECT_TRUE(Hub().incomeBonusScreen->IsVisible());
    EXPECT_EQ(PlayerManager::Instance()->GetIncomeBonusPercentage(), 0);

    const int cost = PlayerManager::Instance()->GetPremiumIncomeBoostCost();
    // Exactly the cost is added, so the balance must come to 0 when the bonus is bought once.
    Game().IncreasePremium(cost);
    program.Tap("ShopScreen/close");
    program.Tap("IncomeBonusScreen/premium");
    Settle();
    EXPECT_EQ(PlayerManager::Instance()->GetIncomeBonusPercentage(), 10);
    EXPECT_EQ(Save().GetPremium(), 0);
    EXPECT_FALSE(program.Sees("IncomeBonusScreen"));
}

// The card lies at -230 for 4:3 and at -150 for 16:9. 14:9 is halfway between them and gives -190.
// The shapes beyond either end, 1.2 and 2, keep the value of the nearer end and are not
// extrapolated.
TEST_F(Screens, ALayoutBetweenTwoScreenShapesIsBlendedAndHeldAtTheEnds) {
    const auto card = Named<SceneObject>(Hub().productPreview->Object(), "card");
    auto& placer = *card->Get<RectInterpolatorBasedOnAspectRatio>();
    const struct {
        float aspect;
        float y;
    } cases[] = {
        {4.0f / 3, -230}, {16.0f / 9, -150}, {2, -150}, {1.2f, -230}, {14.0f / 9, -190},
    };
    for (const auto& c : cases) {
        placer.Setup(c.aspect);
        EXPECT_NEAR(card->Get<Widget>()->Layout().anchoredPosition.y, c.y, 0.01f) << c.aspect;
    }
}

TEST_F(Screens, TheLevelUpWindowHoldsItsButtonsAndRewardsBack) {
    Hub().ShowLevelUp(4, 50, 0);
    // The area on the screen tells whether something has grown into view: it is 0 as long as
    // either side is 0.
    const auto area = [&](const char* name) {
        const Vec2 size =
            program.FindAll(std::string("LevelUpWindowScreen/") + name)[0]->Get<Widget>()->ScreenRect().size;
        return size.x * size.y;
    };
    program.StepSeconds(0.9);
    EXPECT_EQ(program.TextOf("LevelUpWindowScreen/level"), "4");
    EXPECT_EQ(area("rewards"), 0) << "an empty tray waits for the rewards";
    const auto claim = program.FindAll("LevelUpWindowScreen/claim")[0]->Get<Widget>();
    // Tapped too early, the claim button must do nothing. The window is still there three seconds
    // later, when the level has counted up from 4 to 5.
    program.TapAt(claim->ScreenRect().Center());
    program.StepSeconds(1);
    EXPECT_EQ(area("rewards"), 0);
    program.StepSeconds(2);
    EXPECT_EQ(program.TextOf("LevelUpWindowScreen/level"), "5");
    EXPECT_GT(area("rewards"), area("money"));
    program.Tap("LevelUpWindowScreen/claim");
    Settle();
    EXPECT_FALSE(program.Sees("LevelUpWindowScreen"));
}

TEST_F(Screens, SettingsAndTheNameOutliveARestart) {
    Tap({"ActionsScreen/settings", "SettingsScreen/music", "nextLanguage", "rename", "storeName"});
    // Typing into the tapped field replaces the whole name, so a lone backspace empties it.
    // Confirming an empty name must leave the window open, as the next taps go on using it.
    program.Type("\b");
    program.Tap("ShopCustomizationScreen/confirm");
    program.Tap("storeName");
    program.Type(std::string(35, 'x'));
    Tap({"ShopCustomizationScreen/confirm", "SettingsScreen/close"});
    // Nothing in this test asks for a save, so the taps themselves must have led to the changes
    // being stored. The name is cut from 35 characters to 30.
    program.Kill();
    program.Restart();
    AwaitStart();
    EXPECT_TRUE(Save().HasMusicOff());
    EXPECT_EQ(Save().GetShopName(), std::string(30, 'x'));
    EXPECT_EQ(program.TextOf("StoreLevelView/level"), "مستوى المتجر 1");
}

TEST_F(Screens, BannersWaitTheirTurnAndTheOverlayItsLastCaller) {
    Hub().EnqueueMessage("first", 1);
    program.StepSeconds(0.5);
    // The second banner is queued while the first has half a second left. It must neither replace
    // the first nor be lost: it shows at 1.8 seconds and is gone by 2.2.
    Hub().EnqueueMessage("second", 1);
    EXPECT_EQ(program.TextOf("TimedMessageScreen/message"), "first");
    program.StepSeconds(1.3);
    EXPECT_EQ(program.TextOf("TimedMessageScreen/message"), "second");
    program.StepSeconds(0.4);
    EXPECT_FALSE(program.Sees("TimedMessageScreen/message"));

    WaitingScreenSystem& waiting = *WaitingScreenSystem::Instance();
    for (const char* caller : {"a", "a", "b"})
        waiting.Show(caller);
    // Caller "a" asked twice but lets go with one call, so repeated requests are not counted. The
    // overlay then stays for "b" alone.
    waiting.Hide("a");
    EXPECT_TRUE(Hub().waitingView->IsVisible());
    waiting.Hide("b");
    EXPECT_FALSE(Hub().waitingView->IsVisible());
}

TEST_F(Screens, OnlyAnErrorWithoutTimeOutlastsTheTimerOfAnEarlierOne) {
    Hub().ShowErrorMessage("timed", false, 1);
    Hub().ShowInteractionInfo("hint", true);
    program.StepSeconds(1.2);
    EXPECT_FALSE(program.Sees("MessageScreen/message")) << "A hint does not stop the timer.";

    Hub().ShowErrorMessage("timed", false, 1);
    // A time of 0 means no end. The new message must also cancel the first one's timer, which
    // would otherwise clear it after a second.
    Hub().ShowErrorMessage("lasting", false, 0);
    program.StepSeconds(1.2);
    EXPECT_EQ(program.TextOf("MessageScreen/message"), "lasting");
}

TEST_F(Screens, EveryFifthTapOnTheUnmarkedSpotRaisesTheLevel) {
    const int level = StoreLevelManager::Instance()->GetStoreLevel();
    program.Tap("ActionsScreen/settings");
    for (int tap = 1; tap <= 5; ++tap) {
        program.Tap("SettingsScreen/unmarked");
        // Whole-number division: taps 1 to 4 add 0 and the fifth adds 1.
        EXPECT_EQ(StoreLevelManager::Instance()->GetStoreLevel(), level + tap / 5) << tap;
    }
}

TEST_F(Screens, RenamingShowsOnTheSignAtOnceAndCancellingPutsTheNameBack) {
    const std::string saved = Save().GetShopName();
    Tap({"ActionsScreen/settings", "rename", "storeName"});
    const auto sign = program.FindAll("NameText").at(0)->Get<engine::WorldText>();
    program.Type("Corner Shop");
    // The sign in the shop follows the typing before anything is confirmed, so cancelling has to
    // put back the sign's text as well as leave the save alone.
    EXPECT_EQ(sign->Text(), "Corner Shop");
    program.Tap("ShopCustomizationScreen/cancel");
    EXPECT_EQ(sign->Text(), saved);
    EXPECT_EQ(Save().GetShopName(), saved);
}

TEST_F(Screens, TheDeliveryBannerChargesForEveryHalfMinuteBegun) {
    Hub().deliveryScreen->Show();
    // A half minute is charged as soon as it begins: 29.9 seconds cost 1, 30 already cost 2, and
    // 125 cost 5, being four full halves and a part. A remainder as small as 0.005 counts as
    // arrived and costs nothing.
    const std::pair<float, const char*> cases[] = {{0.005f, "0"}, {29.9f, "1"}, {30, "2"}, {125, "5"}};
    for (const auto& [seconds, gems] : cases) {
        Hub().deliveryScreen->UpdateRemainingTime(seconds);
        EXPECT_EQ(program.TextOf("NextDeliveryScreen/premiumPrice"), fmt::format("<sprite index=1> {}", gems));
    }
    // Depends on the last case above: 125 seconds are 2 minutes and 5 seconds, with the seconds
    // padded to two digits.
    EXPECT_EQ(program.TextOf("NextDeliveryScreen/time"), "Next delivery 2:05");
}

TEST_F(Screens, AWindowThatOpensUnderAPressIgnoresIt) {
    // The player can afford the bonus throughout, so a press that got through would change both
    // the gems and the percentage.
    const int cost = PlayerManager::Instance()->GetPremiumIncomeBoostCost();
    Game().IncreasePremium(cost);
    const int gems = Save().GetPremium();
    IncomeBonusScreen& offer = *Hub().incomeBonusScreen;
    offer.Show();
    Settle();
    // Measured once the window has come to rest, because the button may still be moving while the
    // window opens.
    const Vec2 premium = Named<Widget>(offer.Object(), "premium")->ScreenRect().Center();
    offer.Hide();
    Settle();

    // The offer opens by itself while a quick player taps the game where its premium button comes: the finger is
    // already down when it opens, or lands during its opening.
    const struct {
        int framesBeforeThePress; ///< Negative: the press began that many frames before the window opened.
        int framesHeld;
    } cases[] = {{-3, 20}, {-1, 2}, {1, 2}, {3, 20}, {6, 2}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.framesBeforeThePress);
        if (c.framesBeforeThePress < 0) {
            program.Press(premium);
            // One frame fewer than the case says, since the window is shown after these steps: -3
            // steps two frames, and -1 opens it with no frame between.
            program.Step(-c.framesBeforeThePress - 1);
            offer.Show();
        } else {
            offer.Show();
            program.Step(c.framesBeforeThePress);
            program.Press(premium);
        }
        program.Step(c.framesHeld);
        program.Release();
        Settle();
        EXPECT_EQ(Save().GetPremium(), gems);
        EXPECT_EQ(PlayerManager::Instance()->GetIncomeBonusPercentage(), 0);
        offer.Hide();
        Settle();
    }

    // Once it stands still it takes taps.
    offer.Show();
    Settle();
    // The same point now buys the bonus, which shows that the earlier presses were ignored and had
    // not simply missed the button.
    program.TapAt(premium);
    Settle();
    EXPECT_EQ(Save().GetPremium(), gems - cost);
    EXPECT_EQ(PlayerManager::Instance()->GetIncomeBonusPercentage(), 10);
}

TEST_F(Screens, KeysDoNotWalkBehindAWindow) {
    const Ref<SceneObject> player = program.FindAll("Player").at(0);
    const Vec3 start = player->Position();
    Hub().ShowSettings();
    program.HoldKey("w", 0.5);
    EXPECT_LT(Distance(player->Position(), start), 0.01f);
    program.Tap("SettingsScreen/close");
    // The same key must move the player once the window is closed. Without this half, a key that
    // never worked would pass the test.
    program.HoldKey("w", 1);
    EXPECT_GT(Distance(player->Position(), start), 1);
}

TEST_F(Screens, EveryPageOfTheComputerOpensAtEveryScreenShape) {
    // The shapes are 16:9, a wider 20:9 and a narrower 4:3.
    for (const auto& [width, height] : {std::pair{1280, 720}, {1600, 720}, {1024, 768}}) {
        program.SetScreenSize(width, height);
        Game().OpenComputer();
        for (const std::string page :
             {"furniture", "decorations", "bank", "management", "expansions", "services", "items", "licenses", "looks",
              "floors", "ceilings", "exteriors", "walls", "products"}) {
            // The order matters: management is opened before the tabs that belong to it. A page
            // that cannot be found makes at() throw, and one without entries fails the check.
            program.Tap(page + "Tab");
            EXPECT_FALSE(program.FindAll(page + "Page/entries").at(0)->Children().empty()) << page;
        }
        program.Tap("ShopScreen/close");
    }
}

} // namespace
} // namespace game
