/*
 * Keeps one configuration row for each kind of ad and answers which settings and which selector a
 * kind uses. Rows are matched by the short name of the result interface. After loading,
 * InitializeTypes compares the rows with the registered result types, adding defaults and renaming
 * old selectors. The two lookups differ when a row is missing: the settings fall back to defaults,
 * while the selector lookup throws.
 */
#include "sdk/ads/AdvertisementsConfigNode.h"

#include "sdk/ads/AdvertisementsService.h"
#include "sdk/core/Core.h"
#include "sdk/core/types/ReflectionUtility.h"

namespace Halvern::Advertisements::inline Configuration {
namespace {

/// The selectors once stood beside the service.
void UpdateSelectorName(std::string& name) {
    // Only a full match is rewritten, so a name that already has "Selectors." in it passes
    // unchanged. "Halvern.Advertisements.FirstReadySelector`1" becomes
    // "Halvern.Advertisements.Selectors.FirstReadySelector`1".
    for (const char* moved : {"FirstReadySelector`1", "CrossPromoFirst`1", "CrossPromoLast`1"}) {
        if (name == fmt::format("Halvern.Advertisements.{}", moved))
            name = fmt::format("Halvern.Advertisements.Selectors.{}", moved);
    }
}

AdvertisementsAdUnitConfiguration DefaultRow(const Type& result) {
    const std::string key(result.ShortName());
    const auto* name = result.attributes.Find<AdUnitNameAttribute>();
    // These kinds start with the first-ready selector. The others get DefaultSelector, provided
    // that a type of that name is registered. IMoreGamesAdResult thus yields the row
    // "CrossPromoMoreGames", "IMoreGamesAdResult" and FirstReadySelector`1, with the three
    // automatic flags left at true.
    const bool onlyCrossPromo = key == "IMoreGamesAdResult" || key == "IEmbeddedSquareAdResult";
    const bool balanced = !onlyCrossPromo && ReflectionUtility::GetType(DefaultSelector);
    return {name ? name->adUnitName : key, key, balanced ? DefaultSelector : DefaultFallbackSelector};
}

} // namespace

void AdvertisementsAdUnitConfiguration::Describe(base::TypeBuilder<AdvertisementsAdUnitConfiguration>& type) {
    using Row = AdvertisementsAdUnitConfiguration;
    type.Field("adUnitName", &Row::adUnitName)
        .Field("adUnitResultType", &Row::adUnitResultType)
        .Field("selectorType", &Row::selectorType)
        .Field("autoPrepare", &Row::autoPrepare)
        .Field("autoPrepareOnFinished", &Row::autoPrepareOnFinished)
        .Field("autoRetryOnPrepareFailed", &Row::autoRetryOnPrepareFailed);
}

void AdvertisementsConfigNode::Describe(base::TypeBuilder<AdvertisementsConfigNode>& type) {
    using Node = AdvertisementsConfigNode;
    type.Base<ConfigNode>()
        .Field("adUnitConfigs", &Node::adUnitConfigs)
        .Field("bannerRefreshTimeMs", &Node::bannerRefreshTimeMs)
        .Field("timeoutPrepareAfterMs", &Node::timeoutPrepareAfterMs)
        .Field("useDummyProvidersOnDevice", &Node::useDummyProvidersOnDevice)
        .Field("destroyBannersOnFocusLost", &Node::destroyBannersOnFocusLost)
        .Field("debugProviderStateChanges", &Node::debugProviderStateChanges);
}

std::shared_ptr<AdvertisementsConfigNode> AdvertisementsConfigNode::Read() {
    return Core::Config()->GetConfigNode<AdvertisementsConfigNode>(ConfigKey);
}

void AdvertisementsConfigNode::InitializeTypes() {
    // The flag is set before the work and never cleared, so a result type registered after the
    // first run gets no row from here.
    if (std::exchange(initializeTypesRun, true))
        return;
    for (const Type* result : AdvertisementsService::GetAdResultTypes()) {
        if (AdvertisementsAdUnitConfiguration* row = FindRow(*result))
            UpdateSelectorName(row->selectorType);
        else
            adUnitConfigs.push_back(DefaultRow(*result));
    }
}

// The pointer leads into adUnitConfigs and is invalid once a row is added, so use it at once and
// do not keep it.
AdvertisementsAdUnitConfiguration* AdvertisementsConfigNode::FindRow(const Type& result) {
    const auto row =
        std::ranges::find(adUnitConfigs, result.ShortName(), &AdvertisementsAdUnitConfiguration::adUnitResultType);
    return row != adUnitConfigs.end() ? &*row : nullptr;
}

// Returns a copy, so later changes to the row do not reach the caller. The default has empty
// names, DefaultSelector and all automatic flags on.
AdvertisementsAdUnitConfiguration AdvertisementsConfigNode::GetConfigForAdUnit(const Type& result) {
    if (const AdvertisementsAdUnitConfiguration* row = FindRow(result))
        return *row;
    Log::InfoFormat("[AdvertisementsConfigNode] No config found for {0}, default will be used.", result.ShortName());
    return {};
}

const Type* AdvertisementsConfigNode::GetSelectorTypeForAdUnit(const Type& result) {
    const AdvertisementsAdUnitConfiguration* row = FindRow(result);
    if (!row)
        throw base::Error(fmt::format("No config found for type {} in {}", result.name, Key()));
    if (row->selectorType.empty())
        throw base::Error(fmt::format("No selector type set for type {} in {}", result.name, Key()));
    if (const Type* selector = ReflectionUtility::GetType(row->selectorType))
        return selector;
    // An unknown name, such as that of a removed selector, is logged and replaced instead of
    // thrown. The result is null if the fallback is not registered either, so callers have to
    // check it.
    Log::ErrorFormat(
        "[Advertisements:GetSelectorTypeForAdUnit] Could not find selector type {0}, returning default {1}",
        row->selectorType, DefaultFallbackSelector);
    return ReflectionUtility::GetType(DefaultFallbackSelector);
}

} // namespace Halvern::Advertisements::inline Configuration
