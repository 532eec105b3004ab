/*
 * Lists for each server record the JSON keys and the members they belong to. Larger records are
 * built from smaller ones, each with its own description, so a click target or analytics entry
 * reads alike wherever it is nested. The keys are plain strings: renaming a member leaves the
 * exchanged format alone, while changing a string breaks the agreement with the server. A new
 * member needs an entry here as well as its declaration.
 */
#include "sdk/crosspromo/waterfall/ApiRecords.h"

#include "base/types/TypeBuilder.h"
#include "sdk/core/json/Json.h"

namespace Halvern::CrossPromo {

void CrossPromoAppStoreClickTarget::Describe(base::TypeBuilder<CrossPromoAppStoreClickTarget>& type) {
    using T = CrossPromoAppStoreClickTarget;
    type.Field("url", &T::url)
        .Field("useDefaultPage", &T::useDefaultPage)
        .Field("appleId", &T::appleId)
        .Field("productPageId", &T::productPageId)
        .Field("ignoreWhitelist", &T::ignoreWhitelist);
}

void CrossPromoWebTarget::Describe(base::TypeBuilder<CrossPromoWebTarget>& type) {
    type.Field("url", &CrossPromoWebTarget::url).Field("ignoreWhitelist", &CrossPromoWebTarget::ignoreWhitelist);
}

// Google Play, Amazon and Samsung targets share this one record, so a change here affects all
// three. Only the key in the enclosing click target tells the stores apart.
void CrossPromoAndroidTarget::Describe(base::TypeBuilder<CrossPromoAndroidTarget>& type) {
    using T = CrossPromoAndroidTarget;
    type.Field("url", &T::url)
        .Field("useDefaultPage", &T::useDefaultPage)
        .Field("bundleId", &T::bundleId)
        .Field("utmSource", &T::utmSource)
        .Field("ignoreWhitelist", &T::ignoreWhitelist);
}

// Each store is held by pointer and starts as null. An answer that names only "web" leaves the
// other four null, so a reader must test a store before using it.
void CrossPromoClickTarget::Describe(base::TypeBuilder<CrossPromoClickTarget>& type) {
    using T = CrossPromoClickTarget;
    type.Field("appStore", &T::appStore)
        .Field("web", &T::web)
        .Field("googlePlay", &T::googlePlay)
        .Field("amazonStore", &T::amazonStore)
        .Field("samsungStore", &T::samsungStore);
}

void CrossPromoAnalyticsItem::Describe(base::TypeBuilder<CrossPromoAnalyticsItem>& type) {
    type.Field("uri", &CrossPromoAnalyticsItem::uri).Field("method", &CrossPromoAnalyticsItem::method);
}

// Both are lists, since one event may have several addresses to request; an empty list means there
// are none.
void CrossPromoAnalytics::Describe(base::TypeBuilder<CrossPromoAnalytics>& type) {
    type.Field("onClick", &CrossPromoAnalytics::onClick).Field("onImpression", &CrossPromoAnalytics::onImpression);
}

} // namespace Halvern::CrossPromo

