/*
 * Sends named events to GameAnalytics, and connections, purchases and a conversion value to
 * Tenjin. Initialize stores the consent and connects; a return from a pause connects again, which
 * is also when a changed consent reaches Tenjin. Numbered reports give low numbers an event of
 * their own beside a shared one. An iOS purchase goes from CompletedIosPurchase through
 * UpdateCVOnPurchase and ReportCV to UpdateConversionValue, and the value is saved in DataSaver
 * for the next purchase to build on.
 */
#include "game/ui/analytics/AnalyticsManager.h"

#include "base/types/TypeBuilder.h"
#include "game/core/save/DataSaver.h"
#include "platform/Device.h"
#include "platform/IGameAnalytics.h"

namespace game {
namespace {

using platform::GameAnalytics, platform::Tenjin;

constexpr int MaxNumber = 30; ///< Higher numbers get no event of their own.
constexpr int MaxConversionValue = 63;
constexpr int FirstPurchaseBonus = 8;
constexpr float ProceedsPerPoint = 0.7f;

constexpr std::pair<std::string_view, float> Proceeds[] = {
    {"com.pvl.supermarket.dollars_100", 0.84f},    {"com.pvl.supermarket.dollars_1000", 4.24f},
    {"com.pvl.supermarket.dollars_10000", 25.49f}, {"com.pvl.supermarket.dollars_500", 2.54f},
    {"com.pvl.supermarket.premium_1000", 5.94f},   {"com.pvl.supermarket.premium_250", 1.69f},
    {"com.pvl.supermarket.premium_600", 3.39f},    {"com.pvl.supermarket.removeads", 3.39f}};

// Day 5 gives "DAY_5" and "DAY_", day 31 only "DAY_", so the bare prefix counts every report while
// the number of distinct names stays limited.
void ReportNumbered(const std::string& prefix, int number) {
    if (number <= MaxNumber)
        GameAnalytics().NewDesignEvent(prefix + ToText(number));
    GameAnalytics().NewDesignEvent(prefix);
}

} // namespace

void AnalyticsManager::Describe(TypeBuilder<AnalyticsManager>& type) {
    type.Field("tenjinKey", &AnalyticsManager::tenjinKey).Field("tenjinKeyIos", &AnalyticsManager::tenjinKeyIos);
}

void AnalyticsManager::Initialize(bool consent) {
    isInitialized = true;
    // Set before TenjinConnect, which reads it to choose between OptIn and OptOut.
    lastConsent = consent;
    GameAnalytics().Initialize();
    GameAnalytics().SetEnabledEventSubmission(consent);
    TenjinConnect();
}

void AnalyticsManager::OnConsentsUpdate(bool consent) {
    LogInfo("Consent changed " + ToText(consent));
    // The exchange stores the new consent and returns the old one, so GameAnalytics hears only of
    // a real change.
    if (std::exchange(lastConsent, consent) != consent)
        GameAnalytics().SetEnabledEventSubmission(consent);
}

void AnalyticsManager::OnPauseChanged(bool paused) {
    if (!paused && isInitialized)
        TenjinConnect();
}

void AnalyticsManager::TenjinConnect() const {
    const bool onIos = platform::Device::Current().operatingSystem.starts_with("iOS");
    Tenjin().Init(onIos ? tenjinKeyIos : tenjinKey);
    // Consent, store type and the excluded parameter are set before Connect, so that the
    // connection is made with them.
    lastConsent ? Tenjin().OptIn() : Tenjin().OptOut();
    Tenjin().SetAppStoreType(onIos ? "other" : "googleplay");
    Tenjin().OptOutParam("imei");
    Tenjin().Connect();
}

void AnalyticsManager::ReportDayStart(int day) {
    ReportNumbered("DAY_", day);
}

void AnalyticsManager::ReportTutorial(int step) {
    ReportCustomEvent("TUTORIAL_" + ToText(step));
}

void AnalyticsManager::ReportCustomEvent(const std::string& name) {
    GameAnalytics().NewDesignEvent(name);
}

void AnalyticsManager::ReportCheckout(int number) {
    if (number <= MaxNumber) {
        const std::string name = "CHECKOUT_" + ToText(number);
        ReportCustomEvent(name);
        GameAnalytics().NewProgressionEvent(platform::IGameAnalytics::ProgressionStatus::Start, name);
    }
    ReportCustomEvent("CHECKOUT_");
}

void AnalyticsManager::ReportProductOrder(int number) {
    ReportNumbered("PRODUCT_ORDER_", number);
}

void AnalyticsManager::ReportFurnitureOrder(int number) {
    ReportNumbered("FURNITURE_ORDER_", number);
}

void AnalyticsManager::ReportRewardedStarted(RewardedType type) {
    ReportCustomEvent("REWARDED_" + base::NameOf(type));
}

void AnalyticsManager::ReportPurchase(const std::string& productId) {
    ReportCustomEvent("PURCHASE_" + productId);
}

void AnalyticsManager::ReportCV(int value, bool always) {
    if (!always && DataSaver::Instance()->GetConversionValue() > 1)
        return;
    UpdateConversionValue(value);
    DataSaver::Instance()->SetConversionValue(value, always);
}

void AnalyticsManager::UpdateConversionValue(int value) {
    if (!Instance() || !Instance()->isInitialized)
        return;
    LogInfo("Updating Conversion V: {} {}", value, GetCoarseLabel(value));
    Tenjin().UpdatePostbackConversionValue(value, GetCoarseLabel(value));
}

std::string AnalyticsManager::GetCoarseLabel(int value) {
    constexpr const char* Labels[] = {"low", "medium", "high"};
    return Labels[GetCoarsVelue(value)];
}

void AnalyticsManager::CompletedAndroidPurchase(platform::ITenjin::Purchase purchase) {
    // The purchase is this method's own copy, so clearing a field leaves the caller's untouched.
    purchase.transactionId.clear();
    Tenjin().Transaction(purchase);
}

void AnalyticsManager::CompletedIosPurchase(platform::ITenjin::Purchase purchase) {
    purchase.signature.clear();
    Tenjin().Transaction(purchase);
    UpdateCVOnPurchase(purchase.productId);
}

int AnalyticsManager::GetCVIncrease(std::string_view productId) {
    for (const auto& [id, proceeds] : Proceeds) {
        // The cast drops the fraction: 4.24 / 0.7 is about 6.06 and gives 6. A product outside the
        // table gives 0, which UpdateCVOnPurchase takes as nothing to report.
        if (id == productId)
            return static_cast<int>(proceeds / ProceedsPerPoint);
    }
    return 0;
}

void AnalyticsManager::UpdateCVOnPurchase(const std::string& productId) {
    const int increase = GetCVIncrease(productId);
    LogInfo("Found cv for product: {} {}", productId, increase);
    const int stored = DataSaver::Instance()->GetConversionValue();
    // A stored value of 0 or 1 earns the bonus: 0 + 6 + 8 = 14. From 40, an increase of 36 would
    // make 76, above the limit of 63, so nothing is sent and the stored value stays.
    const int value = stored + increase + (stored <= 1 ? FirstPurchaseBonus : 0);
    if (increase >= 1 && value <= MaxConversionValue)
        ReportCV(value, true);
}

} // namespace game
