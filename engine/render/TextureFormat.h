#pragma once

#include <string_view>

namespace engine {

/// How a texture's pixels could be laid out on the graphics card: channels and bits a channel, or a block-compressed
/// layout. The number in a name is bits a pixel.
enum class TextureFormat { Alpha8, R8, RG16, RGB24, RGBA32, ARGB32, R16, RG32, RGBAHalf, ETC2_RGBA8, ASTC_4x4 };

std::string_view TextureFormatName(TextureFormat format);
/// The renderer keeps pictures at 8 bits a channel, so it has no textures of wider or block-compressed formats.
bool SupportsTextureFormat(TextureFormat format);

} // namespace engine
