/*
 * Connects the game to purchases, cross-promotion, privacy consent and analytics. Consent flows
 * one way: a change reported by the consent service, or a closed settings page, leads to
 * UpdateAnalytics, which reads the current answer and hands it to the analytics manager. The last
 * definite answer is kept in the preferences to bridge the time in which the service has none.
 */
#include "game/core/flow/GameManager.h"

#include "engine/storage/Preferences.h"
#include "game/ui/analytics/AnalyticsManager.h"
#include "game/ui/purchases/IAPsManager.h"
#include "platform/Device.h"
#include "sdk/core/Core.h"
#include "sdk/crosspromo/ICrossPromoService.h"
#include "sdk/services/consent/IConsentService.h"

namespace game {
namespace {

using Halvern::Core;
using namespace Halvern::Privacy;

/// How the consent platform knows the game's analytics.
constexpr char AnalyticsServiceId[] = "18sYhhpoX23N-Z";
// Holds 1 for granted and 0 for denied, and is absent until a first definite answer arrives.
constexpr char LastAnswerKey[] = "AnalyticsConsent";

// The platform answers some time after the start, and a refusal must hold until then too.
bool HasAnalyticsConsent() {
    const auto consent = Core::GetService<IConsentService>();
    const ConsentStatus status = consent ? consent->GetConsentStatus(AnalyticsServiceId) : ConsentStatus::Unknown;
    // Only definite answers are stored, so an unknown status cannot overwrite an earlier one.
    // After a refusal stored as 0, a start with an unknown status still returns false; with
    // nothing stored, the default 1 returns true.
    if (status == ConsentStatus::Granted || status == ConsentStatus::Denied)
        engine::Preferences::SetInt(LastAnswerKey, status == ConsentStatus::Granted);
    return engine::Preferences::GetInt(LastAnswerKey, 1) != 0;
}

} // namespace

void GameManager::RestoreIAPs() {
    IAPsManager::Instance()->RestorePurchases();
}

void GameManager::ShowMoreGames() {
    const auto promotion = Core::GetService<Halvern::CrossPromo::ICrossPromoService>();
    if (!promotion)
        LogWarning("More games cannot be shown: there is no cross-promotion service.");
    else if (const auto page = promotion->GetAd(Halvern::CrossPromo::AdUnit::MoreGames))
        page->Show();
}

Task<> GameManager::OpenConsentManagement() {
    if (const auto consent = Core::GetService<IConsentService>()) {
        co_await consent->OpenConsentManagementAsync();
        // Runs only after the page has finished, so that the choice made there is the one read.
        UpdateAnalytics();
    } else {
        LogWarning("The privacy settings cannot be shown: there is no consent service.");
    }
}

void GameManager::FollowConsent() {
    if (const auto consent = Core::GetService<IConsentService>()) {
        consent->ConsentChanged += {this, [this](ConsentType type) {
                                        if (type == ConsentType::Legal)
                                            UpdateAnalytics();
                                    }};
    }
}

void GameManager::UpdateAnalytics() {
    if (platform::Device::Current().runKind == platform::RunKind::Editor)
        return;
    const Ref<AnalyticsManager> analytics = AnalyticsManager::Instance();
    // The first call starts analytics with the consent known by then; later calls only pass on the
    // new state.
    if (analytics->IsInitialized())
        analytics->OnConsentsUpdate(HasAnalyticsConsent());
    else
        analytics->Initialize(HasAnalyticsConsent());
}

} // namespace game
