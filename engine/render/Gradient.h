#pragma once

#include "engine/scene/Vocabulary.h"

namespace engine {

/// Colours along a line. In data: [[0, "#ffd9a0"], [0.5, "#ffffff"], [1, "#30406080"]].
class Gradient {
public:
    struct Key {
        float time;
        Color color;
    };

    Gradient() = default;
    /// By rising time.
    Gradient(std::initializer_list<Key> keys) : keys(keys) {}

    /// Before the first key and after the last, that key's colour. White when there are none.
    Color Evaluate(float time) const;

    void ReadJson(const base::Json& json, base::JsonReader&);

private:
    std::vector<Key> keys;
};

} // namespace engine
