/*
 * Holds the assets in memory, looked up by Id, and mirrors them in one file. The constructor loads
 * that file, and each changing method alters the list first and then calls Save, which writes all
 * of it again. When loading fails, the error is logged and the list stays empty, so ContentManager
 * treats every entry as missing.
 */
#include "studio/content/LocalContent.h"

#include "base/Errors.h"
#include "base/Files.h"
#include "engine/storage/Folders.h"
#include "studio/Logger.h"
#include "studio/content/AssetStream.h"

#include <algorithm>
#include <fmt/format.h>

namespace mossel::Content {
namespace {

using Utils::Logger;

std::string Path() {
    return engine::Folders::Files() + "/MosselData.dat";
}

const char* NameOf(Config::ContentType type) {
    using enum Config::ContentType;
    return type == Image ? "Image" : type == Gif ? "Gif" : type == Video ? "Video" : "Unknown";
}

} // namespace

LocalContent::LocalContent() {
    // A missing file, as on a first run, is no error and leaves the list empty.
    if (base::FileExists(Path()))
        Load();
    for (const ContentAsset& asset : assets) {
        Logger::Info("Asset id: " + asset.Id);
        Logger::Info(fmt::format("Asset type: {}", NameOf(asset.Type)));
        Logger::Info("Asset file path: " + asset.FilePath);
        Logger::Info(fmt::format("Asset bytes count: {}", asset.Bytes ? asset.Bytes->size() : 0));
        Logger::Info(fmt::format("Asset timestamp: {}", asset.FileTimestamp));
        Logger::Info("Asset target url: " + asset.TargetUrl);
        Logger::Info(fmt::format("Asset show limit: {}", asset.ShowLimit));
    }
}

void LocalContent::Load() {
    try {
        // A root of another class gives none, while other failures throw. The list is assigned
        // only after a complete read, so it never holds half a file.
        auto stored = ReadAssetStream(base::ReadFile(Path()));
        if (!stored)
            return Logger::Error("Couldn't load assets from " + Path());
        assets = std::move(*stored);
        Logger::Info(fmt::format("Loaded {} assets from {}", assets.size(), Path()));
    } catch (const base::Error& error) {
        Logger::Error(fmt::format("Couldn't deserialize local content: {}", error.what()));
    }
}

// Points into the list, so the result must not be used after a call that adds or removes assets.
const ContentAsset* LocalContent::GetAsset(std::string_view id) const {
    const auto found = std::ranges::find(assets, id, &ContentAsset::Id);
    return found != assets.end() ? &*found : nullptr;
}

void LocalContent::SaveAsset(const ContentAsset& asset) {
    Logger::Info("Saving: " + asset.Id);
    // Searching first keeps each Id unique in the list.
    const auto same = std::ranges::find(assets, asset.Id, &ContentAsset::Id);
    (same != assets.end() ? *same : assets.emplace_back()) = asset;
    Save();
}

void LocalContent::UpdateAssetMetadata(const Config::ContentEntry& entry) {
    // The old bytes are copied into the new asset before it replaces the old one. An entry without
    // a local asset is ignored, and nothing is written.
    const auto asset = std::ranges::find(assets, entry.Name, &ContentAsset::Id);
    if (asset == assets.end())
        return;
    *asset = CreateContentAsset(entry, asset->Bytes);
    Save();
}

void LocalContent::UpdateAssetsExistance(const std::vector<Config::ContentEntry>& content) {
    // An asset stays if some entry's Name equals its Id, so an empty content list removes them
    // all.
    std::erase_if(assets, [&](const ContentAsset& asset) {
        return std::ranges::count(content, asset.Id, &Config::ContentEntry::Name) == 0;
    });
    Save();
}

void LocalContent::Save() const {
    // The whole stream is built in memory before the file is touched, so the cost of any change
    // grows with the size of all stored bytes.
    base::ReplaceFile(Path(), WriteAssetStream(assets));
}

} // namespace mossel::Content
