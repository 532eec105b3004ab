/*
 * Turns the next ready element of a placement's queue into a new embedded square. The result is
 * null when the unit is unavailable, the placement has no queue or nothing is ready.
 */
#include "sdk/crosspromo/embedded/EmbeddedSquareController.h"

#include "sdk/core/logging/Log.h"
#include "sdk/crosspromo/embedded/EmbeddedSquare.h"

namespace Halvern::CrossPromo {

std::shared_ptr<IAd> EmbeddedSquareController::GetAdForPlacement(const std::string& placement) {
    if (!IsAvailable())
        return nullptr;
    AdQueue* queue = FindQueue(placement);
    if (!queue)
        return nullptr;
    const AdDataPtr ad = queue->GetNextReadyQueueElement(false, true);
    if (!ad)
        return nullptr;
    // ContentIndex starts at zero, so index 0 of 3 contents is logged as 1 out of 3.
    Log::InfoFormat("[CP] Created embedded square ad with content at index {0} out of {1}.", ad->ContentIndex + 1,
                    ad->contents.size());
    return std::make_shared<EmbeddedSquare>(
        ad->localContentAssetUrl().value_or(""), true,
        std::make_shared<Halvern::CrossPromo::DisplayedAdInfo>(DisplayedAdInfo::FromAdData(ad, placement)));
}

} // namespace Halvern::CrossPromo
