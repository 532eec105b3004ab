/*
 * Registers the source folder and then the baked folder with Resources.
 */
#include "engine/host/AssetFolders.h"

#include "engine/scene/Resources.h"

namespace engine {

void AddAssetFolders() {
    Resources::AddFolder(SOURCE_ASSETS);
    Resources::AddFolder(BAKED_ASSETS);
}

} // namespace engine
