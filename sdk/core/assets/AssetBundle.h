#pragma once

#include "sdk/core/Vocabulary.h"

#include <atomic>

namespace Halvern::Assets {

/// Named files packed into one. It is gzip around the bundle's name and then each file's name and bytes, each of them
/// written as its length in decimal, ":" and the bytes.
class AssetBundle {
public:
    /// Throws FormatError. Any thread may call these two. The share of the bundle read so far, from 0 to 1, goes to
    /// `progress` when one is given.
    static AssetBundle Unpack(std::string_view bytes, std::atomic<float>* progress = nullptr);
    std::string Pack() const;

    /// Null when one of that name is loaded already. A bundle stays loaded until Unload.
    static std::shared_ptr<AssetBundle> Load(AssetBundle bundle);
    static std::shared_ptr<AssetBundle> FindLoaded(std::string_view name);
    void Unload() const;

    std::string name;
    OrderedMap<std::string, std::string> files;
};

} // namespace Halvern::Assets
