/*
 * Connects the settings controls to the save data and to the systems that play sound and read
 * input. Values travel two ways: DataLoaded copies the save into the controls and then applies it,
 * while a change by the player runs the same handlers, which update DataSaver and the live system
 * together. Closing with the close button is what asks DataSaver to save.
 */
#include "game/ui/settings/SettingsScreen.h"

#include "game/core/content/StoreMusicManager.h"
#include "game/core/economy/StoreLevelManager.h"
#include "game/core/flow/GameManager.h"
#include "game/core/flow/Hub.h"
#include "game/core/save/DataSaver.h"
#include "game/store/player/PlayerInputSystem.h"
#include "game/store/sound/SoundEngine.h"
#include "game/ui/Wording.h"
#include "game/ui/customisation/ShopCustomizationScreen.h"
#include "game/ui/dialogs/AcceptOrRejectGenericDialog.h"
#include "game/ui/hub/MainUIManager.h"

namespace game {

void SettingsScreen::OnCreated() {
    BaseUIScreen::OnCreated();
    Bind(musicToggle, "music");
    Bind(sfxToggle, "sound");
    Bind(dualJoystickToggle, "dualSticks");
    Bind(loweRes, "lowResolution");
    Bind(sensitivitySlider, "sensitivity");

    // Subscribed at creation, so the saved settings are applied once the data arrives, whether or
    // not the player ever opens this screen.
    DataSaver::OnDataLoaded() += {this, &SettingsScreen::DataLoaded};
    musicToggle->Changed += {this, &SettingsScreen::MusicSwitch};
    sfxToggle->Changed += {this, &SettingsScreen::SoundSwitch};
    dualJoystickToggle->Changed += {this, &SettingsScreen::ControlsSwitch};
    sensitivitySlider->Changed += {this, &SettingsScreen::SensitivityValueChange};

    OnClick("close", this, &SettingsScreen::ConfirmSettigns);
    OnClick("rename", this, &SettingsScreen::OnChangeShopNameClicked);
    OnClick("unmarked", this, &SettingsScreen::HandleHack);
    OnClick("newGame", this, &SettingsScreen::AskForNewGame);
    OnClick("privacy", this, [] { GameManager::Instance()->ShowGDPRFromOptions(); });
    OnClick("moreGames", this, [] { GameManager::Instance()->ShowMoreGames(); });
    OnClick("restore", this, [] { GameManager::Instance()->RestoreIAPs(); });
    // The store restores purchases by itself at every start.
    Named<SceneObject>(Object(), "restore")->SetActive(false);
}

void SettingsScreen::DataLoaded() {
    dataLoaded = true;
    const auto save = DataSaver::Instance();
    // The save stores music and sound as "off" flags while the toggles show "on", hence the
    // negation here and again in the handlers.
    musicToggle->SetOnSilently(!save->HasMusicOff());
    sfxToggle->SetOnSilently(!save->HasSoundOff());
    dualJoystickToggle->SetOnSilently(save->HasDoubleJoystick());
    loweRes->SetOnSilently(save->HasLowerResolution());
    sensitivitySlider->SetValueSilently(save->GetRotationSensitivity());

    // The controls were set silently, so the handlers are called by hand to bring the music, sound
    // and input systems in line with the save.
    MusicSwitch(musicToggle->IsOn());
    SoundSwitch(sfxToggle->IsOn());
    ControlsSwitch(dualJoystickToggle->IsOn());
    SensitivityValueChange(sensitivitySlider->Value());
}

void SettingsScreen::MusicSwitch(bool on) {
    DataSaver::Instance()->SetMusicOff(!on);
    StoreMusicManager::Instance()->SetMute(!on);
}

void SettingsScreen::SoundSwitch(bool on) {
    DataSaver::Instance()->SetSfxOff(!on);
    SoundEngine::Instance()->SetSound(on);
}

void SettingsScreen::ControlsSwitch(bool dualSticks) {
    DataSaver::Instance()->SetDoubleJoystick(dualSticks);
    PlayerInputSystem::Instance()->ChangeControllerType(!dualSticks);
}

void SettingsScreen::SensitivityValueChange(float value) {
    PlayerInputSystem::Instance()->ChangeRotationSensitivity(value);
    // Until the save has been read, the slider holds only its initial value. It may steer the
    // input, but storing it would overwrite the player's saved sensitivity.
    if (dataLoaded)
        DataSaver::Instance()->SetRotationSensitivity(value);
}

void SettingsScreen::OnChangeShopNameClicked() {
    Hub().shopCustomizationScreen->ShowChangeName();
}

void SettingsScreen::ConfirmSettigns() {
    DataSaver::Instance()->SaveData(false);
    Hide();
}

void SettingsScreen::HandleHack() {
    // The count is never reset, so taps 5, 10 and 15 each raise the level by one call.
    if (++taps % 5 == 0)
        StoreLevelManager::Instance()->DebugIncreaseLevel();
}

void SettingsScreen::AskForNewGame() {
    AcceptOrRejectGenericDialog& dialog = *Hub().acceptOrRejectDialog;
    // Capturing the dialog by reference works because it refers to the hub's object, not to a
    // local, and the lambda runs long after this method has returned.
    const auto start = [&dialog] {
        dialog.Hide();
        GameManager::Instance()->NewGame();
    };
    dialog.SetContext({.Title = Localized("SETTINGS_NEW_GAME"),
                       .Message = Localized("SETTINGS_NEW_GAME_WARNING"),
                       .OnAccept = {&dialog, start},
                       .OnReject = {&dialog, &BaseUIScreen::Hide},
                       .ChangeAcceptButtonText = true,
                       .AcceptButtonText = Localized("UI_OK"),
                       .ChangeRejectButtonText = true,
                       .RejectButtonText = Localized("UI_CANCEL")});
    dialog.Show();
}

} // namespace game