namespace Halvern::CrossPromo::WaterfallSource {

void CrossPromoScreenResolution::Describe(base::TypeBuilder<CrossPromoScreenResolution>& type) {
    type.Field("width", &CrossPromoScreenResolution::width).Field("height", &CrossPromoScreenResolution::height);
}

// The body is shared by both queries, so a key changed here changes both. Texts can be null, but
// deviceMemory and the resolution are plain values and go out as 0 when they are not filled.
void CrossPromoWaterfallQuery::Describe(base::TypeBuilder<CrossPromoWaterfallQuery>& type) {
    using T = CrossPromoWaterfallQuery;
    type.Field("productId", &T::productId)
        .Field("queueName", &T::queueName)
        .Field("idfa", &T::idfa)
        .Field("idfv", &T::idfv)
        .Field("gaid", &T::gaid)
        .Field("userCountry", &T::userCountry)
        .Field("userRegion", &T::userRegion)
        .Field("resolution", &T::resolution)
        .Field("osType", &T::osType)
        .Field("osVersion", &T::osVersion)
        .Field("deviceMemory", &T::deviceMemory)
        .Field("userAgent", &T::userAgent)
        .Field("supportedClickTargets", &T::supportedClickTargets)
        .Field("adUnits", &T::adUnits)
        .Field("deviceModel", &T::deviceModel);
}

// The size is held as text and must be parsed before it can be compared as a number. Both flags
// start as false.
void QueueAsset::Describe(base::TypeBuilder<QueueAsset>& type) {
    type.Field("url", &QueueAsset::url)
        .Field("adUnitFormat", &QueueAsset::adUnitFormat)
        .Field("assetId", &QueueAsset::assetId)
        .Field("originalName", &QueueAsset::originalName)
        .Field("size", &QueueAsset::size)
        .Field("isSplitScreen", &QueueAsset::isSplitScreen)
        .Field("isMoreGames", &QueueAsset::isMoreGames);
}

// Two keys differ by one letter: "clickTargets" is the nested record of stores, "clickTarget" a
// plain text. The stores record is held by value and so exists even if every store in it is null,
// whereas analytics may itself be null.
void QueueItem::Describe(base::TypeBuilder<QueueItem>& type) {
    type.Field("productName", &QueueItem::productName)
        .Field("productId", &QueueItem::productId)
        .Field("assets", &QueueItem::assets)
        .Field("clickTargets", &QueueItem::clickTargets)
        .Field("analytics", &QueueItem::analytics)
        .Field("creativeId", &QueueItem::creativeId)
        .Field("creativeName", &QueueItem::creativeName)
        .Field("clickTarget", &QueueItem::clickTarget);
}

// The items and the selector data are held by pointer, so either can be null and needs a test
// before use.
void CrossPromoQueue::Describe(base::TypeBuilder<CrossPromoQueue>& type) {
    type.Field("adUnit", &CrossPromoQueue::adUnit)
        .Field("queue", &CrossPromoQueue::queue)
        .Field("selectorData", &CrossPromoQueue::selectorData);
}

void CrossPromoWaterfallResponse::Describe(base::TypeBuilder<CrossPromoWaterfallResponse>& type) {
    using T = CrossPromoWaterfallResponse;
    type.Field("productId", &T::productId)
        .Field("productName", &T::productName)
        .Field("waterfallId", &T::waterfallId)
        .Field("queueName", &T::queueName)
        .Field("queues", &T::queues);
}

// A request that sets neither field carries apiVersion "2.1" and fidelityType 0, the members'
// initial values.
void SignRequest::Describe(base::TypeBuilder<SignRequest>& type) {
    type.Field("promotedAppId", &SignRequest::promotedAppId)
        .Field("sourceAppId", &SignRequest::sourceAppId)
        .Field("adUnit", &SignRequest::adUnit)
        .Field("apiVersion", &SignRequest::apiVersion)
        .Field("fidelityType", &SignRequest::fidelityType);
}

std::string SignRequest::ToString() const {
    return Json::SerializeToString(*this);
}

void PayloadBase::Describe(base::TypeBuilder<PayloadBase>& type) {
    type.Field("idfa", &PayloadBase::idfa).Field("idfv", &PayloadBase::idfv).Field("appId", &PayloadBase::appId);
}

// This record does not derive from PayloadBase, so idfa, idfv and appId are not among its keys.
void EventPayload::Describe(base::TypeBuilder<EventPayload>& type) {
    using T = EventPayload;
    type.Field("eventType", &T::eventType)
        .Field("adUnitType", &T::adUnitType)
        .Field("promotedAppName", &T::promotedAppName)
        .Field("promotedAppId", &T::promotedAppId)
        .Field("promotedAppType", &T::promotedAppType)
        .Field("clickTrackingUrl", &T::clickTrackingUrl)
        .Field("assetUrl", &T::assetUrl);
}

// The keys and the IAdSignature accessors differ in one name: "sourceAppId" is what PromotingAppId
// returns. campaignId is an unsigned 16-bit number, so it holds at most 65535. The last field has
// no accessor in the interface.
void SignResponse::Describe(base::TypeBuilder<SignResponse>& type) {
    type.Field("promotedAppId", &SignResponse::promotedAppId)
        .Field("sourceAppId", &SignResponse::sourceAppId)
        .Field("nonce", &SignResponse::nonce)
        .Field("signature", &SignResponse::signature)
        .Field("campaignId", &SignResponse::campaignId)
        .Field("timestamp", &SignResponse::timestamp)
        .Field("adNetworkSourceIdentifier", &SignResponse::adNetworkSourceIdentifier);
}

// As with SignRequest, the text is the record's JSON, signature and nonce included.
std::string SignResponse::ToString() const {
    return Json::SerializeToString(*this);
}

} // namespace Halvern::CrossPromo::WaterfallSource
