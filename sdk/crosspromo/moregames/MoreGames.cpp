/*
 * Ties the ad interface to the running MoreGamesController: showing and the download check are
 * forwarded to it, while the controller calls the Invoke methods to report back through the ad's
 * events. The ad itself holds little more than its id and the destroyed flag.
 */
#include "sdk/crosspromo/moregames/MoreGames.h"

#include "sdk/core/logging/Log.h"
#include "sdk/crosspromo/moregames/MoreGamesController.h"

namespace Halvern::CrossPromo {

const IAdInfo& MoreGames::DisplayedAdInfo() const {
    Log::Warning("More Games do not support DisplayedAdInfo.");
    return emptyInfo;
}

// The callback holds the ad through shared_from_this, so the ad must be owned by a shared_ptr.
// Only exceptions leaving ShowAsync arrive here; download failures are reported by the controller
// itself.
void MoreGames::Show() {
    const Task<> shown = ShowAsync();
    shown.WhenDone([self = shared_from_this(), shown] {
        if (const std::exception_ptr error = shown.Failure()) {
            Log::WarningFormat("MoreGames Exception during show: {0}", error);
            self->InvokeShowFailed();
        }
    });
}

// Nothing of the ad is touched after the wait, so the ad may go while its page is being fetched.
Task<> MoreGames::ShowAsync() {
    // This ends the task normally, so showing a destroyed ad raises no ShowFailed.
    if (isDestroyed) {
        Log::Warning("More Games ad is already destroyed, cannot reuse");
        co_return;
    }
    const Ref<MoreGamesController> controller = MoreGamesController::Current();
    if (!controller)
        throw base::InvalidOperationError("There is no running more-games controller.");
    const Task<> shown = controller->ShowMoreGames();
    co_await shown;
}

void MoreGames::AddTrackingParam(const std::string&, const std::string&) {
    Log::Warning("More Games do not support additional parameters.");
}

bool MoreGames::IsDownloaded() const {
    const Ref<MoreGamesController> controller = MoreGamesController::Current();
    return controller && controller->IsDownloaded();
}

void MoreGames::InvokeShown() {
    Log::InfoFormat("MoreGames invoking shown {0}", uid);
    Shown();
}

void MoreGames::InvokeHidden() {
    Log::InfoFormat("MoreGames invoking hidden {0}", uid);
    Hidden();
}

void MoreGames::InvokeShowFailed() {
    Log::InfoFormat("MoreGames invoking show failed {0}", uid);
    ShowFailed();
}

} // namespace Halvern::CrossPromo
