/*
 * Drives the content download from listing to store file against a loopback server, with restarts
 * of the program standing in for later sessions. Download lists three entries, waits for the
 * promotion and takes the expected errors; the tests then look at the log, the assets in memory
 * and the store file. The store in the data folder outlives a restart, so each run builds on what
 * the one before it left there. The last test needs no program and checks the stream format by
 * itself.
 */
#include "base/Files.h"
#include "engine/render/Texture.h"
#include "engine/storage/Folders.h"
#include "studio/content/AssetStream.h"
#include "tests/studio/StudioTest.h"

#include <filesystem>

namespace mossel::Content {
namespace {

struct StudioContent : StudioTest {
    static std::string Store() { return engine::Folders::Files() + "/MosselData.dat"; }

    /// A video, its still frame, and an image that the server does not have.
    void Download(int metaTimestamp = 1) {
        // Of the listed files only the still frame gets a route, so lost.png fails on every run
        // and must give exactly one error. The video gives none and is kept without bytes.
        Serve("still.png", engine::Bitmap::Filled(3, 2, base::Color::White).EncodePng());
        promotionsChosen = 0;
        Mossel::OnCrossPromoReady() += [this] { ++promotionsChosen; };
        ASSERT_TRUE(Initialize({.content = fmt::format(R"(
            {{"name":"crosspromo_a","type":"video","file":"a.mp4","url":"store/a","limit":"2","filets":"1","metats":"{}"}},
            {{"name":"crosspromostatic_a","type":"image","file":"still.png","filets":"1"}},
            {{"name":"lost","type":"image","file":"lost.png"}})",
                                                       metaTimestamp)}));
        ASSERT_TRUE(program.StepUntil([this] { return promotionsChosen == 1; }));
        EXPECT_EQ(program.TakeErrors("Failed while downloading file"), 1);
        program.TakeErrors("error occurred while downloading");
    }

