#pragma once

#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "game/ui/hub/BaseUIScreen.h"

namespace game {

/// Sound, controls and language. It applies the saved settings at the start without being opened.
class SettingsScreen : public BaseUIScreen {
public:
    void MusicSwitch(bool on);
    void SoundSwitch(bool on);
    void ControlsSwitch(bool dualSticks);
    void SensitivityValueChange(float value);
    void OnChangeShopNameClicked();
    /// Saves and closes.
    void ConfirmSettigns();
    /// Every fifth tap on the unmarked control raises the store level.
    void HandleHack();

    void OnCreated() override;

private:
    void DataLoaded();
    void AskForNewGame();

    Ref<engine::Toggle> musicToggle, sfxToggle, dualJoystickToggle, loweRes;
    Ref<engine::Slider> sensitivitySlider;
    bool dataLoaded = false;
    int taps = 0;
};

} // namespace game
