/*
 * Loads textures, bundles and plain files through the assets service and checks status codes,
 * cached files and logged errors. The fixture ships a list of three resources and answers requests
 * with a server inside the test process, whose routes are set while the program is built. Requests
 * move on as the program is stepped, so a test starts one, steps until it is done and then looks
 * at the result. Restart keeps the stored files, which lets tests tell a cached copy from a new
 * download.
 */
#include "base/Files.h"
#include "engine/render/Texture.h"
#include "platform/Device.h"
#include "sdk/core/assets/AssetBundle.h"
#include "sdk/core/assets/AssetsUtility.h"
#include "sdk/core/assets/Cache.h"
#include "sdk/core/assets/IAssetsService.h"
#include "sdk/core/web/FileDownloadRequest.h"
#include "sdk/core/web/WebRequest.h"
#include "standins/server/LoopbackServer.h"
#include "tests/sdk/core/SdkProgram.h"

#include <filesystem>
#include <future>

namespace Halvern::Assets {
namespace {

using standins::LoopbackServer, standins::ServerRequest, standins::ServerResponse;

// The width tells the pictures apart: 3 comes from the server, 1 from the files shipped with the
// program.
std::string Picture(int width) {
    return engine::Bitmap::Filled(width, 2, base::Color::White).EncodePng();
}

struct SdkAssets : testing::Test {
    SdkAssets() {
        // "logo" has two variants and no default, "broken" leads to words that are no picture, and
        // "pack" names the resource "level", as does the bundle that the server packs.
        program.Ship(R"({"CoreAssets":{"serverConfig":{"url":"https://cdn.test/"},"resources":[
            {"identifier":"logo","variants":[{"identifier":"hd","serverRelativePath":"/logo.png"},
                                             {"identifier":"sd","streamingAssetsPath":"sd.png"}]},
            {"identifier":"broken","defaultVariant":{"serverRelativePath":"text"}},
            {"identifier":"pack","defaultVariant":{"serverRelativePath":"pack","resourceName":"level"}}]}})");
        program.WriteAsset("StreamingAssets/sd.png", Picture(1));
        AfterFirstSceneLoad();
    }

    // A restarted program has to get past its first scene again, as in the constructor, before
    // resources are loaded.
    void Restart() {
        program.Restart();
        AfterFirstSceneLoad();
    }
    template <class Request>
    Request& Finished(const std::shared_ptr<Request>& request) {
        // A request that never ends fails the expectation and is still returned, so the caller's
        // checks run as well.
        EXPECT_TRUE(program.StepUntil([&] { return request->IsDone(); }));
        return *request;
    }
    /// The cached file, or the status code.
    std::string Fetch(const std::string& url, std::uint32_t version) {
        // Empty means that neither callback has run yet; a path or a code is never empty.
        std::string result;
        Core::Assets()->DownloadTemporaryResource(
            url, version, {}, [&](auto& done) { result = done.DestinationPath(); },
            [&](auto& done) { result = std::to_string(done.StatusCode()); });
        EXPECT_TRUE(program.StepUntil([&] { return !result.empty(); }));
        return result;
    }
    static void Serve(std::string address, ServerResponse response) {
        // The handler holds its own copy of the response and gives it to each request for the
        // address.
        LoopbackServer::Route(std::move(address), [response](const ServerRequest&) { return response; });
    }

    test::SdkProgram program{[](auto&) {
        // The server is installed before the routes are added to it.
        LoopbackServer::Install();
        Serve("cdn.test/logo.png", {Picture(3), "image/png"});
        Serve("cdn.test/text", {"words", "text/html"});
        Serve("cdn.test/busy", {.status = 503});
        Serve("cdn.test/pack", {AssetBundle{"level", {{"map", "##"}}}.Pack(), "application/octet-stream"});
    }};
};

