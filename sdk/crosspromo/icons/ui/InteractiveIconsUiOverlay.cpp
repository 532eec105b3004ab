/*
 * Binds a group of icons to the slots of a layout document and keeps the two lists parallel: entry
 * n of the ads, failure flags, tap callbacks and shown pictures belongs to slot n. Enabling
 * collects the slots, a fill requests and starts the icons, and ShowWhenReady reveals them once
 * each has loaded or failed. From then on every update copies the icons' current textures to the
 * slots. Icons outlive a disable, so enabling again only reconnects them to the new slots. The
 * safe-area element works on its own, turning the device's safe rectangle into margins.
 */
#include "sdk/crosspromo/icons/ui/InteractiveIconsUiOverlay.h"

#include "base/ProcessState.h"
#include "base/types/TypeBuilder.h"
#include "engine/render/Texture.h"
#include "engine/scene/Application.h"
#include "engine/scene/Resources.h"
#include "engine/scene/SceneObject.h"
#include "platform/Device.h"
#include "sdk/core/Core.h"
#include "sdk/crosspromo/CrossPromoService.h"

namespace Halvern::CrossPromo::InteractiveIconsUI {
namespace {

using engine::elements::Element;
using InteractiveIcons::InteractiveIcon;

// Shared by all overlays of the process. The event belongs to no single overlay, so a listener can
// subscribe before one exists.
struct Overlays {
    Ref<InteractiveIconsUiOverlay> instance;
    Event<> init;
};
base::ProcessState<Overlays> overlays;

Ref<CrossPromoService> Service() {
    return Core::GetService<CrossPromoService>();
}

// Walks depth first and adds a parent before its children, so slot numbers follow document order.
// The starting element itself is not tested, and a match inside another match becomes a slot of
// its own.
void CollectWithClass(Element& element, const std::string& name, std::vector<Ref<Element>>& found) {
    for (const Ref<Element>& child : element.Children()) {
        if (child->HasClass(name))
            found.push_back(child);
        CollectWithClass(*child, name, found);
    }
}

void Reveal(Element& element, bool visible) {
    element.SetOpacity(visible ? 1.0f : 0.0f);
    element.SetEnabledSelf(visible);
}

} // namespace

void InteractiveIconsUiOverlay::Describe(base::TypeBuilder<InteractiveIconsUiOverlay>& type) {
    type.Field("iconCount", &InteractiveIconsUiOverlay::iconCount)
        .Field("showIconsOnStart", &InteractiveIconsUiOverlay::showIconsOnStart)
        .Field("overrideIconSizeInLayout", &InteractiveIconsUiOverlay::overrideIconSizeInLayout)
        .Field("iconSizeInMm", &InteractiveIconsUiOverlay::iconSizeInMm)
        .Field("documentLayout", &InteractiveIconsUiOverlay::documentLayout)
        .Field("referenceDpi", &InteractiveIconsUiOverlay::referenceDpi)
        .Field("sortingOrder", &InteractiveIconsUiOverlay::sortingOrder);
}

Ref<InteractiveIconsUiOverlay> InteractiveIconsUiOverlay::Instance() {
    return overlays->instance;
}

Event<>& InteractiveIconsUiOverlay::Init() {
    return overlays->init;
}

void InteractiveIconsUiOverlay::OnCreated() {
    overlays->instance = this;
    iconLayoutDocument = Object().Get<engine::elements::Document>();
    // A document already on the object wins; the layout, DPI and sorting fields are then not
    // applied.
    if (!iconLayoutDocument && !documentLayout.empty()) {
        iconLayoutDocument = Object().Add<engine::elements::Document>();
        iconLayoutDocument->SetSettings(
            {.name = Object().Name(), .sortingOrder = sortingOrder, .referenceDpi = referenceDpi});
        iconLayoutDocument->SetLayout(*engine::Resources::LoadJson(documentLayout));
        // A document builds its tree when it is enabled, which it may have been before it had a layout.
        if (iconLayoutDocument->IsEnabled()) {
            iconLayoutDocument->SetEnabled(false);
            iconLayoutDocument->SetEnabled(true);
        }
    }
    Service();
}

void InteractiveIconsUiOverlay::CollectSlots() {
    icons.clear();
    if (iconLayoutDocument && iconLayoutDocument->Root())
        CollectWithClass(*iconLayoutDocument->Root(), IconClassname, icons);
}

void InteractiveIconsUiOverlay::OnEnabled() {
    // A document made here comes after the overlay on the object, so when the object is shown again it would build its
    // tree only after the overlay has looked for the slots.
    if (iconLayoutDocument && iconLayoutDocument->IsEnabled() && !iconLayoutDocument->Root())
        iconLayoutDocument->SetEnabled(true);
    if (!iconLayoutDocument || !iconLayoutDocument->Root())
        return;
    const auto* settings = iconLayoutDocument->Settings();
    const float dpi = settings ? settings->referenceDpi : engine::elements::PanelSettings::BaseDpi;
    // The icons lie over the game, which keeps every touch that misses a slot.
    iconLayoutDocument->Root()->Widget().SetProperty("blocksTouches", false);
    CollectSlots();
    // The slots found replace the configured count, so a fill asks for as many icons as the layout
    // can hold.
    iconCount = int(icons.size());
    // Callbacks from an earlier tree belong to its elements, so the list starts empty, with one
    // entry per slot as RegisterClickForId expects.
    clicks.assign(icons.size(), {});
    if (overrideIconSizeInLayout) {
        // Millimetres become panel units by way of inches: at a reference DPI of 254, 15 mm gives
        // 254 * 15 / 25.4 = 150 units.
        const float side = dpi * iconSizeInMm / MmInInch;
        for (const Ref<Element>& slot : icons) {
            slot->SetWidth(side);
            slot->SetHeight(side);
        }
    }
    // Hides the slots until their pictures are ready. Init comes after this, so its handlers find
    // the slots collected and hidden.
    ToggleVisibility(false);
    Init()();
    if (IsFilled()) {
        // The document built its tree afresh, so the slots need their taps again.
        for (const auto& icon : ads) {
            if (icon)
                RegisterClickForId(*icon);
        }
        ShowWhenReady(false);
    }
}

void InteractiveIconsUiOverlay::OnStarted() {
    if (showIconsOnStart && !IsFilled())
        Fill();
}

void InteractiveIconsUiOverlay::OnDestroyed() {
    for (const auto& icon : ads) {
        if (icon)
            icon->Destroy();
    }
    ads.clear();
    // A newer overlay may have taken the place already and must keep it.
    if (overlays->instance == this)
        overlays->instance = nullptr;
}

// A fill stopped by hiding the overlay does not hold back the next one.
void InteractiveIconsUiOverlay::Fill() {
    // A second request while the first still waits for the service or the pictures would fetch
    // another set of icons over the first.
    if (!filling.IsRunning())
        filling = FillSlots();
}

Routine InteractiveIconsUiOverlay::FillSlots() {
    // Single displays started in the same frame take their icons first; the slots get the apps left.
    co_await base::NextFrame();
    co_await base::Until([] {
        const Ref<CrossPromoService> service = Service();
        return service && service->IsAdAvailable(AdUnit::InteractiveIcon);
    });
    ads = Service()->GetAdsInBulk<InteractiveIcon>(iconCount);
    // The service may return fewer icons than slots. Padding with null keeps indexes aligned, and
    // it also makes IsFilled true whenever there are slots, even if no icon came.
    ads.resize(icons.size());
    failed.clear();
    for (std::size_t slot = 0; slot < ads.size(); ++slot) {
        const auto flag = std::make_shared<bool>(false);
        // Slots without an icon get a flag too, so that the flags stay indexed by slot.
        failed.push_back(flag);
        const auto& icon = ads[slot];
        if (!icon)
            continue;
        // Subscribed before Show so that an early failure is not missed. The handler owns its flag
        // and does not touch the overlay.
        icon->ShowFailed += [flag] { *flag = true; };
        icon->Show();
        // The lookup by id searches the ads list, so the icon must already be in it.
        RegisterClickForId(*icon);
    }
    // Awaited so that the fill counts as running until the slots are revealed.
    co_await ShowWhenReady(false);
}

// Empty slots never hold the others back: one ready icon, one null and one failed together give
// true.
bool InteractiveIconsUiOverlay::AllReady() const {
    for (std::size_t slot = 0; slot < ads.size(); ++slot) {
        // A slot whose picture failed has nothing to wait for.
        if (ads[slot] && !ads[slot]->IsReady() && !(slot < failed.size() && *failed[slot]))
            return false;
    }
    return true;
}

Routine InteractiveIconsUiOverlay::ShowWhenReady(bool showAll) {
    co_await base::NextFrame();
    co_await base::Until([this] { return AllReady(); });
    // Fresh entries carry nothing over from an earlier tree, whose elements may have been replaced
    // since.
    shown.assign(icons.size(), {});
    PutPictures();
    bool any = false;
    for (std::size_t slot = 0; slot < icons.size(); ++slot) {
        // Without showAll, four slots of which two have pictures give two visible slots and a
        // displayed root; with no picture at all, the root stays hidden. With showAll, empty slots
        // appear as well.
        const bool hasPicture = slot < ads.size() && ads[slot] && ads[slot]->IsReady();
        any = any || hasPicture;
        if (icons[slot])
            Reveal(*icons[slot], showAll || hasPicture);
    }
    if (iconLayoutDocument && iconLayoutDocument->Root())
        iconLayoutDocument->Root()->SetDisplayed(showAll || any);
}

// The pictures animate, so each slot follows its icon's current texture.
void InteractiveIconsUiOverlay::OnUpdate() {
    if (IsFilled())
        PutPictures();
}

// Cheap enough to call each update, because a background is set only when Changed returns pixels.
// A slot without an icon passes null.
void InteractiveIconsUiOverlay::PutPictures() {
    shown.resize(icons.size());
    for (std::size_t slot = 0; slot < icons.size() && slot < ads.size(); ++slot) {
        if (!icons[slot])
            continue;
        if (const engine::Bitmap* pixels = shown[slot].Changed(ads[slot] ? ads[slot]->Tex() : nullptr))
            icons[slot]->SetBackgroundImage(pixels->width, pixels->height, pixels->rgba);
    }
}

void InteractiveIconsUiOverlay::ShowAll() {
    // The first call fills and later reveals only the slots with pictures; a call on a filled
    // overlay reveals every slot, even an empty one.
    if (!IsFilled())
        Fill();
    else
        ShowWhenReady(true);
}

void InteractiveIconsUiOverlay::UnloadAll() {
    for (const auto& icon : ads) {
        if (icon)
            icon->Destroy();
    }
    ToggleVisibility(false);
    // An empty list makes IsFilled false, which stops the picture updates and lets the next
    // ShowAll fill again.
    ads.clear();
    failed.clear();
    shown.clear();
    for (std::size_t slot = 0; slot < icons.size(); ++slot) {
        if (icons[slot]) {
            icons[slot]->ClearBackgroundImage();
            // The slot elements stay in the document, so the old callbacks have to be taken off
            // them one by one.
            if (slot < clicks.size() && clicks[slot])
                icons[slot]->Widget().PointerUp -= clicks[slot];
        }
    }
    clicks.assign(icons.size(), {});
}

void InteractiveIconsUiOverlay::ToggleVisibility(bool visible) {
    if (iconLayoutDocument && iconLayoutDocument->Root())
        iconLayoutDocument->Root()->SetDisplayed(visible);
    for (const Ref<Element>& slot : icons) {
        if (slot)
            Reveal(*slot, visible);
    }
}

int InteractiveIconsUiOverlay::GetDisplayIndexForId(const std::string& id) const {
    for (std::size_t slot = 0; slot < ads.size(); ++slot) {
        if (ads[slot] && ads[slot]->Id() == id)
            return int(slot);
    }
    return -1;
}

void InteractiveIconsUiOverlay::RegisterClickForId(const InteractiveIcon& icon) {
    const int slot = GetDisplayIndexForId(icon.Id());
    if (slot < 0 || slot >= int(icons.size()) || !icons[slot])
        return;
    engine::Widget& widget = icons[slot]->Widget();
    // Registering again replaces the earlier callback; otherwise one tap would click twice.
    if (clicks[slot])
        widget.PointerUp -= clicks[slot];
    // A weak pointer keeps the tap callback from holding an icon that the overlay has let go of.
    const std::weak_ptr<InteractiveIcon> held = ads[slot];
    clicks[slot] = Callback<const engine::PointerEvent&>(this, [held](const engine::PointerEvent&) {
        if (const auto clicked = held.lock())
            clicked->Click();
    });
    widget.PointerUp += clicks[slot];
}

void SafeArea::OnBuilt() {
    SetFlexGrow(1);
    // The stop condition is always false, since the screen or the safe area can change at any
    // time, for instance on rotation.
    EveryFrameUntil([this] { Fit(); }, [] { return false; });
}

void SafeArea::Fit() {
    // The panel's size, in its own units, is that of the top of the tree, which covers the screen.
    Ref<Element> top = this;
    while (const Ref<Element> above = top->Parent())
        top = above;
    const base::Vec2 panel = top->Widget().Size();
    const base::Vec2 screen{float(engine::Application::ScreenWidth()), float(engine::Application::ScreenHeight())};
    const base::Rect safe = platform::Device::Current().SafeArea();
    // Sizes can be zero before the first layout, and the conversion below divides by the screen
    // size. Nothing is remembered here, so the next frame tries again.
    if (screen.x <= 0 || screen.y <= 0 || panel.x <= 0 || panel.y <= 0)
        return;
    // Margins are set only after a change, which spares a new layout every frame.
    if (safe == lastSafeArea && screen == lastScreen && panel == lastPanel)
        return;
    lastSafeArea = safe;
    lastScreen = screen;
    lastPanel = panel;
    const auto toPanel = [&](float x, float y) { return base::Vec2{x * panel.x / screen.x, y * panel.y / screen.y}; };
    // The safe rectangle counts y from the bottom, while margins start at the top. On a 1000 x
    // 2000 screen with a 500 x 1000 panel, a safe area at (0, 100) sized 1000 x 1780 leaves 120
    // pixels above and 100 below, so the margins are 60 at the top and 50 at the bottom.
    const base::Vec2 topLeft = toPanel(safe.position.x, screen.y - (safe.position.y + safe.size.y));
    const base::Vec2 bottomRight = toPanel(screen.x - (safe.position.x + safe.size.x), safe.position.y);
    SetMargins(topLeft.x, topLeft.y, bottomRight.x, bottomRight.y);
}

} // namespace Halvern::CrossPromo::InteractiveIconsUI
