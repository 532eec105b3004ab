/*
 * Lists the songs, each with a button to buy it or to play it, depending on whether
 * StoreMusicManager has it unlocked. The entries are built when the game reports that it is
 * initialised; opening the screen only updates their buttons. Playing a song also counts towards
 * quests.
 */
#include "game/ui/customisation/SelectMusicScreen.h"

#include "game/core/Utils.h"
#include "game/core/catalogue/SongData.h"
#include "game/core/content/StoreMusicManager.h"
#include "game/core/flow/GameManager.h"
#include "game/core/quests/QuestsManager.h"
#include "game/core/save/DataSaver.h"
#include "game/core/seasons/SeasonsManager.h"
#include "game/store/sound/SoundEngine.h"
#include "game/ui/Wording.h"
#include "game/ui/computer/Requirements.h"

namespace game {

// Has to come before any other call on the entry, since the rest read songData without a check.
void SelectMusicSongEntry::Setup(std::shared_ptr<SongData> song) {
    songData = std::move(song);
    Named<Label>(Object(), "name")->SetTextKey(songData->NameKey);
    Named<Label>(Object(), "price")->SetText(PremiumText(songData->Price));
    OnClick("buy", this, &SelectMusicSongEntry::OnPurchase);
    OnClick("play", this, &SelectMusicSongEntry::OnPlay);
    UpdateButton();
}

bool SelectMusicSongEntry::IsUnlocked() const {
    return StoreMusicManager::Instance()->IsSongUnlocked(songData->ID);
}

void SelectMusicSongEntry::UpdateButton() {
    Named<SceneObject>(Object(), "buy")->SetActive(!IsUnlocked());
    Named<SceneObject>(Object(), "play")->SetActive(IsUnlocked());
}

void SelectMusicSongEntry::OnPurchase() {
    // A song that is already unlocked fails both conditions, so a repeated click charges nothing
    // and only redraws the buttons.
    if (!IsUnlocked() && songData->CanAfford()) {
        // Lives to the end of the branch, so that the payment and the unlocking fall in one
        // transaction.
        const DataSaver::Transaction transaction;
        SoundEngine::Instance()->PlayClip(UIClipType::CLICK);
        songData->ConsumePriceCurrency();
        StoreMusicManager::Instance()->Unlock(songData->ID);
    } else if (!IsUnlocked()) {
        OfferMissingPremium(songData->Price);
    }
    UpdateButton();
}

void SelectMusicSongEntry::OnPlay() {
    StoreMusicManager::Instance()->Play(songData->ID, true);
    QuestsManager::Instance()->CompleteQuestTarget(QuestTarget::ChangeMusic, 1);
    const auto christmas = SeasonsManager::Instance()->GetSeason(SeasonType::Christmas);
    // The season can be absent. Songs are matched by pointer, so the season has to list the same
    // object, not a copy with an equal ID.
    if (christmas && std::ranges::count(christmas->seasonSongs, songData) > 0)
        QuestsManager::Instance()->CompleteQuestTarget(QuestTarget::PlayChristmasMusic, 1);
}

void SelectMusicScreen::OnStarted() {
    OnClick("close", this, &SelectMusicScreen::Hide);
    GameManager::Instance()->OnGameInitialized += {this, &SelectMusicScreen::CreateEntries};
}

void SelectMusicScreen::CreateEntries() {
    const auto parent = Named<SceneObject>(Object(), "entries");
    Utils::CleanChildrens(*parent);
    entries.clear();
    for (const auto& song : StoreMusicManager::Instance()->Songs())
        entries.emplace_back(entryTemplate.Instantiate<SelectMusicSongEntry>(parent))->Setup(song);
}

// Buttons are updated at each opening, because a song may have been unlocked since the entries
// were built.
void SelectMusicScreen::Show() {
    BaseUIScreen::Show();
    for (const auto& entry : entries)
        entry->UpdateButton();
}

} // namespace game