TEST_F(SdkAssets, AFailedDownloadTellsWhy) {
    const auto download = [&](const char* url, int timeout, bool cancel) {
        const auto request = std::make_shared<Web::FileDownloadRequest>(url, "file", TargetDirectory::Cache, timeout);
        request->StartDownload();
        if (cancel)
            request->CancelDownload();
        EXPECT_TRUE(program.StepUntil([&] { return request->Completed(); }));
        return request->StatusCode();
    };
    // Holds the server's answer back until the test allows it. The future is shared because a
    // plain one cannot be copied along with the handler.
    std::promise<void> resume;
    LoopbackServer::Route("cdn.test/stall", [resumed = resume.get_future().share()](auto&) {
        resumed.wait();
        return ServerResponse();
    });
    // The client gives up by its own time limit while the handler is still waiting.
    EXPECT_EQ(download("http://cdn.test/stall", 50, false), 2);
    // Lets the handler return; without this it would wait on.
    resume.set_value();

    EXPECT_EQ(download("http://cdn.test/nothing", 0, false), 400);
    // The server's 503 is reported as 500, so the exact code of the answer is not passed on.
    EXPECT_EQ(download("https://cdn.test/busy", 0, false), 500);
    EXPECT_EQ(download("http://cdn.test/text", 0, true), 401);
    EXPECT_EQ(download("file:///etc/hostname", 0, false), 400);
    EXPECT_EQ(download("https://cdn.example/text", 0, false), 400) << "no certificate vouches for that host";
    EXPECT_EQ(download("https://cdn.test/text", 0, false), 0);
    // The same download once more: the target file is there from the call before, and the code is
    // 102 instead of 0.
    EXPECT_EQ(download("https://cdn.test/text", 0, false), 102);
}

TEST_F(SdkAssets, ADownloadLongerThanItsLimitFailsAndLeavesNoFile) {
    Serve("cdn.test/long", {std::string(5000, 'x'), "application/octet-stream"});
    const std::string file = program.DataFolder() + "/long";
    // The limit is inclusive: 5000 bytes fit a limit of 5000 and fail at 4999.
    const struct {
        std::uint64_t largest;
        bool saved;
    } cases[] = {{5000, true}, {4999, false}, {1, false}};
    for (const auto& [largest, saved] : cases) {
        const auto task = engine::Http::Send({.url = "https://cdn.test/long", .saveTo = file, .largestFile = largest});
        ASSERT_TRUE(program.StepUntil([&] { return task.IsDone(); }));
        EXPECT_EQ(task.Result().IsSuccess(), saved) << largest;
        // Counts a file that exists by its size, so even a half-written one left behind would
        // differ from 0.
        EXPECT_EQ(base::FileExists(file) ? base::ReadFile(file).size() : 0, saved ? 5000 : 0) << largest;
        // Removes the saved file, or the next case would find it and take it for its own.
        base::DeleteFile(file);
    }
}

TEST_F(SdkAssets, AWebRequestCarriesItsPayloadAndFailsOffline) {
    // Echoes the method and then the decoded query value, or the body if there is no "q".
    LoopbackServer::Route("api.test/", [](const ServerRequest& request) {
        const std::string* query = request.query.Find("q");
        return ServerResponse{request.method + " " + (query ? *query : request.body)};
    });
    const auto send = [&](Web::IWebRequestPayload payload) {
        const auto request = std::make_shared<Web::WebRequest>("https://api.test/", payload);
        request->Send();
        EXPECT_TRUE(program.StepUntil([&] { return request->HasResponse(); }));
        return *request->Response();
    };
    // The value holds a space and an ampersand, so it comes back whole only if it was encoded; a
    // bare "&" would end it at "a b".
    EXPECT_EQ(send(Web::UrlEncodedPayload::CreateFromDictionary({{"q", "a b&c"}})).Text, "GET a b&c");
    EXPECT_EQ(send(Web::JsonPayload::CreatePostFromObject(std::vector{1, 2})).Text, "POST [1,2]");
    // The line break would start a second header, so this request must not succeed.
    EXPECT_FALSE(send({.ContentType = "text/plain\r\nX-Injected: 1", .DefaultMethod = "GET"}).Success);
    platform::Device::Current().isOnline = false;
    EXPECT_FALSE(send(Web::UrlEncodedPayload()).Success);
}

TEST_F(SdkAssets, AResourceIsDownloadedOnceAndFoundAgainAfterARestart) {
    const auto first = Core::Assets()->LoadTexture({"logo", "hd"});
    // The first download is still running, so the second request for the same variant fails at
    // once with 402.
    EXPECT_EQ(Core::Assets()->LoadTexture({"logo", "hd"})->StatusCode(), 402);
    EXPECT_EQ(program.TakeErrors("Another request is already downloading"), 1);
    EXPECT_EQ(Finished(first).LoadedTexture()->Width(), 3);

    Restart();
    // With no network, and no step taken, success can only come from the file saved before the
    // restart.
    platform::Device::Current().isOnline = false;
    EXPECT_TRUE(Core::Assets()->LoadTexture({"logo", "hd"})->IsSuccessful());
    // Without a default the plain name does not say which variant is meant. Once "sd" is made a
    // default, the same call yields the shipped picture, of width 1.
    EXPECT_THROW(Core::Assets()->LoadTexture("logo"), base::ArgumentError);
    Core::Assets()->AddDefaultVariant("sd");
    EXPECT_EQ(Core::Assets()->LoadTexture("logo")->LoadedTexture()->Width(), 1);
}

