/*
 * Both functions rest on the order of the enum: its values index the table of names, and those up
 * to ARGB32 count as supported.
 */
#include "engine/render/TextureFormat.h"

namespace engine {

std::string_view TextureFormatName(TextureFormat format) {
    constexpr std::string_view Names[] = {"Alpha8", "R8",   "RG16",     "RGB24",      "RGBA32",  "ARGB32",
                                          "R16",    "RG32", "RGBAHalf", "ETC2_RGBA8", "ASTC_4x4"};
    return Names[static_cast<int>(format)];
}

bool SupportsTextureFormat(TextureFormat format) {
    return format <= TextureFormat::ARGB32;
}

} // namespace engine
