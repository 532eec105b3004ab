/*
 * Picks the next ready app of a placement's queue that no live icon shows, wraps it in a new icon
 * and moves the queue on. The map of weak pointers decides what counts as on screen: an entry
 * counts while its icon is still held and has not been reported through OnAdUnloaded. Each icon
 * gets a reference back to the controller to make that report.
 */
#include "sdk/crosspromo/icons/InteractiveIconsController.h"

#include "base/Guid.h"
#include "sdk/core/Core.h"
#include "sdk/core/logging/Log.h"
#include "sdk/crosspromo/icons/InteractiveIcon.h"

namespace Halvern::CrossPromo {

void InteractiveIconsController::Initialize() {
    if (const auto frameHost = Core::FrameHost())
        frameHost->ApplicationFocus += Callback<bool>(this, [](bool) {});
}

bool InteractiveIconsController::IsOnScreen(const std::string& promotedAppId) const {
    for (const auto& [id, held] : icons) {
        // An icon released without Destroy leaves its entry behind, but the lock then yields null
        // and its app counts as free.
        const auto icon = held.lock();
        if (icon && icon->DisplayedAdInfo().PromotedAppId() == promotedAppId)
            return true;
    }
    return false;
}

// Apps already on screen are passed over, at most once round the queue, so that a queue whose other apps are not
// ready yet cannot keep this search going.
std::shared_ptr<IAd> InteractiveIconsController::GetAdForPlacement(const std::string& placement) {
    if (!IsAvailable())
        return nullptr;
    AdQueue* queue = FindQueue(placement);
    if (!queue)
        return nullptr;
    AdDataPtr candidate = queue->GetNextReadyQueueElement(false, true);
    if (!candidate)
        return nullptr;
    const std::string first = candidate->internalIdentifier;
    for (int tried = 1; IsOnScreen(candidate->internalIdentifier); ++tried) {
        // With a queue of three apps, all on screen, tried reaches 3 after two advances and the
        // search ends with none.
        if (tried >= queue->Size())
            return nullptr;
        AdvanceQueue(placement);
        candidate = queue->GetNextReadyQueueElement(false, true);
        if (!candidate || candidate->internalIdentifier == first)
            return nullptr;
    }
    const std::string uri = candidate->localContentAssetUrl().value_or("");
    auto icon = std::make_shared<InteractiveIcons::InteractiveIcon>(
        base::NewGuid(), uri, DisplayedAdInfo::FromAdData(candidate, placement), Ref<InteractiveIconsController>(this));
    icons[icon->Id()] = icon;
    Log::InfoFormat("[CP] Add icon id to icons. Id: {0} Uri: {1}.", icon->Id(), uri);
    // Advancing here, not when the picture appears, keeps the next request from waiting on this
    // icon's loading.
    AdvanceQueue(placement);
    Log::InfoFormat("[CP] Created interactive icon ad with content at index {0} out of {1}.",
                    candidate->ContentIndex + 1, candidate->contents.size());
    return icon;
}

void InteractiveIconsController::OnAdUnloaded(const std::string& adId) {
    Log::InfoFormat("[CP] Icon with id {0} has been unloaded.", adId);
    icons.Remove(adId);
}

} // namespace Halvern::CrossPromo
