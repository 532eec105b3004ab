#pragma once

#include "sdk/core/assets/AssetFileDownloadRequest.h"
#include "sdk/core/assets/TextureLoadArgs.h"
#include "sdk/core/utility/FileUtility.h"

namespace engine {
class Texture;
}

namespace Halvern::Assets {

class AssetBundle;

enum class AssetRequestState { Idle, Downloading, Loading };

/// The getting of one asset. A plain one only downloads.
class AssetRequest : public std::enable_shared_from_this<AssetRequest> {
public:
    virtual ~AssetRequest() = default;

    AssetRequestState State() const { return state; }
    bool IsDone() const { return isDone; }
    bool IsSuccessful() const { return isSuccessful; }
    const std::string& Error() const { return error; }
    /// An AssetsRequestStatusCode.
    int StatusCode() const { return statusCode; }
    float Progress() const { return progress; }

    /// It finishes at once as closed by the client, and a second time when the download reports that it was cancelled.
    void CancelDownload();

protected:
    virtual void OnProgress() {}
    virtual void OnFinished() {}
    virtual void Load(const std::string& /*path*/, TargetDirectory) { Succeed(); }

    void Succeed();
    void Fail(int code, std::string text);
    void SetProgress(float value);

private:
    friend class AssetsService;

    void Finish();

    std::shared_ptr<IAssetFileDownloadRequest> fileDownloadRequest;
    AssetRequestState state = AssetRequestState::Idle;
    bool isDone = false;
    bool isSuccessful = false;
    std::string error;
    int statusCode = 0;
    float progress = 0;
};

/// A request that hands an asset over.
template <class Self>
class LoadRequest : public AssetRequest {
public:
    using Handler = Callback<Self&>;

    Event<Self&> ProgressUpdated;
    Event<Self&> Finished;

private:
    void OnProgress() override { ProgressUpdated(static_cast<Self&>(*this)); }
    void OnFinished() override { Finished(static_cast<Self&>(*this)); }
};

/// Of a JPG or PNG picture.
class TextureRequest : public LoadRequest<TextureRequest> {
public:
    explicit TextureRequest(Assets::TextureLoadArgs args = {}) : loadArgs(args) {}

    const std::shared_ptr<engine::Texture>& LoadedTexture() const { return texture; }
    const ITextureLoadArgs& TextureLoadArgs() const { return loadArgs; }

private:
    void Load(const std::string& path, TargetDirectory folder) override;

    std::shared_ptr<engine::Texture> texture;
    Assets::TextureLoadArgs loadArgs;
};

class BundleRequest : public LoadRequest<BundleRequest> {
public:
    const std::shared_ptr<AssetBundle>& Bundle() const { return bundle; }
    void Complete(std::shared_ptr<AssetBundle> loaded);

private:
    void Load(const std::string& path, TargetDirectory folder) override;
    /// Follows the unpacking once a frame, and drops it when the core is torn down meanwhile.
    static Task<> LoadInBackground(std::shared_ptr<BundleRequest> request, std::string path, TargetDirectory folder);

    std::shared_ptr<AssetBundle> bundle;
};

} // namespace Halvern::Assets
