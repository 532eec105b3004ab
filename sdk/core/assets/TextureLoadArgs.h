#pragma once

#include "engine/render/TextureFormat.h"

namespace Halvern::Assets {

/// How a loaded picture is to be kept.
class ITextureLoadArgs {
public:
    virtual ~ITextureLoadArgs() = default;
    virtual engine::TextureFormat Format() const = 0;
    /// -1 for every level down to one pixel.
    virtual int MipCount() const = 0;
    /// The pixels are linear rather than sRGB colour.
    virtual bool Linear() const = 0;
};

class TextureLoadArgs : public ITextureLoadArgs {
public:
    TextureLoadArgs() = default;
    TextureLoadArgs(engine::TextureFormat format, int mipCount = -1, bool linear = false)
        : format(format), mipCount(mipCount), linear(linear) {}

    engine::TextureFormat Format() const override { return format; }
    int MipCount() const override { return mipCount; }
    bool Linear() const override { return linear; }

private:
    engine::TextureFormat format = engine::TextureFormat::RG32;
    int mipCount = -1;
    bool linear = false;
};

} // namespace Halvern::Assets
