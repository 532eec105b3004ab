#pragma once

#include <cstdint>
#include <initializer_list>

namespace base {
class Json;
class JsonReader;
} // namespace base

namespace engine {

/// A set of layers. In data it is a list of their numbers.
struct LayerMask {
    static constexpr LayerMask All() { return {~0u}; }
    static constexpr LayerMask Of(std::initializer_list<int> layers) {
        LayerMask mask;
        for (const int layer : layers)
            mask.bits |= 1u << layer;
        return mask;
    }

    constexpr bool Has(int layer) const { return bits >> layer & 1; }
    void ReadJson(const base::Json& json, base::JsonReader&);

    std::uint32_t bits = 0;
};

} // namespace engine
