/*
 * Carries out one HTTP request with libcurl on the calling thread. Transfer builds a CurlTransfer,
 * whose constructor sets every option, optionally reroutes it to the local server, and then runs
 * it. Run drives curl in short steps, and curl calls back into OnHeader and OnBody, which fill the
 * response or the file. Whatever goes wrong ends in Fail, and a recorded failure stops the loop.
 */
#include "engine/http/Transfer.h"

#include "base/text/Text.h"

#include <chrono>
#include <cstring>
#include <curl/curl.h>
#include <fmt/format.h>

namespace engine {
namespace {

using Failure = HttpResponse::Failure;
using WallClock = std::chrono::steady_clock;

constexpr int PollMilliseconds = 20;
constexpr long MostRedirects = 50;
constexpr std::size_t LargestBody = 64 << 20; ///< In memory; a file may be larger.

template <auto Release>
struct Releaser {
    void operator()(auto* handle) const { Release(handle); }
};
using List = std::unique_ptr<curl_slist, Releaser<curl_slist_free_all>>;

void Append(List& list, const std::string& line) {
    // Appending may return a new head, so the list gives up its pointer first and takes back the
    // result. Otherwise reset would free the nodes still in use.
    list.reset(curl_slist_append(list.release(), line.c_str()));
}

std::string EscapeUrl(std::string_view url) {
    std::string escaped;
    // A percent sign passes unchanged, so parts that are already escaped are not escaped twice:
    // "/a b%20c" becomes "/a%20b%20c".
    for (const unsigned char c : url)
        escaped += c > ' ' && c < 0x7F ? std::string(1, char(c)) : fmt::format("%{:02X}", c);
    return escaped;
}

bool HasLineBreak(std::string_view text) {
    return text.find_first_of("\r\n") != text.npos;
}

// Holds the request by reference, so the request must outlive it. Curl keeps the object's address
// for the callbacks, so it must stay where it was built.
class CurlTransfer {
public:
    explicit CurlTransfer(const HttpRequest& request) : request(request) {
        Set(CURLOPT_URL, EscapeUrl(request.url).c_str());
        Set(CURLOPT_PROTOCOLS_STR, "http,https");
        // A redirect to any other scheme, such as file, ends the transfer.
        Set(CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
        Set(CURLOPT_FOLLOWLOCATION, long(request.followRedirects));
        Set(CURLOPT_MAXREDIRS, MostRedirects);
        // Without this curl may use signals for timeouts in name lookup, which does not work with
        // several threads.
        Set(CURLOPT_NOSIGNAL, 1L);
        if (request.decompress)
            Set(CURLOPT_ACCEPT_ENCODING, "gzip, deflate");
        Set(CURLOPT_HEADERFUNCTION, &Receive<&CurlTransfer::OnHeader>);
        Set(CURLOPT_HEADERDATA, this);
        Set(CURLOPT_WRITEFUNCTION, &Receive<&CurlTransfer::OnBody>);
        Set(CURLOPT_WRITEDATA, this);
        SetMethodAndHeaders();
    }

    void ConnectTo(const LocalNetwork::Server& server) {
        Append(routes, fmt::format(":443:127.0.0.1:{}", server.httpsPort));
        Append(routes, fmt::format("::127.0.0.1:{}", server.httpPort));
        Set(CURLOPT_CONNECT_TO, routes.get());
        // An empty proxy also overrides the ones named in environment variables, which would
        // otherwise receive the connection.
        Set(CURLOPT_PROXY, "");
        curl_blob authority{const_cast<char*>(server.authority.data()), server.authority.size(), CURL_BLOB_COPY};
        Set(CURLOPT_CAINFO_BLOB, &authority);
        // Clears the default certificate directory, so that only the authority set above counts.
        Set(CURLOPT_CAPATH, static_cast<const char*>(nullptr));
    }

    // Can be called once, as it moves the response out. The poll returns after at most 20 ms,
    // which bounds how long a cancellation or a timeout goes unnoticed. Closing the file is
    // checked too, because buffered bytes may fail to be written only then.
    HttpResponse Run(const base::CancellationToken& token) {
        const std::unique_ptr<CURLM, Releaser<curl_multi_cleanup>> multi(curl_multi_init());
        curl_multi_add_handle(multi.get(), easy.get());
        while (response.failure == Failure::None && Advance(multi.get(), token))
            curl_multi_poll(multi.get(), nullptr, 0, PollMilliseconds, nullptr);
        curl_multi_remove_handle(multi.get(), easy.get());

        // An empty body still makes a file.
        if (response.IsSuccess() && IsSaving() && (!OpenFile() || std::fclose(file.release()) != 0))
            FailOnFile();
        // Part of a file would pass for the whole of it.
        if (response.failure != Failure::None && madeFile) {
            // After a cancellation or a broken transfer the file is still open, so it is closed
            // before it is removed.
            file.reset();
            std::remove(request.saveTo.c_str());
        }
        return std::move(response);
    }

private:
    // Curl reads the value through C varargs, with no conversion. The caller must pass exactly the
    // type the option expects, hence 1L, long(...) and curl_off_t.
    void Set(CURLoption option, auto value) { curl_easy_setopt(easy.get(), option, value); }

    void SetMethodAndHeaders() {
        if (request.body || request.method == "POST") {
            // The explicit size lets a body contain zero bytes. Curl does not copy the body, so it
            // is read from the request during the transfer. A POST without a body gets an empty
            // one, or curl would try to read it from standard input.
            Set(CURLOPT_POSTFIELDSIZE_LARGE, curl_off_t(request.body ? request.body->size() : 0));
            Set(CURLOPT_POSTFIELDS, request.body ? request.body->data() : "");
        }
        // Setting the body above has made the request a POST, and a custom method only replaces
        // that word, as for PUT with a body. POST itself is not set as a custom method, since curl
        // would then repeat it after redirects that turn it into a GET.
        if (request.method == "HEAD")
            Set(CURLOPT_NOBODY, 1L);
        else if (request.method != "POST")
            Set(CURLOPT_CUSTOMREQUEST, request.method.c_str());

        // A line break would let a value start a header of its own. The failure recorded here
        // keeps Run from entering its loop, so nothing is sent.
        bool broken = HasLineBreak(request.method);
        for (const auto& [name, value] : request.headers) {
            broken |= HasLineBreak(name) || HasLineBreak(value);
            Append(headers, name + ": " + value);
        }
        Set(CURLOPT_HTTPHEADER, headers.get());
        if (broken)
            Fail(Failure::Other, "A header or the method contains a line break.");
    }

    /// False when the transfer has ended.
    bool Advance(CURLM* multi, const base::CancellationToken& token) {
        if (token.IsCancelled())
            return Fail(Failure::Cancelled, "The request was cancelled.");
        int running = 0;
        curl_multi_perform(multi, &running);
        // Both outcomes give false, but only a bad result records a failure. If a callback stopped
        // the transfer, its own reason was recorded first and curl's write error is dropped.
        if (int left = 0; const CURLMsg* ended = curl_multi_info_read(multi, &left))
            return ended->data.result != CURLE_OK &&
                   Fail(FailureOf(ended->data.result), curl_easy_strerror(ended->data.result));
        // Measures silence, not total time: a long download goes on while bytes keep arriving.
        // Only Receive resets the clock, so connecting and uploading count as silence.
        if (std::chrono::duration<double>(WallClock::now() - lastArrival).count() > request.timeout)
            return Fail(Failure::TimedOut, "The request timed out.");
        return true;
    }

    static Failure FailureOf(CURLcode code) {
        switch (code) {
        case CURLE_COULDNT_RESOLVE_HOST:
        case CURLE_COULDNT_CONNECT:
        case CURLE_SSL_CONNECT_ERROR:
        case CURLE_PEER_FAILED_VERIFICATION:
        case CURLE_GOT_NOTHING:
        case CURLE_SEND_ERROR:
        case CURLE_RECV_ERROR:
            return Failure::Connection;
        default:
            return code == CURLE_OPERATION_TIMEDOUT ? Failure::TimedOut : Failure::Other;
        }
    }

    template <bool (CurlTransfer::*Handle)(std::string_view)>
    static std::size_t Receive(char* data, std::size_t, std::size_t size, void* self) {
        // Adapts a member function to curl's plain function pointer. Curl's element size is always
        // 1, so the third argument is the number of bytes. Any other return value than that number
        // aborts the transfer.
        auto& transfer = *static_cast<CurlTransfer*>(self);
        transfer.lastArrival = WallClock::now();
        return (transfer.*Handle)({data, size}) ? size : CURL_WRITEFUNC_ERROR;
    }

    bool OnHeader(std::string_view line) {
        // A status line starts each answer, including redirects and 100 Continue. Clearing here
        // leaves only the headers of the last one.
        if (line.starts_with("HTTP/")) {
            long status = 0;
            curl_easy_getinfo(easy.get(), CURLINFO_RESPONSE_CODE, &status);
            response.status = int(status);
            response.headers.Clear();
        } else if (const std::size_t colon = line.find(':'); colon != line.npos) {
            // Splits at the first colon, so a URL in a Location header stays whole. A repeated
            // name keeps its last value.
            response.headers[base::ToLower(line.substr(0, colon))] = base::Trim(line.substr(colon + 1));
        }
        return true;
    }

    bool OnBody(std::string_view bytes) {
        if (IsSaving()) {
            // Tested before writing, so the file never grows past the limit.
            if (received + bytes.size() > request.largestFile)
                return Fail(Failure::Other, fmt::format("The file is larger than {} bytes.", request.largestFile));
            if (!OpenFile() || std::fwrite(bytes.data(), 1, bytes.size(), file.get()) != bytes.size())
                return FailOnFile();
        } else if (response.body.append(bytes).size() > LargestBody) {
            return Fail(Failure::Other, "The answer is too large.");
        }
        received += bytes.size();
        curl_off_t total = 0;
        curl_easy_getinfo(easy.get(), CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &total);
        // The total is zero or less when the length is unknown, which reports 0. Decompressed
        // bytes can outnumber the announced length, hence the cap at 1.
        if (request.onProgress && response.IsSuccess())
            request.onProgress(total > 0 ? std::min(1.0f, float(received) / float(total)) : 0);
        return true;
    }

    // The body of an error answer, such as a 404 page, goes to memory even when a file was asked
    // for.
    bool IsSaving() const { return !request.saveTo.empty() && response.status / 100 == 2; }

    bool OpenFile() {
        // Opening truncates a file that was there before. madeFile stays true after closing, so
        // that Run knows there is something to remove.
        if (!file && !madeFile) {
            file.reset(std::fopen(request.saveTo.c_str(), "wbe"));
            madeFile = file != nullptr;
        }
        return file != nullptr;
    }

    bool FailOnFile() {
        // Saved before anything else, since later calls may change errno.
        response.fileError = errno;
        return Fail(Failure::File,
                    fmt::format("Cannot write {}: {}", request.saveTo, std::strerror(response.fileError)));
    }

    /// The first failure is the cause of any later one. Always false.
    bool Fail(Failure failure, std::string error) {
        if (response.failure == Failure::None) {
            response.failure = failure;
            response.error = std::move(error);
        }
        return false;
    }

    const HttpRequest& request;
    HttpResponse response;
    // Curl does not copy this list or the routes. Both are declared before the handle so that they
    // are destroyed after it.
    List headers;
    List routes;
    std::unique_ptr<CURL, Releaser<curl_easy_cleanup>> easy{curl_easy_init()};
    std::unique_ptr<std::FILE, Releaser<std::fclose>> file;
    std::size_t received = 0;
    bool madeFile = false;
    WallClock::time_point lastArrival = WallClock::now(); ///< A real socket stalls in real time.
};

} // namespace

HttpResponse Transfer(const HttpRequest& request, const std::optional<LocalNetwork::Server>& server,
                      const base::CancellationToken& token) {
    // A function's static is initialised once, and other threads wait for it, so curl is set up
    // before any handle exists.
    [[maybe_unused]] static const CURLcode started = curl_global_init(CURL_GLOBAL_DEFAULT);
    CurlTransfer transfer(request);
    if (server)
        transfer.ConnectTo(*server);
    return transfer.Run(token);
}

} // namespace engine
