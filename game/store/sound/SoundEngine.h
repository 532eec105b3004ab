#pragma once

#include "game/core/Singleton.h"

#include <map>

namespace game {

class SoundBank;

/// Plays the game's short sounds, from the banks below its object.
class SoundEngine : public Singleton<SoundEngine> {
public:
    /// The index -1 means the bank's next clip.
    void PlayClip(ClipType type, int index);
    void PlayClip(UIClipType cue) { PlayClip(ClipType::UI_EFFECT, static_cast<int>(cue)); }
    void PlayClip(PlayerEffect cue) { PlayClip(ClipType::PLAYER, static_cast<int>(cue)); }
    void PlayClip(GameplayEffect cue) { PlayClip(ClipType::GAMEPLAY, static_cast<int>(cue)); }
    /// Left and right foot in turn.
    void PlayWalkEffect();
    void StopClip(ClipType type);
    SoundBank& GetBank(ClipType type) const { return *soundBanks.at(type); }

    bool IsPlayingSound() const { return playingSound; }
    void SetSound(bool on) { playingSound = on; }

private:
    void OnCreated() override;

    std::map<ClipType, Ref<SoundBank>> soundBanks;
    bool playingSound = true;
    int step = 0;
};

} // namespace game
