/*
 * Shows one icon at a time on an image and swaps in a new one after each tap. Displays that load
 * at start queue up in shared state, and a single pass serves them by priority once an icon is
 * available. OwnLoad and NextIcon both end in ShowWhenReady, which reveals the icon only if it is
 * still the current one. SetVisible applies every change of visibility and raises the events by
 * which a container shows or hides itself along with its displays.
 */
#include "sdk/crosspromo/icons/ui/InteractiveIconsUiSingleDisplay.h"

#include "base/ProcessState.h"
#include "base/types/TypeBuilder.h"
#include "engine/scene/SceneObject.h"
#include "sdk/core/Core.h"
#include "sdk/crosspromo/CrossPromoService.h"

namespace Halvern::CrossPromo::InteractiveIconsUI {
namespace {

using InteractiveIcons::InteractiveIcon;

struct StartUp {
    /// Waiting displays by priority, in the order they came; the pass sorts them stably.
    std::vector<std::pair<int, Ref<InteractiveIconsUiSingleDisplay>>> initQueue;
    // True from the start of a pass until it takes the queue; meanwhile further displays just
    // join.
    bool alreadyStartedInit = false;
};
base::ProcessState<StartUp> startUp;

Ref<CrossPromoService> Service() {
    return Core::GetService<CrossPromoService>();
}

bool IconAvailable() {
    const Ref<CrossPromoService> service = Service();
    return service && service->IsAdAvailable(AdUnit::InteractiveIcon);
}

} // namespace

void InteractiveIconsUiSingleDisplay::Describe(base::TypeBuilder<InteractiveIconsUiSingleDisplay>& type) {
    type.Field("loadAdAtStart", &InteractiveIconsUiSingleDisplay::loadAdAtStart)
        .Field("priority", &InteractiveIconsUiSingleDisplay::priority)
        .Field("image", &InteractiveIconsUiSingleDisplay::image)
        .Field("canvasGroup", &InteractiveIconsUiSingleDisplay::canvasGroup);
}

void InteractiveIconsUiSingleDisplay::OnCreated() {
    // A display made after a pass has begun starts a pass of its own.
    startUp->alreadyStartedInit = false;
    if (!image)
        image = Object().Get<engine::Image>();
    if (!canvasGroup)
        canvasGroup = Object().Get<engine::Widget>();
    if (image)
        image->PointerUp += {this, &InteractiveIconsUiSingleDisplay::OnTapped};
}

void InteractiveIconsUiSingleDisplay::OnStarted() {
    // Starts hidden, and the Hidden event also lets a listening container hide itself while
    // nothing has loaded.
    SetVisible(false);
    if (!loadAdAtStart)
        return;
    startUp->initQueue.emplace_back(priority, this);
    if (!startUp->alreadyStartedInit)
        StartupPass(this);
}

// Displays started later in the same frame join this pass, so it looks only from the next frame on.
Routine InteractiveIconsUiSingleDisplay::StartupPass(Ref<InteractiveIconsUiSingleDisplay>) {
    startUp->alreadyStartedInit = true;
    co_await base::NextFrame();
    co_await base::Until(IconAvailable);
    // Takes the whole queue at once. If two passes overlap, the first to get here serves everybody
    // and the other finds the queue empty.
    auto queue = std::exchange(startUp->initQueue, {});
    // Lower numbers go first and ties keep their order of arrival: A with 2, B with 1 and C with 2
    // load as B, A, C.
    std::ranges::stable_sort(queue, std::less(), [](const auto& entry) { return entry.first; });
    startUp->alreadyStartedInit = false;
    for (const auto& [order, display] : queue) {
        // A display may have been destroyed while the pass was waiting.
        if (display)
            display->OwnLoad();
    }
}

Routine InteractiveIconsUiSingleDisplay::OwnLoad() {
    co_await base::Until([] { return bool(Service()); });
    ad = Service()->GetAd<InteractiveIcon>();
    if (!ad)
        co_return;
    co_await ShowWhenReady(ad);
}

Routine InteractiveIconsUiSingleDisplay::ShowWhenReady(std::shared_ptr<InteractiveIcon> icon) {
    // A picture that failed to load leaves the display hidden rather than waiting for ever.
    const auto failed = std::make_shared<bool>(false);
    icon->ShowFailed += [failed] { *failed = true; };
    icon->Show();
    // Named, not a temporary of the await: the compiler mishandles temporaries that own something there.
    const base::Wait loaded = base::Until([icon, failed] { return icon->IsReady() || *failed; });
    co_await loaded;
    // Another icon may have become current during the wait; showing this one would reveal the
    // display for an icon already replaced.
    if (*failed || icon != ad)
        co_return;
    PutPicture();
    SetVisible(true);
}

void InteractiveIconsUiSingleDisplay::OnUpdate() {
    // An animated icon changes its texture over time, so the image has to follow it.
    if (ad && ad->IsReady())
        PutPicture();
}

void InteractiveIconsUiSingleDisplay::PutPicture() {
    if (image && ad)
        picture.Show(*image, ad->Tex());
}

void InteractiveIconsUiSingleDisplay::OnTapped(const engine::PointerEvent&) {
    // The tap comes from the image, which without a canvas group is not made uninteractable when
    // the display hides.
    if (!isVisible)
        return;
    if (ad)
        ad->Click();
    NextIcon();
}

void InteractiveIconsUiSingleDisplay::NextAd() {
    NextIcon();
}

// The new icon is asked for while the old one still counts as on screen, so that it promotes another app.
Routine InteractiveIconsUiSingleDisplay::NextIcon() {
    const Ref<CrossPromoService> service = Service();
    const auto next = service ? service->GetAd<InteractiveIcon>() : nullptr;
    if (ad)
        ad->Destroy();
    ad = next;
    picture.Forget();
    // Stays hidden until the new picture is ready, or for good if no icon came.
    SetVisible(false);
    if (!next)
        co_return;
    co_await ShowWhenReady(next);
}

void InteractiveIconsUiSingleDisplay::Show() {
    // Cleared first, because SetVisible refuses to show anything while the flag is set.
    forceHide = false;
    // An icon counts as visible once its still picture has loaded. One that is still loading or
    // has failed is replaced by a new one.
    if (ad && ad->IsVisible()) {
        PutPicture();
        SetVisible(true);
    } else {
        NextIcon();
    }
}

void InteractiveIconsUiSingleDisplay::Hide() {
    // The flag also keeps a picture that finishes loading later from appearing. The icon itself is
    // kept, so Show can bring it back without a new request.
    forceHide = true;
    SetVisible(false);
}

void InteractiveIconsUiSingleDisplay::SetVisible(bool visible) {
    // Settled before the events go out, so that handlers asking the display see the new state. The
    // events are raised on every call, even when nothing changed.
    isVisible = visible && !forceHide;
    if (canvasGroup) {
        canvasGroup->SetOpacity(isVisible ? 1.0f : 0.0f);
        canvasGroup->SetInteractable(isVisible);
    }
    if (isVisible)
        Shown(*this);
    else
        Hidden(*this);
}

void InteractiveIconsUiSingleDisplay::Unload() {
    // Stopped first, so that no waiting routine goes on to show an icon after it was destroyed.
    StopRoutines();
    if (ad)
        ad->Destroy();
    ad = nullptr;
    picture.Forget();
}

void InteractiveIconsUiSingleDisplay::OnDestroyed() {
    Unload();
}

void IconContainer::Describe(base::TypeBuilder<IconContainer>& type) {
    type.Field("canvasGroup", &IconContainer::canvasGroup);
}

void IconContainer::OnCreated() {
    if (!canvasGroup)
        canvasGroup = Object().Get<engine::Widget>();
    // Collected once, so displays added under the object later are not followed.
    icons = Object().GetAllInChildren<InteractiveIconsUiSingleDisplay>(true);
}

void IconContainer::OnEnabled() {
    for (const auto& icon : icons) {
        if (icon) {
            icon->Shown += {this, &IconContainer::OnIconShown};
            icon->Hidden += {this, &IconContainer::OnIconHidden};
        }
    }
}

// Mirrors OnEnabled; without it, every disable and enable would add a second subscription.
void IconContainer::OnDisabled() {
    for (const auto& icon : icons) {
        if (icon) {
            icon->Shown -= {this, &IconContainer::OnIconShown};
            icon->Hidden -= {this, &IconContainer::OnIconHidden};
        }
    }
}

void IconContainer::OnIconShown(InteractiveIconsUiSingleDisplay&) {
    if (canvasGroup) {
        canvasGroup->SetOpacity(1);
        canvasGroup->SetInteractable(true);
    }
}

// The container hides only with its last visible display: with three showing, the first two to
// hide change nothing and the third sets the opacity to 0.
void IconContainer::OnIconHidden(InteractiveIconsUiSingleDisplay&) {
    for (const auto& icon : icons) {
        if (icon && icon->IsVisible())
            return;
    }
    if (canvasGroup) {
        canvasGroup->SetOpacity(0);
        canvasGroup->SetInteractable(false);
    }
}

} // namespace Halvern::CrossPromo::InteractiveIconsUI
