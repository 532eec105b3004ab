/*
 * Drives a request from its start to its one way out, Finish, which Succeed, Fail and
 * CancelDownload all go through. A texture is read and decoded inside Load, so it ends before Load
 * returns. A bundle is read, unpacked on a background thread and followed frame by frame by a
 * coroutine, which then registers it and calls Complete. Result fields are set before Finish,
 * because Finish calls the handlers.
 */
#include "sdk/core/assets/AssetRequest.h"

#include "base/Wait.h"
#include "engine/render/Texture.h"
#include "sdk/core/Core.h"
#include "sdk/core/assets/AssetBundle.h"
#include "sdk/core/assets/IAssetsService.h"
#include "sdk/core/logging/Log.h"

namespace Halvern::Assets {

using Code = AssetsRequestStatusCode;

void AssetRequest::CancelDownload() {
    // Finish sets the state to Idle, so a second cancel ends here with a warning and does not
    // finish the request again.
    if (state != AssetRequestState::Downloading)
        return Log::Warning("Cannot cancel request which is currently not downloading file.");
    fileDownloadRequest->CancelDownload();
    isSuccessful = false;
    statusCode = Code::ClientClosedRequest;
    error = *Code::GetMessage(statusCode);
    Finish();
}

void AssetRequest::Succeed() {
    isSuccessful = true;
    statusCode = Code::Success;
    error.clear();
    Log::Info("Asset request has been completed.");
    Finish();
}

void AssetRequest::Fail(int code, std::string text) {
    isSuccessful = false;
    // An empty text replaces the code as well: Fail(401, "") reports UnknownError, 1. Pass a text
    // to keep the code.
    statusCode = text.empty() ? Code::UnknownError : code;
    error = text.empty() ? "Unknown texture request error." : text;
    Log::Error(text.empty() ? "Asset request finished with an unknown error."
                            : "Asset request finished with an error: \"" + text + "\".");
    Finish();
}

void AssetRequest::SetProgress(float value) {
    progress = value;
    OnProgress();
}

void AssetRequest::Finish() {
    // Progress handlers therefore see 1 while IsDone is still false; handlers of the end see the
    // request done and Idle.
    SetProgress(1);
    isDone = true;
    state = AssetRequestState::Idle;
    OnFinished();
}

void TextureRequest::Load(const std::string& path, TargetDirectory folder) {
    const std::string globalPath = FileUtility::GetGlobalPathToFile(path, folder);
    try {
        const NullableText bytes = FileUtility::ReadBinaryFile(path, folder);
        if (!bytes)
            Log::WarningFormat("Resource \"{0}\" is read as null, please check if file exist.", globalPath);
        else if (!engine::SupportsTextureFormat(loadArgs.Format()))
            Log::WarningFormat("Current platform does not support this format {0}. The texture will be decompressed.",
                               engine::TextureFormatName(loadArgs.Format()));
        // A file read as null goes on as empty bytes, so the same catch covers it if decoding
        // throws.
        texture = std::make_shared<engine::Texture>(engine::Bitmap::Decode(bytes.value_or("")));
    } catch (const base::Error&) {
        return Fail(Code::ResourceLoadFailed,
                    "Requested texture cannot be loaded. Make sure it is encoded as jpg or png.");
    }
    Log::InfoFormat("Loaded Texture from path {0}.", globalPath);
    Succeed();
}

void BundleRequest::Load(const std::string& path, TargetDirectory folder) {
    // The coroutine takes a shared pointer of its own, so the request outlives a caller that drops
    // it.
    LoadInBackground(std::static_pointer_cast<BundleRequest>(shared_from_this()), path, folder);
}

Task<> BundleRequest::LoadInBackground(std::shared_ptr<BundleRequest> request, std::string path,
                                       TargetDirectory folder) {
    const Ref<IAssetsService> service = Core::Assets();
    const std::string bytes = FileUtility::ReadBinaryFile(path, folder).value_or("");
    // Shared with the background thread, which may still be writing to it after this coroutine has
    // given up.
    const auto progress = std::make_shared<std::atomic<float>>(0.0f);
    const Task<AssetBundle> unpacking =
        base::RunInBackground([bytes, progress] { return AssetBundle::Unpack(bytes, progress.get()); });
    // However fast the thread is, the request never ends inside the call that made it.
    for (co_await base::NextFrame(); !unpacking.IsDone(); co_await base::NextFrame()) {
        if (!service || Core::IsDeinitializing())
            break;
        request->SetProgress(*progress);
    }

    // A failed unpacking becomes a null bundle, so Complete reports it just like a bundle whose
    // name is loaded already.
    const bool broken = unpacking.IsDone() && unpacking.Failure() != nullptr;
    if (!service || Core::IsDeinitializing()) {
        // What is still unpacking is dropped with the request: a bundle is loaded only below.
        request->SetProgress(0);
        request->Fail(Code::ClientClosedRequest, *Code::GetMessage(Code::ClientClosedRequest));
    } else {
        // Reached only once unpacking is done, as the loop otherwise leaves through the branch
        // above.
        request->Complete(broken ? nullptr : AssetBundle::Load(unpacking.Result()));
    }
}

void BundleRequest::Complete(std::shared_ptr<AssetBundle> loaded) {
    bundle = std::move(loaded);
    if (bundle)
        Succeed();
    else
        Fail(Code::ResourceLoadFailed,
             "Requested asset bundle cannot be loaded. Make sure it has not been loaded already.");
}

} // namespace Halvern::Assets
