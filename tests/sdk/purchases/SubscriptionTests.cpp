/*
 * Checks how subscriptions are stored on the device, announced when they expire, sold by plan and
 * offer, and replaced within their group. StoreSilver writes a subscription into the preferences
 * as an earlier run would have left it, so it has to be called before Start. The tests then
 * compare events, preferences and recorded purchase calls.
 */
#include "engine/storage/Preferences.h"
#include "sdk/purchases/google/IGooglePlayStore.h"
#include "tests/sdk/purchases/PurchasesTest.h"

namespace Halvern::InAppPurchases {
namespace {

using namespace Android::GooglePlayStore;
using engine::Preferences;

// The index holds the hash of the stored subscription, and its data lies under a key of its own.
// The data does not name the product, so silver is recognised through these constants alone.
constexpr char IndexKey[] = "VNSUBS_androidGooglePlayStore";
constexpr char SilverHash[] = "6E938EA1DA09530AC0D3BB5225EF9E5AFB64C048";
constexpr char SilverKey[] = "3377EC4D4E20D02206CB17D95156A769D1282AB2";

std::string StoreSilver(double daysLeft) {
    const base::DateTime expiry = base::DateTime::UtcNow() + base::TimeSpan::FromDays(daysLeft) + base::TimeSpan{1};
    // The token itself contains a colon, so a reader that splits at each colon would lose part of
    // it. A negative daysLeft writes an expiry that has already passed.
    const std::string value = fmt::format("pt:old:token|si:ed:{}", expiry.ticks);
    Preferences::SetString(IndexKey, SilverHash);
    Preferences::SetString(SilverKey, value);
    return value;
}

TEST_F(PurchasesTest, AStoredSubscriptionIsKeptUntilItsExpiryIsAnnouncedOnce) {
    const std::string value = StoreSilver(1);
    Start();
    EXPECT_EQ(Events(), Lines{});
    EXPECT_TRUE(service->GetPurchase("old:token")->SubscriptionInfo()->Active());
    EXPECT_EQ(Preferences::GetString(IndexKey), SilverHash);
    EXPECT_EQ(Preferences::GetString(SilverKey), value);

    // One day was left, so two days later the subscription is a day past its end. The first run
    // announces this and the second stays silent, as the announcement is remembered.
    program.Clock().MoveCalendar(base::TimeSpan::FromDays(2).ticks);
    for (const Lines& expected : {Lines{"ended silver"}, Lines{}}) {
        program.Restart();
        Start();
        EXPECT_EQ(Events(), expected);
    }
}

TEST_F(PurchasesTest, WithoutLocalStorageStoredSubscriptionsAreLeftAlone) {
    const std::string value = StoreSilver(-1);
    Start(R"("enableLocalSubscriptionStorage": false,)");
    // The stored expiry is a day old, yet nothing is announced and the entry is neither loaded nor
    // removed.
    EXPECT_EQ(Events(), Lines{});
    EXPECT_EQ(service->GetPurchase("old:token"), nullptr);
    EXPECT_EQ(Preferences::GetString(IndexKey), SilverHash);
    EXPECT_EQ(Preferences::GetString(SilverKey), value);
}

TEST_F(PurchasesTest, OnlyConfiguredPlansAndOffersAreSold) {
    Start();
    const ProductPtr gold = service->GetProduct("gold");
    const auto plans = dynamic_cast<IGoogleProduct&>(*gold).SubscriptionBasePlans();
    // The price is that of the store's first offer, plan "m", even though that plan is not
    // configured and is refused below.
    EXPECT_EQ(gold->Price(), "$3.00");
    ASSERT_EQ(plans.size(), 1u);
    EXPECT_EQ(plans[0]->BasePlanId(), "year");
    EXPECT_EQ(plans[0]->Offers().at(0)->OfferId(), "trial");

    const auto google = service->GetProvider<IGoogleInAppPurchasesProvider>();
    google->PurchaseSubscription("gold", "m");
    EXPECT_EQ(Events(), (Lines{"will purchase", "ProductNotConfigured"}));
    EXPECT_EQ(program.TakeErrors("doesn't contain definition for offerId: m"), 1);

    google->PurchaseSubscription("gold", "trial");
    program.Tap("PurchaseSheet/buy");
    EXPECT_EQ(Events(), (Lines{"will purchase", "will finalize", "subscribed", "finalized", "Succeeded"}));
    // The configured ids "year" and "trial" are translated into the store's own, "y" and "t".
    EXPECT_EQ(Calls("purchase"), Lines{"purchase(s.gold, y/t)"});
}

TEST_F(PurchasesTest, ASubscriptionReplacesTheActiveOneOfItsGroup) {
    StoreSilver(1);
    Start();
    // Cancelling keeps silver active, so the next purchase also has to name it and its token as
    // the one to replace.
    Buy("gold", "cancel");
    service->GetProvider<IGoogleInAppPurchasesProvider>()->PurchaseSubscription("gold", "year");
    // Without a chosen plan the call ends at the token. With a plan but no offer it ends in "y/",
    // the part after the slash being empty.
    EXPECT_EQ(Calls("purchase"),
              (Lines{"purchase(s.gold, s.silver, old:token)", "purchase(s.gold, s.silver, old:token, y/)"}));
}

} // namespace
} // namespace Halvern::InAppPurchases
