/*
 * Plays one song at a time on a single audio source and tracks the unlocked ones. Once the game is
 * initialized, the unlocked songs and the saved choice are read, and the choice or the default
 * song goes to Play. Play notes the selection, then either restarts the clip or starts ChangeTo, a
 * routine that fades out the old song, then loads and starts the new one. The routine is kept in a
 * member so that a later choice can stop it.
 */
#include "game/core/content/StoreMusicManager.h"

#include "engine/audio/AudioSource.h"
#include "engine/tween/Tween.h"
#include "game/core/flow/GameManager.h"
#include "game/core/save/DataSaver.h"

namespace game {

using engine::AudioSource;

void StoreMusicManager::Describe(TypeBuilder<StoreMusicManager>& type) {
    type.Field("songs", &StoreMusicManager::songs).Field("audioSource", &StoreMusicManager::audioSource);
}

void StoreMusicManager::OnStarted() {
    GameManager::Instance()->OnGameInitialized += {this, &StoreMusicManager::OnGameInitialized};
}

void StoreMusicManager::OnGameInitialized() {
    unlockedSongs = DataSaver::Instance()->LoadUnlockedSongs();
    const std::string saved = DataSaver::Instance()->LoadSelectedSongID();
    if (!saved.empty())
        Play(saved, false);
    // A season takes the default song's place, so the saved one can be gone for a while; the choice is kept for its
    // return.
    if (!FindSong(saved))
        Play(songs.at(0)->ID, saved.empty());
}

// Only the list entry changes; a song that is playing goes on until the next Play.
void StoreMusicManager::ChangeDefaultSong(std::shared_ptr<SongData> song) {
    if (!songs.empty())
        songs.front() = std::move(song);
}

const SongData* StoreMusicManager::FindSong(const std::string& songID) const {
    const auto found = std::ranges::find(songs, songID, &SongData::ID);
    return found != songs.end() ? found->get() : nullptr;
}

void StoreMusicManager::Play(const std::string& songID, bool saveAsSelectedSong) {
    const bool changed = std::exchange(selectedSongID, songID) != songID;
    LogInfo("Playing song with id: {}", songID);
    if (saveAsSelectedSong)
        DataSaver::Instance()->SaveSelectedSongID(songID, true);

    const SongData* song = FindSong(songID);
    if (!song) {
        LogError("Couldn't find song with id: {}", songID);
    } else if (!changed && audioSource->IsPlaying()) {
        audioSource->Play();
    } else {
        // An earlier change may still be fading or loading and would otherwise put its own clip on
        // the source later.
        changing.Stop();
        changing = ChangeTo(song->Clip);
    }
}

// The path is taken by value because the coroutine still needs it after its first suspension.
Routine StoreMusicManager::ChangeTo(std::string clipPath) {
    engine::KillTweens(*audioSource);
    co_await engine::TweenTo(*audioSource, &AudioSource::Volume, &AudioSource::SetVolume, 0.0f, 0.2f);
    audioSource->SetClip(nullptr);
    const auto clip = co_await engine::AudioClip::LoadAsync(clipPath);
    // The fade left the volume at 0.
    audioSource->SetVolume(1);
    audioSource->SetClip(clip);
    audioSource->SetLooping(true);
    audioSource->Play();
}

bool StoreMusicManager::IsSongUnlocked(const std::string& songID) const {
    const SongData* song = FindSong(songID);
    // A song that is unlocked by default needs no record in the save.
    return (song && song->UnlockedByDefault) ||
           std::ranges::count(unlockedSongs, songID, &UnlockedSongRecord::SongID) > 0;
}

void StoreMusicManager::Unlock(const std::string& songID) {
    if (IsSongUnlocked(songID)) {
        LogError("Song with given ID is already unlocked: {}", songID);
        return;
    }
    unlockedSongs.push_back(std::make_shared<UnlockedSongRecord>(UnlockedSongRecord{songID}));
    DataSaver::Instance()->SaveUnlockedSongs(unlockedSongs, true);
}

bool StoreMusicManager::IsMuted() const {
    return audioSource->IsMuted();
}

void StoreMusicManager::SetMute(bool mute) {
    audioSource->SetMuted(mute);
}

} // namespace game
