// The studio content store's file, which an older version of the game may have left behind.
#include "studio/content/AssetStream.h"

#include "base/Errors.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace mossel::Content;
    std::optional<std::vector<ContentAsset>> assets;
    try {
        assets = ReadAssetStream(std::string_view(reinterpret_cast<const char*>(data), size));
    } catch (const base::FormatError&) {
        return 0; // Malformed input is expected; anything else escaping is a fault.
    }
    // The assets that were read are written back as a stream that reads as them.
    if (assets && ReadAssetStream(WriteAssetStream(*assets)) != assets)
        std::abort();
    return 0;
}
