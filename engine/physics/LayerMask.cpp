/*
 * Reads a set of layers from a JSON list, replacing what the mask held: [0, 3] gives 1 + 8 = 9.
 */
#include "engine/physics/LayerMask.h"

#include "base/Errors.h"
#include "base/Json.h"

namespace engine {

void LayerMask::ReadJson(const base::Json& json, base::JsonReader&) {
    bits = 0;
    for (const base::Json& layer : json.AsArray()) {
        if (layer.AsInteger() < 0 || layer.AsInteger() > 31)
            throw base::FormatError("expected layers from 0 to 31");
        bits |= 1u << layer.AsInteger();
    }
}

} // namespace engine
