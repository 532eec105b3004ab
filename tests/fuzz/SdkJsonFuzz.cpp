// The SDK's JSON reader, as servers, stored patches and the configuration reach it.
#include "sdk/core/json/Json.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using Halvern::Json;
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    Halvern::PropertyTreePtr tree;
    try {
        tree = Json::GetPropertyTreeFromJson(text);
    } catch (const base::FormatError&) {
        return 0; // Malformed input is expected; anything else escaping is a fault.
    }
    // What the SDK writes of a tree it read must read again, as the same tree.
    const std::string written = Json::GetJsonFromPropertyTree(*tree);
    if (Json::GetJsonFromPropertyTree(*Json::GetPropertyTreeFromJson(written)) != written)
        std::abort();
    return 0;
}
