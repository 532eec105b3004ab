#pragma once

#include "base/OrderedMap.h"
#include "engine/animation/Playback.h"

namespace engine {

/// A state machine over the clips of the model on its object or below it. Each clip is a state of its own name unless
/// the table says otherwise. An unknown state throws ArgumentError.
class Animator : public Component {
public:
    struct State {
        static void Describe(base::TypeBuilder<State>& type);

        std::string clip; ///< Empty for the clip of the state's own name.
        float speed = 1;
        std::string next;  ///< The state that follows when the clip ends; empty to hold its last pose.
        float fade = 0.2f; ///< Seconds, into the next state.
    };

    static void Describe(base::TypeBuilder<Animator>& type);

    /// Empty before the first.
    const std::string& CurrentState() const { return currentName; }
    /// A state that is still playing carries on.
    void CrossFade(std::string_view state, float seconds);

    void Pause() { paused = true; }
    void Resume() { paused = false; }
    bool IsPaused() const { return paused; }

    void OnStarted() override;

    float speed = 1;

private:
    void OnUpdate() override;

    base::OrderedMap<std::string, State> states;
    std::string defaultState;

    std::optional<Playback> playback;
    std::string currentName;
    State current;
    bool paused = false;
};

} // namespace engine
