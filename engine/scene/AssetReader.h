#pragma once

#include "base/types/JsonReader.h"
#include "engine/scene/Resources.h"

namespace engine {

/// Reads shipped data, where a text in place of a shared object is the path of another asset.
class AssetReader : public base::JsonReader {
protected:
    std::shared_ptr<void> FindShared(const std::string& path, const base::Type& expected) override {
        return Resources::Load(path, expected);
    }
};

} // namespace engine
