#pragma once

#include "studio/content/ContentAsset.h"

namespace mossel::Content {

/// The assets on this device. Every change rewrites the one file that holds them. A write that fails throws
/// base::IoError after the change has been made in memory, so the assets stay usable for this run.
class LocalContent {
public:
    /// Loads the file.
    LocalContent();

    const std::vector<ContentAsset>& GetAllAssets() const { return assets; }
    /// May be null.
    const ContentAsset* GetAsset(std::string_view id) const;

    /// Adds it, or replaces the one with its id.
    void SaveAsset(const ContentAsset& asset);
    /// Takes everything from the entry but keeps the bytes.
    void UpdateAssetMetadata(const Config::ContentEntry& entry);
    /// Drops the assets that are not listed.
    void UpdateAssetsExistance(const std::vector<Config::ContentEntry>& content);

private:
    void Load();
    void Save() const;

    std::vector<ContentAsset> assets;
};

} // namespace mossel::Content
