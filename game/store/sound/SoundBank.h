#pragma once

#include "engine/audio/AudioSource.h"
#include "game/core/Enums.h"
#include "game/core/Vocabulary.h"

namespace game {

/// The clips of one kind and the one voice that plays them, so each cuts the last one off.
class SoundBank : public Component {
public:
    static void Describe(TypeBuilder<SoundBank>& type);

    ClipType Type() const { return type; }
    void Play(int index);
    /// Goes through all the clips before any comes again.
    void PlayNext();
    /// For stopping, pausing and pitch.
    engine::AudioSource& Source() const { return *Object().Get<engine::AudioSource>(); }

private:
    ClipType type{};
    std::vector<std::shared_ptr<engine::AudioClip>> clips; ///< In the order of the bank's cues.
    bool randomClips = true;

    std::vector<int> unplayed;
};

} // namespace game
