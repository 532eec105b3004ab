#include "game/store/sound/SoundEngine.h"

#include "game/store/sound/SoundBank.h"

namespace game {

void SoundEngine::OnCreated() {
    Singleton::OnCreated();
    for (const Ref<SoundBank>& bank : Object().GetAllInChildren<SoundBank>()) {
        if (!soundBanks.emplace(bank->Type(), bank).second)
            throw base::ArgumentError("There are two sound banks for " + base::NameOf(bank->Type()) + ".");
    }
}

void SoundEngine::PlayClip(ClipType type, int index) {
    if (playingSound)
        index == -1 ? GetBank(type).PlayNext() : GetBank(type).Play(index);
}

void SoundEngine::PlayWalkEffect() {
    PlayClip(ClipType::WALK, std::exchange(step, 1 - step));
}

void SoundEngine::StopClip(ClipType type) {
    GetBank(type).Source().Stop();
}

} // namespace game
