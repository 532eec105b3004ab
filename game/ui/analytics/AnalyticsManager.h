#pragma once

#include "game/core/Singleton.h"
#include "platform/ITenjin.h"

namespace game {

/// Reports to the analytics service and to the attribution service.
class AnalyticsManager : public Singleton<AnalyticsManager> {
public:
    static void Describe(TypeBuilder<AnalyticsManager>& type);

    bool IsInitialized() const { return isInitialized; }
    void Initialize(bool consent);
    /// Attribution takes the new consent only when it next connects.
    void OnConsentsUpdate(bool consent);

    static void ReportDayStart(int day);
    static void ReportTutorial(int step);
    static void ReportCustomEvent(const std::string& name);
    static void ReportCheckout(int number);
    static void ReportProductOrder(int number);
    static void ReportFurnitureOrder(int number);
    static void ReportRewardedStarted(RewardedType type);
    static void ReportPurchase(const std::string& productId);

    /// Sends and saves the conversion value; unless `always`, only while the saved one is 1 or less.
    static void ReportCV(int value, bool always);
    static void CompletedAndroidPurchase(platform::ITenjin::Purchase purchase);
    static void CompletedIosPurchase(platform::ITenjin::Purchase purchase);
    static void UpdateCVOnPurchase(const std::string& productId);
    static int GetCVIncrease(std::string_view productId);
    /// 0 low, 1 medium, 2 high.
    static int GetCoarsVelue(int value) { return value >= 30 ? 2 : value > 15 ? 1 : 0; }
    static std::string GetCoarseLabel(int value);

private:
    void OnPauseChanged(bool paused) override;
    void TenjinConnect() const;
    static void UpdateConversionValue(int value);

    std::string tenjinKey;
    std::string tenjinKeyIos;

    bool isInitialized = false;
    bool lastConsent = true;
};

} // namespace game
