#pragma once

#include "engine/ui/Image.h"
#include "sdk/crosspromo/icons/InteractiveIcon.h"
#include "sdk/crosspromo/icons/ui/TexturePicture.h"

namespace Halvern::CrossPromo::InteractiveIconsUI {

/// Shows one interactive icon in an image widget and puts the next app's icon in its place after each tap. Displays
/// that load at start begin together, lowest priority value first, once the service has an icon ready.
class InteractiveIconsUiSingleDisplay : public engine::Component {
public:
    static void Describe(base::TypeBuilder<InteractiveIconsUiSingleDisplay>& type);

    void Show();
    void Hide();
    /// Replaces the icon by one of the next app.
    void NextAd();
    /// Stops loading and destroys the icon.
    void Unload();

    bool IsVisible() const { return isVisible; }
    const std::shared_ptr<InteractiveIcons::InteractiveIcon>& Ad() const { return ad; }

    Event<InteractiveIconsUiSingleDisplay&> Shown;
    Event<InteractiveIconsUiSingleDisplay&> Hidden;

    void OnCreated() override;
    void OnStarted() override;
    void OnDestroyed() override;

private:
    void OnUpdate() override;
    static Routine StartupPass(Ref<InteractiveIconsUiSingleDisplay> starter);
    Routine OwnLoad();
    Routine NextIcon();
    Routine ShowWhenReady(std::shared_ptr<InteractiveIcons::InteractiveIcon> icon);
    void OnTapped(const engine::PointerEvent& event);
    void SetVisible(bool visible);
    void PutPicture();

    bool loadAdAtStart = true;
    int priority = 1; ///< Lower values load first.
    Ref<engine::Image> image;
    Ref<engine::Widget> canvasGroup; ///< Faded with the display; its own widget when not set.
    std::shared_ptr<InteractiveIcons::InteractiveIcon> ad;
    bool forceHide = false;
    bool isVisible = false;
    TexturePicture picture;
};

/// Fades a group of single displays in when one shows and out when none does.
class IconContainer : public engine::Component {
public:
    static void Describe(base::TypeBuilder<IconContainer>& type);

    const std::vector<Ref<InteractiveIconsUiSingleDisplay>>& Icons() const { return icons; }

    void OnCreated() override;
    void OnEnabled() override;
    void OnDisabled() override;

private:
    void OnIconShown(InteractiveIconsUiSingleDisplay& display);
    void OnIconHidden(InteractiveIconsUiSingleDisplay& display);

    Ref<engine::Widget> canvasGroup; ///< Its own widget when not set.
    std::vector<Ref<InteractiveIconsUiSingleDisplay>> icons;
};

} // namespace Halvern::CrossPromo::InteractiveIconsUI
