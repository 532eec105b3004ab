#pragma once

#include "sdk/core/config/ConfigNode.h"
#include "sdk/services/consent/IConsentView.h"
#include "sdk/services/consent/UsercentricsNativeProxyWrapper.h"

namespace Halvern::Privacy::Usercentrics {

enum class UsercentricsPopupLayout { Default, Sheet, BottomPopup, CenterPopup, Fullscreen };
enum class UsercentricsLoggerLevel { None, Error, Warning, Debug };

class UsercentricsConfigNode : public ConfigNode {
public:
    static constexpr char ConfigKey[] = "usercentrics";

    static void Describe(base::TypeBuilder<UsercentricsConfigNode>& type);
    std::string Key() const override { return ConfigKey; }

    std::string settingsId;
    std::string ruleSetId;
    std::string alternativeRuleSetId;
    UsercentricsPopupLayout popupLayout = UsercentricsPopupLayout::Default;
    bool shouldPauseGame = true;
    UsercentricsLoggerLevel loggerLevel = UsercentricsLoggerLevel::None;
    bool forcePopupDisplay = false;
};

/// Gets the player's decision about each outside service from the consent platform.
class UsercentricsConsentView : public base::Tracked, public IConsentView {
public:
    ConsentType SupportedConsentTypes() const override { return ConsentType::Legal; }
    /// The platform shows its first layer only when it holds no choice.
    Task<ConsentViewResult> Show() override;
    Task<ConsentViewResult> ShowLegalConsentManagement() override;
    void ReinitializeConsent();

private:
    using Layer = void (UsercentricsNativeProxyWrapper::*)(UsercentricsNativeProxyWrapper::ResultCallback);

    Task<ConsentViewResult> Ask(Layer layer, const char* whenBusy);
    /// Made on first use, of the first wrapper class registered.
    UsercentricsNativeProxyWrapper& NativeProxy();

    std::shared_ptr<UsercentricsNativeProxyWrapper> lazyNativeProxy;
    /// The result of the one show under way.
    std::optional<base::CompletionSource<ConsentViewResult>> taskCompletionSource;
};

} // namespace Halvern::Privacy::Usercentrics
