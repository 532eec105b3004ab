#pragma once

#include "sdk/core/assets/AssetRequest.h"
#include "sdk/core/services/CoreService.h"

namespace Halvern::Assets {

/// A resource of the configuration. Without a variant it is the first one that is among the default variants.
struct ResourceName {
    ResourceName(std::string resource, NullableText variant = {})
        : resource(std::move(resource)), variant(std::move(variant)) {}
    ResourceName(const char* resource) : resource(resource) {}

    std::string resource;
    NullableText variant;
};

/// Files from a server, with a cache. A configured resource comes from the shipped copy, else the cache, else the
/// server; a temporary one is any address, and is dropped when it has not been used for some days.
///
/// A name that is not configured throws ArgumentError. A request may be finished when it is returned. Main thread only.
class IAssetsService : public virtual ICoreService {
public:
    using Progress = IAssetFileDownloadRequest::Progress;
    using Outcome = IAssetFileDownloadRequest::Outcome;
    using TextureHandler = TextureRequest::Handler;
    using BundleHandler = BundleRequest::Handler;

    void AddDefaultVariant(std::string variant) { GetDefaultVariants().push_back(std::move(variant)); }
    virtual std::vector<std::string>& GetDefaultVariants() = 0;

    bool IsDownloadingResource(const ResourceName& name) const { return GetCurrentDownloadRequest(name) != nullptr; }
    virtual std::shared_ptr<AssetRequest> GetCurrentDownloadRequest(const ResourceName& name) const = 0;
    virtual void CancelDownload(const ResourceName& name) = 0;
    virtual bool IsResourceUpToDate(const ResourceName& name) const = 0;
    virtual void DeleteCachedResource(const ResourceName& name) = 0;
    /// A global path, whether or not a file is there.
    virtual std::string GetCachedResourcePath(const ResourceName& name) const = 0;

    // While a resource is being downloaded, these three fail for it.

    virtual void DownloadResource(const ResourceName& name, Progress progress = {}, Outcome succeeded = {},
                                  Outcome failed = {}) = 0;
    virtual std::shared_ptr<TextureRequest> LoadTexture(const ResourceName& name, TextureHandler ended = {},
                                                        TextureHandler progressUpdated = {}) = 0;
    virtual std::shared_ptr<BundleRequest> LoadBundle(const ResourceName& name, BundleHandler ended = {},
                                                      BundleHandler progressUpdated = {}) = 0;

    [[deprecated("This method is obsolete. Use IsResourceUpToDate instead.")]] bool
    IsBundleUpToDate(const ResourceName& name) const {
        return IsResourceUpToDate(name);
    }
    [[deprecated("This method is obsolete. Use DeleteCachedResource instead.")]] void
    DeleteCachedBundle(const ResourceName& name) {
        DeleteCachedResource(name);
    }
    [[deprecated("This method is obsolete. Use DownloadResource instead.")]] void
    DownloadBundle(const ResourceName& name, Progress progress = {}, Outcome succeeded = {}, Outcome failed = {}) {
        DownloadResource(name, std::move(progress), std::move(succeeded), std::move(failed));
    }

    virtual bool IsTemporaryResourceUpToDate(const std::string& url, std::uint32_t version) const = 0;
    virtual void DeleteTemporaryResource(const std::string& url) = 0;
    /// A global path; none when the cache has no record of the address.
    virtual NullableText GetCachedTemporaryResourcePath(const std::string& url) const = 0;
    virtual void DownloadTemporaryResource(const std::string& url, std::uint32_t version, Progress progress,
                                           Outcome succeeded, Outcome failed) = 0;
    /// Kept as the arguments say: a format alone, or {format, mipCount, linear}.
    virtual std::shared_ptr<TextureRequest> LoadTemporaryTexture(const std::string& url, std::uint32_t version,
                                                                 const TextureLoadArgs& args, TextureHandler ended = {},
                                                                 TextureHandler progressUpdated = {}) = 0;
    std::shared_ptr<TextureRequest> LoadTemporaryTexture(const std::string& url, std::uint32_t version,
                                                         TextureHandler ended = {},
                                                         TextureHandler progressUpdated = {}) {
        return LoadTemporaryTexture(url, version, TextureLoadArgs(), std::move(ended), std::move(progressUpdated));
    }
    virtual std::shared_ptr<BundleRequest> LoadTemporaryBundle(const std::string& url, std::uint32_t version,
                                                               BundleHandler ended = {},
                                                               BundleHandler progressUpdated = {}) = 0;
};

/// What the assets service was called before services had that name.
class AssetsModule : public virtual ICoreService {};

} // namespace Halvern::Assets
