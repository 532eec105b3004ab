#pragma once

#include "sdk/core/assets/AssetsConfigNode.h"
#include "sdk/core/assets/IAssetsService.h"

#include <map>

namespace Halvern::Assets {

class AssetsService : public CoreService, public IAssetsService, public AssetsModule {
public:
    using IAssetsService::LoadTemporaryTexture;

    std::vector<std::string>& GetDefaultVariants() override { return defaultVariants; }

    std::shared_ptr<AssetRequest> GetCurrentDownloadRequest(const ResourceName& name) const override;
    void CancelDownload(const ResourceName& name) override;
    bool IsResourceUpToDate(const ResourceName& name) const override;
    void DeleteCachedResource(const ResourceName& name) override;
    std::string GetCachedResourcePath(const ResourceName& name) const override;
    void DownloadResource(const ResourceName& name, Progress progress, Outcome succeeded, Outcome failed) override;
    std::shared_ptr<TextureRequest> LoadTexture(const ResourceName& name, TextureHandler ended,
                                                TextureHandler progressUpdated) override;
    std::shared_ptr<BundleRequest> LoadBundle(const ResourceName& name, BundleHandler ended,
                                              BundleHandler progressUpdated) override;

    bool IsTemporaryResourceUpToDate(const std::string& url, std::uint32_t version) const override;
    void DeleteTemporaryResource(const std::string& url) override;
    NullableText GetCachedTemporaryResourcePath(const std::string& url) const override;
    void DownloadTemporaryResource(const std::string& url, std::uint32_t version, Progress progress, Outcome succeeded,
                                   Outcome failed) override;
    std::shared_ptr<TextureRequest> LoadTemporaryTexture(const std::string& url, std::uint32_t version,
                                                         const TextureLoadArgs& args, TextureHandler ended,
                                                         TextureHandler progressUpdated) override;
    std::shared_ptr<BundleRequest> LoadTemporaryBundle(const std::string& url, std::uint32_t version,
                                                       BundleHandler ended, BundleHandler progressUpdated) override;

private:
    using RequestPtr = std::shared_ptr<AssetRequest>;
    using DownloadPtr = std::shared_ptr<AssetFileDownloadRequest>;

    /// A copy, because a patch may change the node meanwhile.
    struct Choice : AssetsResourceVariant {
        std::string cachePath;
        std::string title; ///< For the log.
    };

    void OnInitialize() override;
    void OnDeinitialize() override;
    void RemoveUndefinedResources() const;
    void RemoveUnusedTemporaryFiles() const;

    Choice Choose(const ResourceName& name) const;
    const AssetsResourceVariant& ChooseVariant(const AssetsResource& resource, const NullableText& name) const;
    static bool IsShippedCopyUsable(const Choice& choice);
    static bool AdoptOlderCopy(const Choice& choice);
    DownloadPtr MakeDownload(const Choice& choice, const std::string& path) const;
    DownloadPtr MakeDownload(const std::string& url, const std::string& path, std::uint32_t version) const;

    void Load(const RequestPtr& request, const Choice& choice);
    void LoadTemporary(const RequestPtr& request, const std::string& url, std::uint32_t version);
    void Download(const RequestPtr& request, const Choice& choice, Progress progress = {}, Outcome succeeded = {},
                  Outcome failed = {});
    static void Run(const RequestPtr& request, const DownloadPtr& download, Progress progress = {},
                    Outcome succeeded = {}, Outcome failed = {});
    static void LoadFromFile(AssetRequest& request, const std::string& path, TargetDirectory folder);
    RequestPtr RunningDownload(const std::string& cachePath) const;

    std::shared_ptr<AssetsConfigNode> configNode;
    std::vector<std::string> defaultVariants;
    std::map<std::string, std::weak_ptr<AssetRequest>> downloads; ///< The latest of each configured cache path.
};

} // namespace Halvern::Assets
