/*
 * Turns the host's reports into a state of fingers, keys and drags that stays the same for a whole
 * frame. Reports of touches and keys wait in queues until BeginFrame, which ages the old state,
 * applies what it can and then announces fingers that landed or lifted. A report that would hide a
 * press or a lift stays queued for a later frame. Sticks bypass the queues and change at once.
 */
#include "engine/input/Input.h"

#include "base/OrderedMap.h"
#include "base/ProcessState.h"

#include <deque>
#include <optional>

namespace engine {
namespace {

struct KeyReport {
    std::string key;
    bool down;
};

struct InputState {
    std::deque<Finger> touchReports;
    std::deque<KeyReport> keyReports;
    Vec2 reportedDrag;

    std::vector<Finger> fingers;
    // A copy of the finger, not a pointer into the vector, which may reallocate. BeginFrame
    // refreshes it.
    std::optional<Finger> pointer;
    Vec2 pointerPosition;
    base::OrderedMap<std::string, TouchPhase> keys;
    base::OrderedMap<std::string, Vec2> sticks;
    Vec2 lookDrag;

    Event<const Finger&> down, up;
};
base::ProcessState<InputState> state;

Finger* FindFinger(int id) {
    const auto found = std::ranges::find(state->fingers, id, &Finger::id);
    return found != state->fingers.end() ? &*found : nullptr;
}

/// False when the report has to wait for the next frame.
bool Apply(const Finger& report) {
    Finger* finger = FindFinger(report.id);
    // A finger that began or ended in this frame takes no more reports, so a quick tap shows Began
    // in one frame and Ended in the next.
    if (finger && (finger->phase == TouchPhase::Began || finger->phase == TouchPhase::Ended))
        return false;
    if (report.phase == TouchPhase::Began && !finger) {
        state->pointer = state->fingers.emplace_back(report);
    } else if (finger) {
        // Several moves in one frame add up: from x = 10 to 13 and then 18 gives a delta of 8.
        // Reports other than Began for an unknown finger are dropped.
        finger->delta += report.position - std::exchange(finger->position, report.position);
        if (report.phase == TouchPhase::Ended || finger->delta != Vec2())
            finger->phase = report.phase == TouchPhase::Ended ? TouchPhase::Ended : TouchPhase::Moved;
    }
    return true;
}

// A repeated press of a held key changes nothing, so key repeat does not count as a new press.
bool Apply(const KeyReport& report) {
    const TouchPhase* phase = state->keys.Find(report.key);
    if (report.down && !phase)
        state->keys[report.key] = TouchPhase::Began;
    else if (!report.down && phase && *phase == TouchPhase::Began)
        return false;
    else if (!report.down)
        state->keys.Remove(report.key);
    return true;
}

template <class Report>
void ApplyAll(std::deque<Report>& reports) {
    // Stops at the first report that must wait, even if later ones concern other fingers or keys,
    // so the order is kept.
    while (!reports.empty() && Apply(reports.front()))
        reports.pop_front();
}

void AgeFingersAndKeys() {
    std::erase_if(state->fingers, [](const Finger& finger) { return finger.phase == TouchPhase::Ended; });
    for (Finger& finger : state->fingers)
        finger = {finger.id, finger.position, {}, TouchPhase::Stationary};
    // When the pointer's finger is gone, an older finger still on the screen does not take its
    // place.
    if (state->pointer && !FindFinger(state->pointer->id))
        state->pointer.reset();
    for (auto& [key, phase] : state->keys)
        phase = TouchPhase::Stationary;
}

void Announce(const Finger& finger) {
    if (finger.phase == TouchPhase::Began)
        state->down(finger);
    else if (finger.phase == TouchPhase::Ended)
        state->up(finger);
}

} // namespace

const std::vector<Finger>& Input::Fingers() {
    return state->fingers;
}

Event<const Finger&>& Input::FingerDown() {
    return state->down;
}

Event<const Finger&>& Input::FingerUp() {
    return state->up;
}

bool Input::PointerPressed() {
    return state->pointer && state->pointer->phase == TouchPhase::Began;
}

bool Input::PointerHeld() {
    return state->pointer && !PointerReleased();
}

bool Input::PointerReleased() {
    return state->pointer && state->pointer->phase == TouchPhase::Ended;
}

Vec2 Input::PointerPosition() {
    return state->pointerPosition;
}

bool Input::KeyHeld(std::string_view key) {
    return state->keys.Contains(key);
}

bool Input::KeyPressed(std::string_view key) {
    // KeyHeld comes first, so Find has a value to point to.
    return KeyHeld(key) && *state->keys.Find(key) == TouchPhase::Began;
}

Vec2 Input::LookDrag() {
    return state->lookDrag;
}

Vec2 Input::Stick(std::string_view control) {
    const Vec2* value = state->sticks.Find(control);
    return value ? *value : Vec2();
}

void Input::SetStick(std::string_view control, Vec2 value) {
    // Neither BeginFrame nor ReleaseAll resets a stick, so its writer must set it back to zero.
    state->sticks[control] = value;
}

void Input::ReportTouch(int id, TouchPhase phase, Vec2 position) {
    state->touchReports.push_back({id, position, {}, phase});
}

void Input::ReportKey(std::string key, bool down) {
    state->keyReports.push_back({std::move(key), down});
}

void Input::ReportLookDrag(Vec2 pixels) {
    state->reportedDrag += pixels;
}

void Input::ReleaseAll() {
    // The queues are emptied before the new Ended reports go in, or those would be lost too. Keys
    // vanish at once, but fingers pass through Ended in the next BeginFrame so that FingerUp is
    // raised for them.
    state->touchReports.clear();
    state->keyReports.clear();
    state->keys.Clear();
    for (const Finger& finger : state->fingers)
        ReportTouch(finger.id, TouchPhase::Ended, finger.position);
}

void Input::BeginFrame() {
    // Ageing must come first: it turns last frame's Began into Stationary, without which Apply
    // would hold back the waiting reports.
    AgeFingersAndKeys();
    ApplyAll(state->touchReports);
    ApplyAll(state->keyReports);
    state->lookDrag = std::exchange(state->reportedDrag, {});
    if (state->pointer) {
        // The finger is sure to be found, as ageing has dropped a pointer without one and Apply
        // sets it only along with a new finger.
        state->pointer = *FindFinger(state->pointer->id);
        state->pointerPosition = state->pointer->position;
    }
    // Comes last, so listeners see the finished frame. They may call ReleaseAll, which only queues
    // touches and leaves this vector alone.
    for (const Finger& finger : state->fingers)
        base::CallAndLog([&] { Announce(finger); });
}

} // namespace engine