TEST_F(SdkAssets, UndecodableAndCancelledLoadsFail) {
    std::vector<int> codes;
    const auto cancelled =
        Core::Assets()->LoadTexture("broken", [&](auto& ended) { codes.push_back(ended.StatusCode()); });
    cancelled->CancelDownload();
    program.Step(3);
    // Cancelling a single load calls its callback twice, with 499 first and 401 after it.
    EXPECT_THAT(codes, testing::ElementsAre(499, 401));

    const auto broken = Core::Assets()->LoadTexture("broken");
    // The words do arrive, so the download itself works; it is the decoding that fails, which
    // shows as 200.
    EXPECT_EQ(Finished(broken).StatusCode(), 200);
    EXPECT_EQ(program.TakeErrors("Asset request finished with an error"), 2);
}

TEST_F(SdkAssets, ATextureKeepsItsLoadArgumentsAndAFormatTheRendererLacksIsOnlyWarnedOf) {
    using engine::TextureFormat;
    const std::string url = "http://cdn.test/logo.png";
    const struct {
        TextureLoadArgs given;
        bool warned;
    } cases[] = {{{}, true}, {TextureFormat::RGBA32, false}, {{TextureFormat::RGB24, 1, true}, false}};
    // Counts over the whole log, which keeps growing, so each case compares the count before and
    // after.
    const auto warnings = [&] {
        return std::ranges::count_if(program.Log(), [](const base::LogLine& line) {
            return line.text == "Current platform does not support this format RG32. The texture will be decompressed.";
        });
    };
    for (const auto& [given, warned] : cases) {
        const auto before = warnings();
        const auto request = Core::Assets()->LoadTemporaryTexture(url, 1, given);
        EXPECT_EQ(Finished(request).LoadedTexture()->Width(), 3);
        const ITextureLoadArgs& kept = request->TextureLoadArgs();
        EXPECT_EQ(std::tuple(kept.Format(), kept.MipCount(), kept.Linear()),
                  std::tuple(given.Format(), given.MipCount(), given.Linear()));
        // The bool counts as 0 or 1, so a warned case must log the line exactly once.
        EXPECT_EQ(warnings() - before, warned);
    }
    EXPECT_EQ(Core::Assets()->LoadTemporaryTexture(url, 1)->TextureLoadArgs().Format(), TextureFormat::RG32);
}

TEST_F(SdkAssets, ABundleIsSharedOnceLoadedAndDroppedAtTeardown) {
    std::vector<float> progress;
    const auto first =
        Core::Assets()->LoadBundle("pack", {}, [&](auto& loading) { progress.push_back(loading.Progress()); });
    EXPECT_EQ(*Finished(first).Bundle()->files.Find("map"), "##");
    // Progress may repeat a value but not fall back, and must end at exactly 1.
    EXPECT_TRUE(std::ranges::is_sorted(progress) && progress.back() == 1);
    // The second request has the bundle at once, without a step, and it is the same object and not
    // a second copy.
    EXPECT_EQ(Core::Assets()->LoadBundle("pack")->Bundle(), first->Bundle());

    // Once unloaded, the bundle can no longer be shared, so the next request is a real load that
    // the teardown can interrupt.
    first->Bundle()->Unload();
    const auto interrupted = Core::Assets()->LoadBundle("pack");
    Core::Deinitialize();
    // The request is stepped to its end after the core is gone, so it still reports a result, 499.
    EXPECT_EQ(Finished(interrupted).StatusCode(), 499);
    EXPECT_EQ(program.TakeErrors("Client closed the request."), 1);
}

