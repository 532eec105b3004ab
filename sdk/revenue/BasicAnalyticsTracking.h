/*
 * Declares the tracker for plain ad events and attribution properties. It works from the moment it
 * is built, with the node's flags, and SetConfiguration may replace those at any later point.
 */
#pragma once

#include "sdk/revenue/Audiences.h"
#include "sdk/revenue/BusinessLogicConfigNode.h"
#include "sdk/revenue/EventHistory.h"
#include "sdk/revenue/RemoteSettings.h"

namespace Halvern::BusinessLogic {

/// Plain events about ads, and user properties from the install's attribution.
class BasicAnalyticsTracking : public base::Tracked {
public:
    explicit BasicAnalyticsTracking(const BusinessLogicConfigNode& node);

    static bool IsTablet();

    void SetConfiguration(const RemoteSettings& remote);
    void TrackAdDisplay(const std::string& adType, const std::string& placement);
    void TrackAdFill(const std::string& adType);
    void TrackAdFail(const std::string& adType, const std::string& placement);
    void TrackAdClick(bool isCrossPromotion);
    void ConversionDataReceived(const Attribution::ConversionValues& data);
    void ConversionDataFail(const std::string& error);

    // Public because the tester foldout displays it.
    EventHistory history{"BasicAnalyticsTracking"};

private:
    // Who is told of one kind of click. A flag has effect only if the matching service exists.
    struct ClickAudiences {
        bool facebook = false;
        bool mmp = false;
    };

    void LogEvent(const std::string& name, const Firebase::Parameters& parameters);
    void SetUserProperty(const std::string& name, const std::string& value);

    // Held by reference and read again in SetConfiguration, so the node must outlive the tracker.
    const BusinessLogicConfigNode& node;
    Audiences audiences;
    ClickAudiences mediationClicks, crossPromotionClicks;
};

} // namespace Halvern::BusinessLogic
