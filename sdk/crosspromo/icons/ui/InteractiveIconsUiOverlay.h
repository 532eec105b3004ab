#pragma once

#include "engine/ui/elements/Document.h"
#include "sdk/crosspromo/icons/InteractiveIcon.h"
#include "sdk/crosspromo/icons/ui/TexturePicture.h"

namespace Halvern::CrossPromo::InteractiveIconsUI {

/// Fills the slots of a layout document, every element of the class "icon", with icons of different apps at once,
/// and shows the document when every slot's picture is ready. A tap on a slot runs its icon's click; the icon stays.
class InteractiveIconsUiOverlay : public engine::Component {
public:
    static constexpr char IconClassname[] = "icon";
    static constexpr float MmInInch = 25.4f;

    static void Describe(base::TypeBuilder<InteractiveIconsUiOverlay>& type);
    /// The overlay made last, or none.
    static Ref<InteractiveIconsUiOverlay> Instance();
    /// Each time an overlay is enabled.
    static Event<>& Init();

    void ShowAll();
    void HideAll() { ToggleVisibility(false); }
    /// Destroys the icons and empties the slots, so that the next fill starts afresh.
    void UnloadAll();
    /// The root and every slot together.
    void ToggleVisibility(bool visible);
    /// The slot whose icon has that id, or -1.
    int GetDisplayIndexForId(const std::string& id) const;
    void RegisterClickForId(const InteractiveIcons::InteractiveIcon& icon);

    int IconCount() const { return iconCount; }
    const std::vector<Ref<engine::elements::Element>>& Slots() const { return icons; }
    const std::vector<std::shared_ptr<InteractiveIcons::InteractiveIcon>>& Ads() const { return ads; }
    Ref<engine::elements::Document> Document() const { return iconLayoutDocument; }

    void OnCreated() override;
    void OnEnabled() override;
    void OnStarted() override;
    void OnDestroyed() override;

private:
    void OnUpdate() override;
    void Fill();
    Routine FillSlots();
    Routine ShowWhenReady(bool showAll);
    bool IsFilled() const { return !ads.empty(); }
    bool AllReady() const;
    void PutPictures();
    void CollectSlots();

    int iconCount = 4;
    bool showIconsOnStart = false;
    bool overrideIconSizeInLayout = false;
    float iconSizeInMm = 15;
    std::string documentLayout; ///< The layout resource of a document made here when the object has none.
    float referenceDpi = engine::elements::PanelSettings::BaseDpi; ///< Of a document made here.
    float sortingOrder = 10;                                       ///< Of a document made here.

    Ref<engine::elements::Document> iconLayoutDocument;
    std::vector<Ref<engine::elements::Element>> icons;
    std::vector<std::shared_ptr<InteractiveIcons::InteractiveIcon>> ads;
    std::vector<std::shared_ptr<bool>> failed; ///< Per slot: its picture could not be loaded.
    std::vector<Callback<const engine::PointerEvent&>> clicks;
    std::vector<TexturePicture> shown; ///< Per slot: the picture it shows.
    Routine filling;
};

/// Keeps its content inside the part of the screen that no notch or cut-out covers. It fills its parent and takes no
/// touches.
class SafeArea : public engine::elements::Element {
public:
    static void Describe(base::TypeBuilder<SafeArea>&) {}

protected:
    void OnBuilt() override;

private:
    /// Follows the screen and the safe area, looked at every frame while shown.
    void Fit();

    base::Rect lastSafeArea{};
    base::Vec2 lastScreen{};
    base::Vec2 lastPanel{};
};

} // namespace Halvern::CrossPromo::InteractiveIconsUI
