/*
 * Runs each download as a coroutine that waits for the HTTP response, then broadcasts one result,
 * good or bad, to the subscribers of one shared component.
 */
#include "studio/MosselDataDownloader.h"

#include "base/ProcessState.h"
#include "engine/http/Http.h"
#include "studio/HostObject.h"
#include "studio/Logger.h"

namespace mossel::Components {
namespace {
base::ProcessState<base::Ref<MosselDataDownloader>> instance;
}

MosselDataDownloader& MosselDataDownloader::Instance() {
    return EnsureHosted(*instance, "[MosselDataDownloader]");
}

int MosselDataDownloader::Download(std::string dataId, std::string url) {
    // Counting up first makes the first download 1, so a default-built result, numbered 0, matches
    // none.
    GetData(std::move(dataId), std::move(url), ++requests);
    return requests;
}

// Taken by value, the strings live in the coroutine while it waits, after the caller's own may be
// gone.
base::Routine MosselDataDownloader::GetData(std::string dataId, std::string url, int number) {
    Utils::Logger::Info("Downloading from: " + url);
    const auto request = engine::Http::Send({.url = url});
    const engine::HttpResponse response = co_await request;

    DownloadedData result{dataId, {}, number};
    if (response.IsSuccess()) {
        // Set only on success, so an empty body still differs from a failure.
        result.Data = response.body;
    } else {
        const std::string reason = response.error.empty() ? fmt::format("HTTP {}", response.status) : response.error;
        Utils::Logger::Error("error occurred while downloading: " + reason);
    }
    OnDataDownloadCompleted(result);
}

} // namespace mossel::Components
