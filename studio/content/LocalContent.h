#pragma once

#include "studio/content/ContentAsset.h"

namespace mossel::Content {

/// The assets on this device. Every change rewrites the one file that holds them; a failed write is logged.
class LocalContent {
public:
    /// Loads the file.
    LocalContent();

    const std::vector<ContentAsset>& GetAllAssets() const { return assets; }
    /// May be null.
    const ContentAsset* GetAsset(std::string_view id) const;

    /// Adds it, or replaces the one with its id; neither if the write fails.
    void SaveAsset(const ContentAsset& asset);
    /// Takes everything from the entry but keeps the bytes.
    void UpdateAssetMetadata(const Config::ContentEntry& entry);
    /// Drops the assets that are not listed.
    void UpdateAssetsExistance(const std::vector<Config::ContentEntry>& content);

private:
    void Load();
    void Replace(std::vector<ContentAsset> changed);

    std::vector<ContentAsset> assets;
};

} // namespace mossel::Content
