// The decoder's fuzz entry. scripts/fuzz builds it with libFuzzer; the unit tests run it over damaged fixtures.
#include "sdk/crosspromo/codecs/GifDecoder.h"

#include "base/Errors.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using Halvern::CrossPromo::Codecs::GifDecoder;
    // Large screens are the unit tests' business; here each would cost a large allocation and slow the search.
    if (size >= 10 && std::int64_t(data[6] | data[7] << 8) * (data[8] | data[9] << 8) > 256 * 256)
        return 0;
    GifDecoder decoder(std::string(reinterpret_cast<const char*>(data), size));
    try {
        for (int frames = 0; const auto* image = decoder.NextImage(); ++frames) {
            // Every frame is the whole screen, and no file makes more than the budget allows.
            if (!image->rawImage || image->rawImage->size() != std::size_t(image->width) * image->height)
                std::abort();
            if ((frames + 1) * std::int64_t(image->rawImage->size()) * 4 > GifDecoder::MaxFrameBytes)
                std::abort();
        }
    } catch (const base::FormatError&) {
        // Malformed input is expected; anything else escaping is a fault.
    }
    return 0;
}
