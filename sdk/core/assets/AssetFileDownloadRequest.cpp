/*
 * Fetches one file into the cache and records it there. StartDownload drops the old copy and hands
 * the work to a Web::FileDownloadRequest, whose Executed event leads to OnTransferEnded. That
 * translates the status, lets Store write the metadata and finalizes, all before the caller's
 * handler runs. One request makes at most one transfer.
 */
#include "sdk/core/assets/AssetFileDownloadRequest.h"

#include "sdk/core/assets/Cache.h"
#include "sdk/core/logging/Log.h"
#include "sdk/core/web/FileDownloadRequest.h"

namespace Halvern::Assets {

using Code = AssetsRequestStatusCode;

std::string AssetFileDownloadRequest::DestinationPath() const {
    return Cache::GlobalPath(relativeSavePath);
}

void AssetFileDownloadRequest::StartDownload(Progress progress, Outcome succeeded, Outcome failed) {
    // Finalize sets this without a transfer too, so a request answered from the cache cannot be
    // started afterwards.
    if (isDone)
        return Log::Error("The download process has already been finalized.");
    if (std::exchange(downloadStarted, true))
        return Log::Error("The download process has already been started");

    // An outdated copy is never a fallback, so it goes even if the transfer fails.
    Cache::DeleteFile(relativeSavePath, false);
    downloadPath = Cache::BeginDownload(relativeSavePath);

    const auto download =
        std::make_shared<Web::FileDownloadRequest>(url, downloadPath, Cache::CacheTargetDirectory, timeout);
    transfer = download;
    download->overwriteIfExists = download->dispatchEventsInMainThread = true;
    download->DownloadProgressChangedTo += progress;
    // The handler's `self` keeps this request alive during the transfer. `ended` is a raw pointer
    // because a shared one would make the download own itself.
    download->Executed += [self = shared_from_this(), ended = download.get(), succeeded, failed] {
        self->OnTransferEnded(*ended);
        self->isSuccessful ? succeeded(*self) : failed(*self);
    };
    download->StartDownload();
}

void AssetFileDownloadRequest::CancelDownload() {
    if (const auto download = transfer.lock())
        download->CancelDownload();
}

void AssetFileDownloadRequest::OnTransferEnded(const Web::FileDownloadRequest& ended) {
    statusCode = Code::AnalyzeFileDownloaderStatusCode(ended.StatusCode());
    error = ended.Error();
    if (statusCode == Code::Success)
        Store(ended.ContentType());
    // Store still hands `downloadPath` on, so this comes after it, and it runs for a failed
    // transfer as well.
    Cache::EndDownload(downloadPath);
    // Tested afresh, since Store may have turned Success into a disk error.
    Finalize(statusCode == Code::Success);
}

void AssetFileDownloadRequest::Store(const NullableText& mimeType) {
    try {
        // Both paths stay as they were when CreateFileMeta throws.
        downloadedFileLocation = relativeSavePath =
            Cache::CreateFileMeta(relativeSavePath, downloadPath, version, mimeType);
    } catch (const base::Error& failure) {
        const auto* io = dynamic_cast<const base::IoError*>(&failure);
        const bool diskFull = io && FileUtility::IsDiskFull(*io);
        Log::ErrorFormat("Could not create meta file for asset '{0}' in version '{1}'{2}", relativeSavePath, version,
                         diskFull ? ", because disk is full." : ". The file might be corrupted.");
        statusCode = diskFull ? Code::NoSpaceOnDisk : Code::ResourceSaveFailed;
        error = *Code::GetMessage(statusCode);
    }
}

void AssetFileDownloadRequest::Finalize(bool success) {
    isDone = true;
    isSuccessful = success;
}

} // namespace Halvern::Assets
