#pragma once

#include "sdk/core/assets/AssetsRequestStatusCode.h"

namespace Halvern::Web {
class FileDownloadRequest;
}

namespace Halvern::Assets {

class IAssetFileDownloadRequest {
public:
    using Progress = Callback<float>;
    using Outcome = Callback<IAssetFileDownloadRequest&>;

    virtual ~IAssetFileDownloadRequest() = default;
    virtual bool IsDone() const = 0;
    virtual bool IsSuccessful() const = 0;
    /// An AssetsRequestStatusCode.
    virtual int StatusCode() const = 0;
    virtual std::string Error() const = 0;
    virtual std::string FileUrl() const = 0;
    /// The global path; after a success, that of the cached file.
    virtual std::string DestinationPath() const = 0;
    /// Relative to the cache, and only after a download.
    virtual std::string DownloadedFileLocation() const = 0;

    virtual void StartDownload(Progress progress = {}, Outcome succeeded = {}, Outcome failed = {}) = 0;
    /// It then fails, a little later.
    virtual void CancelDownload() = 0;
};

/// Stands for a download that could not even start.
class FailedProcessingAssetFileDownloadRequest : public IAssetFileDownloadRequest {
public:
    explicit FailedProcessingAssetFileDownloadRequest(std::string url) : url(std::move(url)) {}

    bool IsDone() const override { return true; }
    bool IsSuccessful() const override { return false; }
    int StatusCode() const override { return 0; }
    std::string Error() const override { return "Request failed during processing."; }
    std::string FileUrl() const override { return url; }
    std::string DestinationPath() const override { return {}; }
    std::string DownloadedFileLocation() const override { return {}; }
    void StartDownload(Progress, Outcome, Outcome) override {}
    void CancelDownload() override {}

private:
    std::string url;
};

/// Downloads one file into the cache, in place of any older copy. Make it with make_shared. Main thread only.
class AssetFileDownloadRequest : public IAssetFileDownloadRequest,
                                 public std::enable_shared_from_this<AssetFileDownloadRequest> {
public:
    /// The time-out is in milliseconds.
    AssetFileDownloadRequest(std::string url, std::string relativeSavePath, std::uint32_t version, int timeout)
        : url(std::move(url)), relativeSavePath(std::move(relativeSavePath)), version(version), timeout(timeout) {}

    bool IsDone() const override { return isDone; }
    bool IsSuccessful() const override { return isSuccessful; }
    int StatusCode() const override { return statusCode; }
    std::string Error() const override { return error; }
    std::string FileUrl() const override { return url; }
    std::string DestinationPath() const override;
    std::string DownloadedFileLocation() const override { return downloadedFileLocation; }

    void StartDownload(Progress progress = {}, Outcome succeeded = {}, Outcome failed = {}) override;
    void CancelDownload() override;
    /// Ends it without a transfer.
    void Finalize(bool success);

private:
    void OnTransferEnded(const Web::FileDownloadRequest& ended);
    void Store(const NullableText& mimeType);

    std::string url;
    std::string relativeSavePath;
    std::string downloadPath; ///< Where the transfer writes.
    std::uint32_t version;
    int timeout;

    std::weak_ptr<Web::FileDownloadRequest> transfer; ///< It owns this request while it runs.
    bool downloadStarted = false;
    bool isDone = false;
    bool isSuccessful = false;
    int statusCode = 0;
    std::string error;
    std::string downloadedFileLocation;
};

} // namespace Halvern::Assets
