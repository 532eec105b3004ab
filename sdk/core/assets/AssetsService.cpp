/*
 * Finds, downloads and loads assets, either resources named in the config or temporary files known
 * by their URL. For a resource, Choose picks the variant and its cache path; Load then tries the
 * shipped copy, the cache and at last a download. Run ties a download to its request, so that a
 * finished transfer leads on to LoadFromFile. `downloads` remembers the latest request for each
 * cache path of a resource, weakly, so that a second download to the same path is refused.
 * OnInitialize must come first, since the rest reads `configNode`.
 */
#include "sdk/core/assets/AssetsService.h"

#include "sdk/core/Core.h"
#include "sdk/core/assets/AssetBundle.h"
#include "sdk/core/assets/AssetsUtility.h"
#include "sdk/core/assets/Cache.h"
#include "sdk/core/logging/Log.h"

namespace Halvern::Assets {
namespace {

// Handlers are attached before any loading starts, because a request can end inside the call that
// makes it.
template <class Request, class... Arguments>
std::shared_ptr<Request> MakeRequest(const Callback<Request&>& ended, const Callback<Request&>& progressUpdated,
                                     Arguments... arguments) {
    auto request = std::make_shared<Request>(arguments...);
    request->Finished += ended;
    request->ProgressUpdated += progressUpdated;
    return request;
}

// Ends a download that needs no transfer, in the order a real one would: full progress, then the
// final state, then the handler, which thus sees a finished request.
void Answer(AssetFileDownloadRequest& download, bool success, const IAssetsService::Progress& progress,
            const IAssetsService::Outcome& outcome) {
    progress(1);
    download.Finalize(success);
    outcome(download);
}

} // namespace

void AssetsService::OnInitialize() {
    configNode = Core::Config()->GetConfigNode<AssetsConfigNode>(AssetsConfigNode::ConfigKey);
    // Both clean-ups read the config node, so they follow its assignment.
    RemoveUndefinedResources();
    RemoveUnusedTemporaryFiles();
}

void AssetsService::OnDeinitialize() {
    defaultVariants.clear();
    // The map is emptied before the loop, because cancelling runs handlers, and one that calls the
    // service could otherwise change the map during the iteration.
    for (const auto& [path, latest] : std::exchange(downloads, {})) {
        if (const RequestPtr request = latest.lock(); request && request->State() == AssetRequestState::Downloading)
            request->CancelDownload();
    }
    // An empty node instead of null: a later Choose finds no resource and throws ArgumentError.
    configNode = std::make_shared<AssetsConfigNode>();
}

// Starts from all cached files and strikes out those the config accounts for; what is left is
// deleted. With a and b cached and only a configured, b goes. Paths are compared as text, so both
// sides must have the same form.
void AssetsService::RemoveUndefinedResources() const {
    std::vector<std::string> cached = Cache::GetFilesInDirectory(AssetsUtility::ResourcesRelativePath);
    for (const AssetsResource& resource : configNode->resources) {
        for (const AssetsResourceVariant& variant : resource.GetVariants()) {
            try {
                std::erase(cached, AssetsUtility::GetVariantCachePath(resource, variant));
            } catch (const base::ArgumentError& error) {
                // One bad variant is only logged, so the others still get their files struck off
                // the list.
                Log::Error(error.what());
            }
        }
    }
    for (const std::string& path : cached) {
        Log::InfoFormat("Removed undefined assets resource from the cache: {0}", Cache::DataPath(path));
        Cache::DeleteFile(path, true);
    }
}

void AssetsService::RemoveUnusedTemporaryFiles() const {
    for (const std::string& path : Cache::GetFilesInDirectory(AssetsUtility::TemporaryFilesRelativePath)) {
        const std::string dataPath = Cache::DataPath(path);
        const base::TimeSpan unused = base::DateTime::UtcNow() - Cache::GetLastAccessTimeToFile(dataPath);
        // With the default of 7, a file unused for 8 days goes and one unused for exactly 7 stays.
        if (unused.TotalDays() > configNode->temporaryResourcesRetention) {
            Log::InfoFormat("Removed unused assets temporary file from the cache: {0}", dataPath);
            Cache::DeleteFile(path, false);
        }
    }
}

// Throws ArgumentError for an unknown resource and, through ChooseVariant, when no variant fits.
AssetsService::Choice AssetsService::Choose(const ResourceName& name) const {
    const auto resource = std::ranges::find(configNode->resources, name.resource, &AssetsResource::identifier);
    if (resource == configNode->resources.end())
        throw base::ArgumentError("Could not find resource named \"" + name.resource + "\" in Assets config.");
    const AssetsResourceVariant& variant = ChooseVariant(*resource, name.variant);
    // The title is for log texts: resource map with variant hd reads "map" variant "hd".
    return {variant, AssetsUtility::GetVariantCachePath(*resource, variant),
            '"' + name.resource + '"' + (variant.identifier.empty() ? "" : " variant \"" + variant.identifier + '"')};
}

const AssetsResourceVariant& AssetsService::ChooseVariant(const AssetsResource& resource,
                                                          const NullableText& name) const {
    // A name given for a resource without variants skips this, finds nothing in the empty list and
    // throws.
    if (!name && !resource.HasVariants())
        return resource.defaultVariant;
    for (const AssetsResourceVariant& variant : resource.variants) {
        // Without a name the resource's own order decides, not that of `defaultVariants`: variants
        // low, high with defaults high, low give low.
        if (name ? variant.identifier == name : std::ranges::count(defaultVariants, variant.identifier) > 0)
            return variant;
    }
    throw base::ArgumentError(
        name ? fmt::format("Variant with identifier \"{}\" does not exist in \"{}\" resource.", *name,
                           resource.identifier)
             : fmt::format("Resource with identifier \"{}\" contains at least one variant. None from default variants "
                           "were found. Use GetVariant with variantName instead.",
                           resource.identifier));
}

bool AssetsService::IsShippedCopyUsable(const Choice& choice) {
    // A shipped version 3 serves a required 2, but not a required 4. The disk is asked last, only
    // when the config allows the copy.
    return !choice.streamingAssetsPath.empty() && choice.versionInStreamingAssets >= choice.requiredVersion &&
           FileUtility::FileExists(choice.streamingAssetsPath, TargetDirectory::StreamingAssets);
}

// Earlier versions cached a resource under its path on the server.
bool AssetsService::AdoptOlderCopy(const Choice& choice) {
    const NullableText older = AssetsUtility::GetFilePathInCache(choice.serverRelativePath);
    // An equal path means there is nothing to move, and a copy that is too old is left where it
    // is.
    if (!older || older == choice.cachePath || !Cache::IsCachedVersionUpToDate(*older, choice.requiredVersion))
        return false;
    Log::InfoFormat("Moving resource {0} to the new path...", choice.title);
    Cache::MoveFile(*older, choice.cachePath);
    // True tells the callers that the cache path now holds a good copy, so they do not check its
    // version again.
    return true;
}

AssetsService::DownloadPtr AssetsService::MakeDownload(const Choice& choice, const std::string& path) const {
    // A variant's own server takes precedence over the common one. The required version goes along
    // and is recorded with the file.
    const std::string& custom = choice.customServerConfig.url;
    return MakeDownload(
        AssetsUtility::CombineUri(custom.empty() ? configNode->serverConfig.url : custom, choice.serverRelativePath),
        path, choice.requiredVersion);
}

AssetsService::DownloadPtr AssetsService::MakeDownload(const std::string& url, const std::string& path,
                                                       std::uint32_t version) const {
    return std::make_shared<AssetFileDownloadRequest>(url, path, version, configNode->timeout);
}

// Entries are not removed when a download ends, so finding one proves nothing: its request may be
// gone or its transfer over.
AssetsService::RequestPtr AssetsService::RunningDownload(const std::string& cachePath) const {
    const auto latest = downloads.find(cachePath);
    const RequestPtr request = latest != downloads.end() ? latest->second.lock() : nullptr;
    // The transfer is asked, not the request. A cancelled request is done at once, but its path
    // stays taken until the transfer has ended.
    return request && !request->fileDownloadRequest->IsDone() ? request : nullptr;
}

void AssetsService::Download(const RequestPtr& request, const Choice& choice, Progress progress, Outcome succeeded,
                             Outcome failed) {
    const DownloadPtr download = MakeDownload(choice, choice.cachePath);
    Log::InfoFormat("Downloading resource {0} from remote server...", choice.title);
    // Replaces any earlier entry for this path, so callers must have found no running download
    // first.
    downloads[choice.cachePath] = request;
    Run(request, download, progress, succeeded, failed);
}

// The handlers hold `request` by shared pointer. That keeps it alive during the transfer even if
// nobody else does, as `downloads` is only weak.
void AssetsService::Run(const RequestPtr& request, const DownloadPtr& download, Progress progress, Outcome succeeded,
                        Outcome failed) {
    // State and download are set before the start, because cancelling the request needs both.
    request->state = AssetRequestState::Downloading;
    request->fileDownloadRequest = download;
    download->StartDownload(
        [=](float fraction) {
            request->SetProgress(fraction);
            progress(fraction);
        },
        [=](IAssetFileDownloadRequest& done) {
            // A cancellation that came too late for the transfer has finished the request already.
            if (!request->IsDone())
                LoadFromFile(*request, done.DownloadedFileLocation(), Cache::CacheTargetDirectory);
            succeeded(done);
        },
        [=](IAssetFileDownloadRequest& done) {
            // After a cancel this is the request's second end, and its status changes from 499 to
            // what the transfer reported.
            request->Fail(done.StatusCode(), done.Error());
            failed(done);
        });
}

void AssetsService::LoadFromFile(AssetRequest& request, const std::string& path, TargetDirectory folder) {
    // Must precede Load, which may finish at once and set Idle; the other order would leave a
    // finished request in Loading.
    request.state = AssetRequestState::Loading;
    request.Load(path, folder);
}

// The first source that fits wins: shipped copy, cached copy, then download. A request that meets
// a running download fails at once and does not wait for it.
void AssetsService::Load(const RequestPtr& request, const Choice& choice) {
    if (IsShippedCopyUsable(choice)) {
        if (choice.versionInStreamingAssets > choice.requiredVersion) {
            Log::WarningFormat("Resource {0} version in streaming assets is higher than required. It can cause "
                               "unexpected error in future updates.",
                               choice.title);
        }
        Log::InfoFormat("Loading resource {0} from streaming assets...", choice.title);
        LoadFromFile(*request, choice.streamingAssetsPath, TargetDirectory::StreamingAssets);
    } else if (AdoptOlderCopy(choice) || Cache::IsCachedVersionUpToDate(choice.cachePath, choice.requiredVersion)) {
        Log::InfoFormat("Loading resource {0} from local cache...", choice.title);
        LoadFromFile(*request, Cache::DataPath(choice.cachePath), Cache::CacheTargetDirectory);
    } else if (RunningDownload(choice.cachePath)) {
        request->Fail(AssetsRequestStatusCode::AlreadyDownloading,
                      "Another request is already downloading the resource variant. Check if any request is "
                      "downloading the variant before starting the download. ");
    } else {
        Download(request, choice);
    }
}

std::shared_ptr<TextureRequest> AssetsService::LoadTexture(const ResourceName& name, TextureHandler ended,
                                                           TextureHandler progressUpdated) {
    const auto request = MakeRequest(ended, progressUpdated);
    // Choose throws before any loading begins. A copy on disk is loaded within this call, so
    // `ended` may run before the caller has the request.
    Load(request, Choose(name));
    return request;
}

std::shared_ptr<BundleRequest> AssetsService::LoadBundle(const ResourceName& name, BundleHandler ended,
                                                         BundleHandler progressUpdated) {
    const Choice choice = Choose(name);
    const auto request = MakeRequest(ended, progressUpdated);
    // Memory comes first because AssetBundle::Load gives null for a name already loaded, which
    // would fail the request. A variant without a resource name skips the look-up.
    if (const auto loaded = choice.resourceName.empty() ? nullptr : AssetBundle::FindLoaded(choice.resourceName)) {
        Log::InfoFormat("Loading asset bundle \"{0}\" from memory...", choice.resourceName);
        request->Complete(loaded);
    } else {
        Load(request, choice);
    }
    return request;
}

// Only puts the file into the cache. Exactly one of the two outcome handlers is called, at once if
// a copy is usable or a download is already running.
void AssetsService::DownloadResource(const ResourceName& name, Progress progress, Outcome succeeded, Outcome failed) {
    const Choice choice = Choose(name);
    if (IsResourceUpToDate(name) || AdoptOlderCopy(choice))
        Answer(*MakeDownload(choice, Cache::DataPath(choice.cachePath)), true, progress, succeeded);
    else if (RunningDownload(choice.cachePath))
        Answer(*MakeDownload(choice, choice.cachePath), false, progress, failed);
    else
        Download(std::make_shared<AssetRequest>(), choice, progress, succeeded, failed);
}

std::shared_ptr<AssetRequest> AssetsService::GetCurrentDownloadRequest(const ResourceName& name) const {
    return RunningDownload(Choose(name).cachePath);
}

void AssetsService::CancelDownload(const ResourceName& name) {
    const RequestPtr request = GetCurrentDownloadRequest(name);
    if (!request) {
        Log::WarningFormat("There is no asset download request being active for the resource: {0}{1}.", name.resource,
                           name.variant ? " with variant " + *name.variant : "");
    } else if (request->State() == AssetRequestState::Downloading) {
        request->CancelDownload();
    }
}

// Moves nothing and ignores a copy under the older path, so DownloadResource tries AdoptOlderCopy
// separately.
bool AssetsService::IsResourceUpToDate(const ResourceName& name) const {
    const Choice choice = Choose(name);
    return IsShippedCopyUsable(choice) || Cache::IsCachedVersionUpToDate(choice.cachePath, choice.requiredVersion);
}

// Touches only the cache; a copy shipped with the app remains usable.
void AssetsService::DeleteCachedResource(const ResourceName& name) {
    Cache::DeleteFile(Choose(name).cachePath, true);
}

// Returns a path without checking here that a file exists.
std::string AssetsService::GetCachedResourcePath(const ResourceName& name) const {
    return Cache::GlobalPath(Cache::DataPath(Choose(name).cachePath));
}

void AssetsService::LoadTemporary(const RequestPtr& request, const std::string& url, std::uint32_t version) {
    if (const NullableText cached = Cache::GetCachedFilePathForUrl(url, version)) {
        Log::InfoFormat("Will load resource '{0}' from local cache under path '{1}'.", url, cached);
        LoadFromFile(*request, *cached, Cache::CacheTargetDirectory);
    } else {
        Log::InfoFormat("Will download resource '{0}' from remote server.", url);
        // Not entered in `downloads`, which holds configured resources only, so neither
        // GetCurrentDownloadRequest nor CancelDownload finds it. The base path has no extension
        // yet.
        Run(request, MakeDownload(url, AssetsUtility::GetTemporaryBasePath(url), version));
    }
}

std::shared_ptr<TextureRequest> AssetsService::LoadTemporaryTexture(const std::string& url, std::uint32_t version,
                                                                    const TextureLoadArgs& args, TextureHandler ended,
                                                                    TextureHandler progressUpdated) {
    const auto request = MakeRequest(ended, progressUpdated, args);
    LoadTemporary(request, url, version);
    return request;
}

std::shared_ptr<BundleRequest> AssetsService::LoadTemporaryBundle(const std::string& url, std::uint32_t version,
                                                                  BundleHandler ended, BundleHandler progressUpdated) {
    const auto request = MakeRequest(ended, progressUpdated);
    LoadTemporary(request, url, version);
    return request;
}

void AssetsService::DownloadTemporaryResource(const std::string& url, std::uint32_t version, Progress progress,
                                              Outcome succeeded, Outcome failed) {
    if (url.empty()) {
        Log::ErrorFormat("Invalid url `{0}`.", url);
        progress(1);
        // Lives on the stack, so the handler must not keep a reference to it after returning.
        FailedProcessingAssetFileDownloadRequest refusal(url);
        failed(refusal);
    } else if (const NullableText cached = Cache::GetCachedFilePathForUrl(url, version)) {
        Answer(*MakeDownload(url, *cached, version), true, progress, succeeded);
    } else {
        Log::InfoFormat("Downloading resource \"{0}\" from remote server...", url);
        // The pointer made here is dropped at once; the running transfer's handler keeps the
        // download alive.
        MakeDownload(url, AssetsUtility::GetTemporaryBasePath(url), version)
            ->StartDownload(progress, succeeded, failed);
    }
}

bool AssetsService::IsTemporaryResourceUpToDate(const std::string& url, std::uint32_t version) const {
    return Cache::GetCachedFilePathForUrl(url, version).has_value();
}

void AssetsService::DeleteTemporaryResource(const std::string& url) {
    Cache::DeleteFile(AssetsUtility::GetTemporaryBasePath(url), true);
}

// Any cached version will do, as none is asked for. Null means there is no metadata.
NullableText AssetsService::GetCachedTemporaryResourcePath(const std::string& url) const {
    const std::string savePath = AssetsUtility::GetTemporaryBasePath(url);
    const std::optional<AssetMetadata> meta = Cache::LoadFileMeta(savePath);
    // The extension comes from the metadata: base path tmp/ab with .png gives tmp/ab.png, made
    // global.
    return meta ? NullableText(Cache::GlobalPath(savePath + meta->fileExtension)) : std::nullopt;
}

} // namespace Halvern::Assets
