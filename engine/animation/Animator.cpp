/*
 * Maps named states to clips and leaves the posing to a Playback, made on the first cross-fade.
 * Each update advances it and, when a clip has ended, follows the state's next.
 */
#include "engine/animation/Animator.h"

#include "base/types/TypeBuilder.h"

namespace engine {

void Animator::State::Describe(base::TypeBuilder<State>& type) {
    type.Field("clip", &State::clip)
        .Field("speed", &State::speed)
        .Field("next", &State::next)
        .Field("fade", &State::fade);
}

void Animator::Describe(base::TypeBuilder<Animator>& type) {
    type.Field("states", &Animator::states)
        .Field("defaultState", &Animator::defaultState)
        .Field("speed", &Animator::speed);
}

void Animator::CrossFade(std::string_view state, float seconds) {
    if (!playback)
        playback.emplace(Object());
    // A state whose clip has ended passes this test and starts again, so a state may name itself
    // as next.
    if (state == currentName && playback->Current())
        return;
    std::string name(state);
    const State* listed = states.Find(name);
    // Find throws before current and currentName change.
    playback->Start(playback->Find(listed && !listed->clip.empty() ? listed->clip : name), seconds);
    current = listed ? *listed : State();
    currentName = std::move(name);
}

void Animator::OnStarted() {
    if (currentName.empty() && !defaultState.empty())
        CrossFade(defaultState, 0);
}

void Animator::OnUpdate() {
    if (paused || !playback)
        return;
    playback->Advance(Clock::DeltaTime(), speed * current.speed);
    // Next is emptied before the call, so a name that throws is not tried again each frame.
    if (!playback->Current() && !current.next.empty())
        CrossFade(std::exchange(current.next, {}), current.fade);
}

} // namespace engine
