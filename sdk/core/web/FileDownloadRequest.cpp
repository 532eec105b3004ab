#include "sdk/core/web/FileDownloadRequest.h"

#include "base/Files.h"
#include "base/ProcessState.h"
#include "sdk/core/frame/ThreadUtility.h"
#include "sdk/core/logging/Log.h"

#include <filesystem>

namespace Halvern::Web {
namespace {

using Code = FileDownloaderStatusCode;
using Failure = engine::HttpResponse::Failure;

base::ProcessState<bool> dispatchByDefault;

std::string FileNameOf(const std::string& url) {
    const std::string path = url.substr(0, url.find_first_of("?#"));
    return path.substr(path.rfind('/') + 1);
}

} // namespace

NullableText FileDownloaderStatusCode::GetMessage(int code) {
    const OrderedMap<int, const char*> messages{
        {Success, "File has been successfully downloaded."},
        {UnknownError, "Unknown file downloading error."},
        {Timeout, "Request timed out."},
        {FileSaveFailed, "Unknown error while saving file on disk."},
        {NoSpaceOnDisk, "Not enough space on disk to save file."},
        {FileAlreadyExist,
         "Destination target file exists. Set OverwriteIfExists to true, if you want to enable file overwrites"},
        {BadWebRequest, "Invalid web request."},
        {WebRequestCanceled, "Web request has been cancelled."},
        {ServerError, "Unknown server error."}};
    return messages.Contains(code) ? NullableText(*messages.Find(code)) : std::nullopt;
}

FileDownloadRequest::FileDownloadRequest(std::string fileUrl, std::string_view destinationPath, TargetDirectory target,
                                         int timeout)
    : fileUrl(std::move(fileUrl)), destinationPath(FileUtility::GetGlobalPathToFile(destinationPath, target)),
      timeout(timeout >= 1 ? timeout : DefaultTimeout) {}

FileDownloadRequest::FileDownloadRequest(const std::string& fileUrl, TargetDirectory target, int timeout)
    : FileDownloadRequest(fileUrl, FileNameOf(fileUrl), target, timeout) {}

bool& FileDownloadRequest::DispatchEventsToMainThreadByDefault() {
    return *dispatchByDefault;
}

void FileDownloadRequest::StartDownload() {
    if (!overwriteIfExists && base::FileExists(destinationPath)) {
        return Finish(Code::FileAlreadyExist, fmt::format("Destination target file ({}) exists. Set OverwriteIfExists "
                                                          "to true, if you want to enable file overwrites.",
                                                          destinationPath));
    }
    if (!PrepareFolder())
        return;
    const auto self = shared_from_this();
    engine::Http::Start({.url = fileUrl,
                         .timeout = timeout / 1000.0,
                         .saveTo = destinationPath,
                         .onProgress = [self](float fraction) { self->OnProgress(fraction); }},
                        cancellation.Token(),
                        [self](const engine::HttpResponse& response) { self->OnFinished(response); });
}

bool FileDownloadRequest::PrepareFolder() {
    try {
        base::CreateFolder(std::filesystem::absolute(destinationPath).parent_path());
        return true;
    } catch (const base::IoError& failure) {
        if (FileUtility::IsDiskFull(failure)) {
            Log::ErrorFormat("Can't start download, because disk is full. HResult: {0}, Message: {1} ",
                             FileUtility::GetHResult(failure), failure.what());
            Finish(Code::NoSpaceOnDisk, "There is no space on the disk.");
        } else if (FileUtility::IsAccessDenied(failure)) {
            const std::string text = "Can't start download, because cannot create directory: Permission denied.";
            Log::ErrorFormat("{0} Message: {1} ", text, failure.what());
            Finish(Code::UnknownError, text);
        } else {
            Finish(Code::UnknownError, std::string("IoError: ") + failure.what());
        }
        return false;
    }
}

void FileDownloadRequest::OnProgress(float fraction) {
    const float wholePercent = std::floor(fraction * 100) / 100;
    progress = wholePercent;
    Dispatch([self = shared_from_this(), wholePercent] {
        self->DownloadProgressChanged();
        self->DownloadProgressChangedTo(wholePercent);
    });
}

void FileDownloadRequest::OnFinished(const engine::HttpResponse& response) {
    contentType = response.Header("Content-Type");
    if (response.IsSuccess())
        return Finish(Code::Success);

    switch (response.failure) {
    case Failure::Cancelled:
        return Finish(Code::WebRequestCanceled, "Request has been cancelled.");
    case Failure::TimedOut:
        return Finish(Code::Timeout, *Code::GetMessage(Code::Timeout));
    case Failure::File:
        if (!FileUtility::IsDiskFull({response.error, response.fileError}))
            return Finish(Code::FileSaveFailed,
                          "Unhandled IO exception during file download.\n" + response.error + " ");
        Log::Error("Can't start download, because disk is full");
        return Finish(Code::NoSpaceOnDisk, "There is no space on the disk to download the file");
    case Failure::None:
        return Finish(Code::AnalyzeHttpStatusCode(response.status),
                      fmt::format("The remote server returned an error: ({}).", response.status));
    default:
        return Finish(std::max(Code::AnalyzeHttpStatusCode(response.status), Code::UnknownError), response.error);
    }
}

void FileDownloadRequest::Finish(int code, std::string text) {
    statusCode = code;
    error = std::move(text);
    completed = true;
    Dispatch([self = shared_from_this()] {
        self->statusCode == Code::Success ? self->Succeded() : self->Failed();
        self->Executed();
    });
}

void FileDownloadRequest::Dispatch(const Callback<>& raise) const {
    dispatchEventsInMainThread ? ThreadUtility::ExecuteOnMainThread(raise) : base::CallAndLog(raise);
}

} // namespace Halvern::Web
