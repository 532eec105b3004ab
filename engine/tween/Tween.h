#pragma once

#include "engine/scene/Vocabulary.h"
#include "engine/tween/Ease.h"

namespace engine {

enum class LoopType { Restart, Yoyo, Incremental };

/// A handle to a change over time. It plays from the next tween pass whether or not the handle is kept, takes its
/// starting values when its delay is over, and ends silently when its target is destroyed. `co_await` waits for its
/// end.
class Tween {
public:
    /// Sets what changes, for a progress that runs from 0 to 1.
    using Apply = std::function<void(float progress)>;

    Tween() = default;
    /// `begin` is called once, to read the starting values.
    Tween(const base::Tracked& target, float seconds, std::function<Apply()> begin);

    /// Ease::OutQuad unless set.
    Tween SetEase(Ease ease) const;
    Tween SetDelay(float seconds) const;
    /// -1 loops for ever.
    Tween SetLoops(int count, LoopType type = LoopType::Restart) const;
    /// Runs on real time, also while the game is paused.
    Tween SetUnscaled(bool unscaled = true) const;
    Tween SetSpeed(float factor) const;
    /// Not called when the tween is killed.
    Tween OnComplete(Callback<> callback) const;

    bool IsActive() const;
    /// Stops where it is.
    void Kill() const;
    /// Jumps to the end.
    void Complete(bool withCallbacks = true) const;
    /// Jumps back to the starting values and stops.
    void Rewind() const;

    base::Wait operator co_await() const;

    struct State;

protected:
    std::shared_ptr<State> state;

    friend class Sequence;
    friend std::vector<Tween> TweensOf(const base::Tracked& target);
};

/// Plays tweens one after another or side by side, as one tween of the given target.
class Sequence : public Tween {
public:
    Sequence() = default;
    explicit Sequence(const base::Tracked& target);

    /// After everything so far.
    Sequence Append(const Tween& tween) const;
    /// Together with the step added last.
    Sequence Join(const Tween& tween) const;
    Sequence AppendInterval(float seconds) const;
    Sequence AppendCallback(Callback<> callback) const;
};

/// Those that are active, including sequences with a step on the target.
std::vector<Tween> TweensOf(const base::Tracked& target);
bool IsTweening(const base::Tracked& target);
void KillTweens(const base::Tracked& target);
void CompleteTweens(const base::Tracked& target, bool withCallbacks = true);
void RewindTweens(const base::Tracked& target);

/// Moves every tween on by this frame's time. The frame loop calls it.
void UpdateTweens();

/// Tweens a property from what it is to the given value: `TweenTo(source, &Source::Volume, &Source::SetVolume, 0.f,
/// 2)`.
template <class Target, class Getter, class Setter, class Value>
Tween TweenTo(Target& target, Getter get, Setter set, Value to, float seconds) {
    return Tween(target, seconds, [=, &target] {
        return [=, &target, from = Value((target.*get)())](float t) {
            (target.*set)(t == 1 ? to : base::LerpUnclamped(from, to, t));
        };
    });
}

} // namespace engine
