#include "game/store/sound/SoundBank.h"

#include <numeric>

namespace game {

void SoundBank::Describe(TypeBuilder<SoundBank>& type) {
    type.Field("bank", &SoundBank::type)
        .Field("clips", &SoundBank::clips)
        .Field("randomClips", &SoundBank::randomClips);
}

void SoundBank::Play(int index) {
    Source().SetClip(clips.at(index));
    Source().Play();
}

void SoundBank::PlayNext() {
    if (unplayed.empty()) {
        unplayed.resize(clips.size());
        std::iota(unplayed.begin(), unplayed.end(), 0);
    }
    const int index = randomClips ? Random::Pick(unplayed) : unplayed.at(0);
    std::erase(unplayed, index);
    Play(index);
}

} // namespace game
