#pragma once

#include "studio/content/ContentAsset.h"

// The content store's file: one MS-NRBF stream. Its root has one member, an array of the assets; their bytes follow as
// arrays of their own.
namespace mossel::Content {

std::string WriteAssetStream(const std::vector<ContentAsset>& assets);

/// None when the stream's root is of another class. Throws base::FormatError for anything else that is not such a
/// stream.
std::optional<std::vector<ContentAsset>> ReadAssetStream(std::string_view stream);

} // namespace mossel::Content
