/*
 * Declares the Android source of the advertising identifier and the consent view that reports its
 * status. The service keeps one fetch at a time and the last status; the view holds no state and
 * reaches the service through its interface.
 */
#pragma once

#include "sdk/services/MainThreadListener.h"
#include "sdk/services/advertisingid/IAdvertisingIdService.h"
#include "sdk/services/consent/IConsentView.h"

namespace Halvern::AdvertisingId {

class AndroidAdvertisingIdService : public CoreService, public IAdvertisingIdService {
public:
    static constexpr char NativeClassName[] = "com.halvern.gaid.GoogleAdvertisingId";

    Task<AdvertisingIdInfo> GetAdvertisingIdInfoAsync() override;
    Privacy::ConsentStatus GetCachedConsentStatus() const override { return cachedStatus; }

private:
    void OnInitialize() override {}
    void OnDeinitialize() override {}
    void FetchAdvertisingIdInfo();
    void AdvertisingIdInfoReceived(const JavaArguments& answer);

    // Set while a fetch is under way, and empty otherwise; its presence is what makes a second
    // caller join.
    std::optional<base::CompletionSource<AdvertisingIdInfo>> pending;
    // Changes with an answer or a failed call, not when a fetch begins.
    Privacy::ConsentStatus cachedStatus = Privacy::ConsentStatus::Unknown;
};

/// Answers with the device's own setting, and shows nothing.
class AdvertisingIdentifierConsentView : public Privacy::IConsentView {
public:
    Privacy::ConsentType SupportedConsentTypes() const override { return Privacy::ConsentType::AdvertisingIdentifier; }
    Task<Privacy::ConsentViewResult> Show() override;
    Task<Privacy::ConsentViewResult> ShowLegalConsentManagement() override;
};

} // namespace Halvern::AdvertisingId