    int promotionsChosen = 0;
};

// The limit is 2 and each run asks for the promotion once, which uses up one show: 1 is left after
// the first run, 0 after the second, and the third gets nothing. An extra GetPromoData call
// anywhere here would shift these numbers.
TEST_F(StudioContent, IsDownloadedOnceAndThePromotionKeepsItsCount) {
    Download();
    EXPECT_TRUE(program.HasLogged("Downloading 3"));
    EXPECT_FALSE(Mossel::GetAsset("crosspromo_a")->Bytes);
    EXPECT_EQ(Mossel::GetPromoData()->StaticFrame->Width(), 3);

    program.Restart();
    Download();
    EXPECT_TRUE(program.HasLogged("Loaded 2 assets from "));
    EXPECT_TRUE(program.HasLogged("Downloading 1"));
    EXPECT_EQ(Mossel::GetPromoData()->ShowCounter(), 0);

    program.Restart();
    Download();
    EXPECT_FALSE(Mossel::GetPromoData()) << "its shows are used up";

    program.Restart();
    // A higher metats brings the full limit back, so the count after this run's request is 2 - 1 =
    // 1. The click then brings it to 0.
    Download(2);
    const auto renewed = Mossel::GetPromoData();
    ASSERT_TRUE(renewed);
    EXPECT_EQ(renewed->ShowCounter(), 1);
    Mossel::CrossPromoAdClicked(renewed);
    EXPECT_EQ(renewed->ShowCounter(), 0);
}

TEST_F(StudioContent, ADamagedStoreIsReplacedAndAnUnwritableOneEndsTheStartInItsDefaults) {
    base::ReplaceFile(Store(), "junk");
    Download();
    EXPECT_EQ(program.TakeErrors("Couldn't deserialize local content"), 1);
    EXPECT_TRUE(Mossel::GetPromoData());

    program.Restart();
    std::filesystem::remove(Store());
    // A folder with something in it now has the store's name, so no file can be written or moved
    // there and the start has to fail.
    std::filesystem::create_directories(Store() + "/in the way");
    ASSERT_FALSE(Initialize({.content = R"({"name":"logo","type":"gif","file":"logo.gif","filets":"1"})"}));
    // TakeErrors removes what it counts, so the second call sees just the lines that do not name
    // the store file.
    EXPECT_EQ(program.TakeErrors("MosselData.dat"), 1);
    EXPECT_EQ(program.TakeErrors("mossel plugin is not initialized"), 1) << "the ads run in their default mode";
    EXPECT_FALSE(Mossel::IsContentManagerReady());
    EXPECT_FALSE(Mossel::Initialized());
}

TEST_F(StudioContent, AFileThatCannotBeStoredCountsAsAFailedDownloadButStaysForThisRun) {
    // The store is blocked from within the server's answer, after the start has succeeded, so it
    // is the write following the download that fails and not the one at the start.
    standins::LoopbackServer::Route("content.mossel.test/logo.gif", [store = Store()](auto&) {
        std::filesystem::remove(store);
        std::filesystem::create_directories(store + "/in the way");
        return standins::ServerResponse{"gif bytes"};
    });
    int finished = 0;
    Mossel::OnContentDownloaded() += [&] { ++finished; };
    ASSERT_TRUE(Initialize({.content = R"({"name":"logo","type":"gif","file":"logo.gif","filets":"1"})"}));
    ASSERT_TRUE(program.StepUntil([&] { return finished == 1; }));
    EXPECT_EQ(program.TakeErrors("MosselData.dat"), 1);
    EXPECT_EQ(Mossel::GetAsset("logo")->Bytes, "gif bytes");
    // Further steps would show a second completion, such as one from a repeated attempt.
    program.Step(10);
    EXPECT_EQ(finished, 1);
}

TEST_F(StudioContent, ARestartDuringADownloadStoresTheNewerFileAndDropsWhatIsNoLongerListed) {
    // Fills the store with entries that neither of the later listings names, so that their removal
    // can be seen at the end.
    Download();
    const auto listing = [](const char* file, int timestamp) {
        return Document{
            .content = fmt::format(R"({{"name":"logo","type":"gif","file":"{}","filets":"{}"}})", file, timestamp)};
    };
    Serve("old", "old bytes");
    Serve("new", "new bytes");
    const Document second = listing("new", 2);

    int finished = 0;
    Mossel::OnContentDownloaded() += [&] { ++finished; };
    // The second start is made from within the first one's completion. Its own completion comes
    // here too, and the flag keeps it from starting a third. The flag is behind a pointer because
    // a lambda that is not mutable cannot change its own copies.
    Mossel::OnInitializationCompleted() += [&, restarted = std::make_shared<bool>()](bool) {
        if (std::exchange(*restarted, true))
            return;
        Serve("key/config.json", second.Text());
        Mossel::Initialize("key", false);
    };
    Serve("key/config.json", listing("old", 1).Text());
    Mossel::Initialize("key", false);
    program.StepSeconds(1);
    // The overtaken download may or may not report its end, so one or two completions are both
    // right.
    EXPECT_GE(finished, 1);
    EXPECT_EQ(Mossel::GetAsset("logo")->Bytes, "new bytes");
    EXPECT_THAT(*ReadAssetStream(base::ReadFile(Store())), testing::SizeIs(1));
}

TEST(StudioAssetStream, ReadsWhatItWroteAndRefusesDamage) {
    // The entries cover text outside ASCII, a long string, a number beyond 32 bits, a negative
    // one, `{}` beside an empty string, and bytes with a zero among them, which needs the explicit
    // length.
    const std::vector<ContentAsset> assets{
        {"vidéo", Config::ContentType::Video, std::string(200, 'p'), {}, 1LL << 40, -2, "url", 3, 4},
        {"empty", Config::ContentType::Gif, "", ""},
        {"image", Config::ContentType::Image, "i", std::string("\0\xff", 2)}};
    const std::string stream = WriteAssetStream(assets);
    // The round trip alone would still pass if writer and reader changed together, so the first 17
    // bytes and the last are held to fixed values.
    EXPECT_EQ(stream.substr(0, 17), std::string("\0\1\0\0\0\xff\xff\xff\xff\1\0\0\0\0\0\0\0", 17));
    EXPECT_EQ(stream.back(), 0x0B);
    EXPECT_EQ(ReadAssetStream(stream), assets);

    for (std::size_t at = 0; at < stream.size(); ++at) {
        // Every proper prefix has to be refused, from the empty one to the one that lacks just the
        // last byte.
        EXPECT_THROW(ReadAssetStream(stream.substr(0, at)), base::FormatError) << at;
        std::string hostile = stream;
        hostile[at] = '\x7f';
        try {
            ReadAssetStream(hostile);
        } catch (const base::FormatError&) {
            // A changed byte may also be harmless. Any other exception, or a read out of bounds, is a fault.
        }
    }
}

} // namespace
} // namespace mossel::Content
