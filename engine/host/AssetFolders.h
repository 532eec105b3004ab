#pragma once

namespace engine {

/// Makes the shipped and the baked assets available as Resources.
void AddAssetFolders();

} // namespace engine
