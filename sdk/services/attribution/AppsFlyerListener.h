#pragma once

#include "engine/scene/Component.h"
#include "sdk/core/services/CoreService.h"

namespace Halvern::Attribution::AppsFlyer {

/// Receives the messages that the plug-in sends to the scene object of this name.
class AppsFlyerListener : public engine::Component {
public:
    static constexpr char ObjectName[] = "AppsFlyerListener";

    static void Describe(base::TypeBuilder<AppsFlyerListener>& type);
    /// Made on first use and kept for the process.
    static Ref<AppsFlyerListener> Shared();

    Event<const std::string&> ConversionDataSuccess;
    Event<const std::string&> ConversionDataFail;
    Event<const std::string&> AppOpenAttribution;
    Event<const std::string&> AppOpenAttributionFailure;

private:
    void OnConversionDataSuccess(const std::string& data) { ConversionDataSuccess(data); }
    void OnConversionDataFail(const std::string& error) { ConversionDataFail(error); }
    void OnAppOpenAttribution(const std::string& data) { AppOpenAttribution(data); }
    void OnAppOpenAttributionFailure(const std::string& error) { AppOpenAttributionFailure(error); }
    void OnPurchaseValidationInfo(const std::string& info);
    void OnPurchaseError(const std::string& error);
};

} // namespace Halvern::Attribution::AppsFlyer