TEST_F(SdkAssets, ANewerTemporaryFileReplacesTheOlderAndUnusedOnesExpire) {
    EXPECT_EQ(AssetsUtility::GetUrlHash("abc"), 1099313834);
    const std::string url = "http://cdn.test/logo.png";
    const std::string older = Fetch(url, 1);
    EXPECT_THAT(older, testing::MatchesRegex(".*/files/Temp/logo_[0-9]+\\.png"));
    Serve("cdn.test/logo.png", {"moving", "image/gif"});
    // The server now has other content, but the version is unchanged, so the stored file is used.
    EXPECT_EQ(Fetch(url, 1), older);
    // A higher version brings a new file under a new path, and the older one is deleted.
    const std::string newer = Fetch(url, 2);
    EXPECT_EQ(Core::Assets()->GetCachedTemporaryResourcePath(url), newer);
    EXPECT_FALSE(base::FileExists(older));

    // A record that cannot be read must not stop the tidying done at the restarts below.
    base::ReplaceFile(Cache::GlobalPath("Temp/junk.meta"), "not a record");
    // The days add up, as the clock is not set back: the file is still there after 6 days and gone
    // after 8.
    for (const auto& [days, kept] : {std::pair(6, true), std::pair(2, false)}) {
        program.Clock().MoveCalendar(base::TimeSpan::FromDays(days).ticks);
        Restart();
        EXPECT_EQ(base::FileExists(newer), kept);
    }
}

TEST_F(SdkAssets, DownloadsThatOverlapDoNotSpoilEachOther) {
    const std::string url = "http://cdn.test/logo.png";
    const auto first = Core::Assets()->LoadTemporaryTexture(url, 1);
    const auto second = Core::Assets()->LoadTemporaryTexture(url, 1);
    const auto cancelled = Core::Assets()->LoadTemporaryTexture(url, 1);
    // Cancelling one of three requests for the same file must not take the data away from the
    // other two.
    cancelled->CancelDownload();
    EXPECT_TRUE(Finished(first).IsSuccessful() && Finished(second).IsSuccessful());
    EXPECT_TRUE(program.StepUntil([&] { return cancelled->StatusCode() == 401; }));
    EXPECT_EQ(program.TakeErrors("Request has been cancelled."), 1);
    EXPECT_TRUE(Core::Assets()->IsTemporaryResourceUpToDate(url, 1));
    // Two entries remain, which leaves no room for leftovers of the other two downloads.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(Cache::GlobalPath("Temp")), {}), 2);
}

TEST_F(SdkAssets, AFolderThatADownloadWaitsForIsNotTidiedAway) {
    const auto waiting = Core::Assets()->LoadTemporaryTexture("http://cdn.test/logo.png", 1);
    // Nothing has been saved yet, so the folder may look unused; deleting it now would leave the
    // waiting download nowhere to write.
    Core::Assets()->DeleteTemporaryResource("http://cdn.test/other.png");
    EXPECT_TRUE(Finished(waiting).IsSuccessful());

    Core::Assets()->DeleteTemporaryResource("http://cdn.test/logo.png");
    // With the last resource gone and no download waiting, the empty folder goes too.
    EXPECT_FALSE(std::filesystem::exists(Cache::GlobalPath("Temp")));
}

TEST_F(SdkAssets, ARecordThatCannotBeWrittenFailsTheDownload) {
    const std::string url = "http://cdn.test/text";
    // A folder occupies the path of the ".meta" record, so writing the record must fail, and with
    // it the download, with code 100.
    base::CreateFolder(Cache::GlobalPath(AssetsUtility::GetTemporaryBasePath(url) + ".meta"));
    EXPECT_EQ(Fetch(url, 1), "100");
    EXPECT_EQ(program.TakeErrors("Could not create meta file"), 1);
}

TEST_F(SdkAssets, NoNameReachesOutsideTheCache) {
    program.Ship(R"({"CoreAssets":{"resources":[{"identifier":"../save"}]}})");
    // Seen from a folder one level below the cache's root, "../save" would lead to this file.
    base::ReplaceFile(Cache::GlobalPath("save"), "progress");
    Restart();
    EXPECT_EQ(program.TakeErrors("lies outside the cache"), 1);
    // The shipped entry is only reported as an error at the start, while a direct call with the
    // same name throws and deletes nothing.
    EXPECT_THROW(Core::Assets()->DeleteCachedResource("../save"), base::ArgumentError);
    EXPECT_TRUE(base::FileExists(Cache::GlobalPath("save")));
}

} // namespace
} // namespace Halvern::Assets
