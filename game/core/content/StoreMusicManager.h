#pragma once

#include "game/core/Singleton.h"
#include "game/core/catalogue/SongData.h"
#include "game/core/save/SaveRecords.h"

namespace engine {
class AudioSource;
}

namespace game {

/// Plays the store's music and knows which songs the player owns.
class StoreMusicManager : public Singleton<StoreMusicManager> {
public:
    static void Describe(TypeBuilder<StoreMusicManager>& type);

    /// The first is the default.
    const std::vector<std::shared_ptr<SongData>>& Songs() const { return songs; }
    void ChangeDefaultSong(std::shared_ptr<SongData> song);

    const std::string& SelectedSongID() const { return selectedSongID; }
    /// Fades the old song out. The song that is playing starts again.
    void Play(const std::string& songID, bool saveAsSelectedSong);

    bool IsSongUnlocked(const std::string& songID) const;
    /// The caller has taken the payment.
    void Unlock(const std::string& songID);

    bool IsMuted() const;
    void SetMute(bool mute);

private:
    void OnStarted() override;
    void OnGameInitialized();
    const SongData* FindSong(const std::string& songID) const;
    Routine ChangeTo(std::string clipPath);

    std::vector<std::shared_ptr<SongData>> songs;
    Ref<engine::AudioSource> audioSource;

    Records<UnlockedSongRecord> unlockedSongs;
    std::string selectedSongID;
    Routine changing;
};

} // namespace game
