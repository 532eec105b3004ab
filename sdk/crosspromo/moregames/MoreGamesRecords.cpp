/*
 * Names the JSON keys under which the server's answer and the page's events are read into their
 * records.
 */
#include "sdk/crosspromo/moregames/MoreGamesRecords.h"

#include "base/types/TypeBuilder.h"

namespace Halvern::CrossPromo {

void MoreGamesResponse::Describe(base::TypeBuilder<MoreGamesResponse>& type) {
    type.Field("htmlUrl", &MoreGamesResponse::htmlUrl)
        .Field("clickTargets", &MoreGamesResponse::clickTargets)
        .Field("analytics", &MoreGamesResponse::analytics);
}

void MoreGamesClickCallbackData::Describe(base::TypeBuilder<MoreGamesClickCallbackData>& type) {
    type.Field("type", &MoreGamesClickCallbackData::type).Field("platformId", &MoreGamesClickCallbackData::platformId);
}

// The controller uses only platformIds; an id without a record is logged and skipped there, and an
// empty list has no effect beyond a log line.
void MoreGamesImpressionCallbackData::Describe(base::TypeBuilder<MoreGamesImpressionCallbackData>& type) {
    type.Field("type", &MoreGamesImpressionCallbackData::type)
        .Field("platformIds", &MoreGamesImpressionCallbackData::platformIds);
}

} // namespace Halvern::CrossPromo
