#pragma once

#include "engine/http/Http.h"
#include "sdk/core/utility/FileUtility.h"
#include "sdk/core/web/FileDownloaderStatusCode.h"

namespace Halvern::Web {

/// Downloads one address into one file, once. Make it with make_shared: it keeps itself alive while it runs.
/// Nothing is thrown: every failure ends in Failed, with a FileDownloaderStatusCode and a text.
class FileDownloadRequest : public std::enable_shared_from_this<FileDownloadRequest> {
public:
    static constexpr int DefaultTimeout = 60'000;

    /// The time-out is in milliseconds without any data; less than 1 means the default.
    FileDownloadRequest(std::string fileUrl, std::string_view destinationPath,
                        TargetDirectory target = TargetDirectory::Global, int timeout = 0);
    /// To the address's own file name.
    FileDownloadRequest(const std::string& fileUrl, TargetDirectory target, int timeout = 0);

    static bool& DispatchEventsToMainThreadByDefault();

    void StartDownload();
    void CancelDownload() { cancellation.Cancel(); }

    const std::string& FileUrl() const { return fileUrl; }
    const std::string& DestinationPath() const { return destinationPath; }
    float DownloadProgress() const { return progress; }

    bool Completed() const { return completed; }
    // Once completed.
    int StatusCode() const { return statusCode; }
    const std::string& Error() const { return error; }
    const NullableText& ContentType() const { return contentType; }

    Event<> DownloadProgressChanged;
    Event<float> DownloadProgressChangedTo;
    Event<> Succeded, Failed;
    /// After either.
    Event<> Executed;

    bool overwriteIfExists = false;
    bool dispatchEventsInMainThread = DispatchEventsToMainThreadByDefault(); ///< Else on the transfer's thread.

private:
    bool PrepareFolder();
    void OnProgress(float fraction);
    void OnFinished(const engine::HttpResponse& response);
    void Finish(int code, std::string text = {});
    void Dispatch(const Callback<>& raise) const;

    std::string fileUrl;
    std::string destinationPath;
    int timeout;
    base::CancellationSource cancellation;

    std::atomic<float> progress = 0;
    std::atomic<bool> completed = false;
    int statusCode = 0;
    std::string error;
    NullableText contentType;
};

} // namespace Halvern::Web
