/*
 * Finds a colour by binary search among keys in order of time, and reads such keys from JSON,
 * refusing those out of order because the search relies on it.
 */
#include "engine/render/Gradient.h"

#include "base/types/Scalars.h"

namespace engine {

Color Gradient::Evaluate(float time) const {
    if (keys.empty())
        return Color::White;
    const auto next = std::ranges::upper_bound(keys, time, {}, &Key::time);
    if (next == keys.begin())
        return next->color;
    const Key& last = next[-1];
    if (next == keys.end())
        return last.color;
    // Here last.time <= time < next->time, so the span is never zero. With keys at 0.5 and 1, time
    // 0.75 blends them half and half.
    return base::Lerp(last.color, next->color, base::InverseLerp(last.time, next->time, time));
}

void Gradient::ReadJson(const base::Json& json, base::JsonReader&) {
    keys.clear();
    for (const base::Json& key : json.AsArray()) {
        const auto& pair = key.AsArray();
        if (pair.size() != 2)
            throw base::FormatError("expected a time and a colour");
        keys.push_back({pair[0].AsFloat(), base::FromJson<Color>(pair[1])});
    }
    // Equal times pass and make a hard step: at that time the search goes past both, so the later
    // key's colour holds.
    if (!std::ranges::is_sorted(keys, {}, &Key::time))
        throw base::FormatError("the times must rise");
}

} // namespace engine
