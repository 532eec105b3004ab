/*
 * Plays changes over time. Handles share a State, and the list of playing states keeps it alive
 * without them. UpdateTweens advances each state on that list that is not a step of a sequence,
 * and Seek does the work: it waits out the delay, begins once, applies the progress, seeks the
 * steps and ends. A sequence is a tween whose steps are seeked by it instead of by the update
 * pass.
 */
#include "engine/tween/Tween.h"

#include "base/ProcessState.h"

#include <utility>

namespace engine {

struct Tween::State {
    struct Step {
        // In seconds from the end of the sequence's delay.
        float start;
        std::shared_ptr<State> tween;
    };

    bool IsActive() const { return !ended && target.IsAlive(); }
    bool IsEndless() const { return loops < 0; }
    // A delay of 1 and three loops of 2 seconds make 7. An endless tween counts as one loop here,
    // so callers check IsEndless first.
    float Length() const { return delay + duration * static_cast<float>(std::max(loops, 1)); }
    bool Touches(const base::Tracked& object) const;
    void Seek(float to, bool withCallbacks);
    float Progress(float played) const;
    void Rewind();

    base::Life target;
    float duration = 0;
    std::function<Apply()> begin;
    Apply apply;
    std::vector<Step> steps;
    Callback<> completed;

    Ease ease = Ease::OutQuad;
    float delay = 0;
    int loops = 1;
    LoopType loopType = LoopType::Restart;
    float speed = 1;
    bool unscaled = false;

    float time = 0;
    bool inSequence = false;
    bool ended = false;
};

namespace {

base::ProcessState<std::vector<std::shared_ptr<Tween::State>>> playing;

// Thirty frames of a sixtieth of a second may add up to a hair less than a half.
constexpr float Tolerance = 1e-4f;

} // namespace

bool Tween::State::Touches(const base::Tracked& object) const {
    return IsActive() && (target.Id() == object.Lifetime().Id() ||
                          std::ranges::any_of(steps, [&](const Step& step) { return step.tween->Touches(object); }));
}

// With a duration of 2, 5 seconds played are 2.5 cycles: loop 2 at t = 0.5. Yoyo runs odd loops
// backwards, and Incremental adds the 2 finished loops to the eased value.
float Tween::State::Progress(float played) const {
    // The end belongs to the last loop at t = 1. Counted as the start of another loop, it would
    // throw the value back to its beginning.
    const bool atEnd = !IsEndless() && played >= Length() - delay - Tolerance;
    const float cycles = duration > 0 ? played / duration : 0;
    const int loop = atEnd ? std::max(loops, 1) - 1 : static_cast<int>(cycles);
    const float t = atEnd ? 1 : cycles - static_cast<float>(loop);
    if (loopType == LoopType::Yoyo && loop % 2 == 1)
        return Eased(ease, 1 - t);
    return Eased(ease, t) + (loopType == LoopType::Incremental ? static_cast<float>(loop) : 0);
}

void Tween::State::Seek(float to, bool withCallbacks) {
    time = to;
    if (!IsActive() || to < delay - Tolerance)
        return;
    // Emptied before it is called, so the starting values are read only once.
    if (begin)
        apply = std::exchange(begin, nullptr)();
    if (apply)
        apply(Progress(to - delay));
    // Applying a value or a step's callback may kill this tween or destroy its target, hence the
    // check before each step. With a delay of 1, a seek to 4 puts a step that starts at 2 at its
    // own time 1.
    for (std::size_t index = 0; index < steps.size() && IsActive(); ++index)
        steps[index].tween->Seek(to - delay - steps[index].start, withCallbacks);

    if (!IsActive() || IsEndless() || to < Length() - Tolerance)
        return;
    // Set before the callback, which therefore finds the tween inactive and cannot complete it
    // again.
    ended = true;
    if (withCallbacks)
        base::CallAndLog(completed);
}

void Tween::State::Rewind() {
    ended = true;
    // Last step first, so that the earliest starting value is written last. After moves from 0 to
    // 5 and from 5 to 9, this sets 5 and then 0.
    for (auto step = steps.rbegin(); step != steps.rend(); ++step)
        step->tween->Rewind();
    if (apply && target.IsAlive())
        apply(0);
}

Tween::Tween(const base::Tracked& target, float seconds, std::function<Apply()> begin)
    : state(std::make_shared<State>()) {
    state->target = target.Lifetime();
    state->duration = std::max(seconds, 0.0f);
    state->begin = std::move(begin);
    playing->push_back(state);
}

// Like the other setters, changes the state that all copies of the handle share, and needs a
// handle that has one.
Tween Tween::SetEase(Ease ease) const {
    state->ease = ease;
    return *this;
}

Tween Tween::SetDelay(float seconds) const {
    state->delay = seconds;
    return *this;
}

Tween Tween::SetLoops(int count, LoopType type) const {
    state->loops = count;
    state->loopType = type;
    return *this;
}

Tween Tween::SetUnscaled(bool unscaled) const {
    state->unscaled = unscaled;
    return *this;
}

Tween Tween::SetSpeed(float factor) const {
    state->speed = factor;
    return *this;
}

Tween Tween::OnComplete(Callback<> callback) const {
    state->completed = std::move(callback);
    return *this;
}

bool Tween::IsActive() const {
    return state && state->IsActive();
}

void Tween::Kill() const {
    if (state)
        state->ended = true;
}

void Tween::Complete(bool withCallbacks) const {
    // The copy outlives a callback that replaces this handle.
    if (const auto held = state; held && !held->IsEndless())
        held->Seek(held->Length(), withCallbacks);
}

void Tween::Rewind() const {
    if (IsActive())
        state->Rewind();
}

// The wait also ends when the tween is killed or its target is destroyed, and at once for an empty
// handle.
base::Wait Tween::operator co_await() const {
    return Until([self = *this] { return !self.IsActive(); });
}

Sequence::Sequence(const base::Tracked& target) : Tween(target, 0, nullptr) {}

Sequence Sequence::Append(const Tween& tween) const {
    // An empty step at the present end, whose start Join then takes over. Tweens of 1 and 2
    // seconds appended in turn start at 0 and 1 and end at 3.
    AppendInterval(0);
    return Join(tween);
}

Sequence Sequence::Join(const Tween& tween) const {
    const float start = state->steps.empty() ? 0 : state->steps.back().start;
    tween.state->inSequence = true;
    state->steps.push_back({start, tween.state});
    // The length is read now, so a delay or loops set on the tween later do not make the sequence
    // longer.
    state->duration = std::max(state->duration, start + tween.state->Length());
    return *this;
}

Sequence Sequence::AppendInterval(float seconds) const {
    const auto pause = std::make_shared<State>();
    pause->target = state->target;
    state->steps.push_back({state->duration, pause});
    state->duration += seconds;
    return *this;
}

// The callback hangs on a step of no length, which completes as soon as the sequence reaches it.
Sequence Sequence::AppendCallback(Callback<> callback) const {
    AppendInterval(0);
    state->steps.back().tween->completed = std::move(callback);
    return *this;
}

// Returns handles of its own, so callers can run callbacks that start tweens without disturbing
// this list. A step is represented by its sequence, so killing by target stops the whole sequence.
std::vector<Tween> TweensOf(const base::Tracked& target) {
    std::vector<Tween> found;
    for (const auto& tween : *playing) {
        if (!tween->inSequence && tween->Touches(target))
            found.emplace_back().state = tween;
    }
    return found;
}

bool IsTweening(const base::Tracked& target) {
    return !TweensOf(target).empty();
}

void KillTweens(const base::Tracked& target) {
    for (const Tween& tween : TweensOf(target))
        tween.Kill();
}

void CompleteTweens(const base::Tracked& target, bool withCallbacks) {
    for (const Tween& tween : TweensOf(target))
        tween.Complete(withCallbacks);
}

void RewindTweens(const base::Tracked& target) {
    for (const Tween& tween : TweensOf(target))
        tween.Rewind();
}

void UpdateTweens() {
    // The count is taken first, so tweens started by a callback wait for the next pass. The
    // pointer is copied because such a start may move the list's storage.
    for (std::size_t index = 0, count = playing->size(); index < count; ++index) {
        const auto tween = (*playing)[index];
        if (tween->inSequence)
            continue;
        const float passed = tween->unscaled ? Clock::UnscaledDeltaTime() : Clock::DeltaTime();
        try {
            tween->Seek(tween->time + passed * tween->speed, true);
        } catch (...) {
            tween->ended = true;
            base::LogException(std::current_exception());
        }
    }
    // Erased only after the loop, which goes by index. Steps leave the list here and live on in
    // their sequence.
    std::erase_if(*playing, [](const auto& tween) { return tween->inSequence || !tween->IsActive(); });
}

} // namespace engine
