/*
 * Answers the web-view plug-in's four Java classes by drawing downloaded pages with engine
 * objects. A show call is checked at once and carried out later on the main thread: Prepare fills
 * in and reads the page and its picture, a presenter is added to a template's object, and the
 * outcome leaves as a Shown event. Taps come back through a Report function to Send, which posts
 * them to the listener of that format. One WebViews object holds the listeners, the banner and the
 * full-screen page, and queued work reaches it through weak pointers.
 */
#include "standins/webview/WebViewStandIn.h"

#include "base/Files.h"
#include "base/Json.h"
#include "base/Log.h"
#include "base/MainThread.h"
#include "base/ProcessState.h"
#include "base/Routine.h"
#include "base/Wait.h"
#include "engine/http/Http.h"
#include "engine/scene/Template.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Presenter.h"
#include "platform/CrossPromotionPlugin.h"
#include "standins/device/DeviceSettings.h"
#include "standins/device/Plugin.h"
#include "standins/webview/AdPage.h"

#include <cmath>
#include <filesystem>

namespace standins {
namespace {

namespace plugin = platform::crosspromotion;
namespace events = platform::crosspromotion::events;
using base::Json, base::Ref;
using engine::Button, engine::Label, engine::Named, engine::SceneObject;

// The values index both the names in NameOf and the listeners of WebViews, so a new format needs a
// name at the same position and one more listener slot.
enum class Format { Banner, Interstitial, Rewarded, MoreGames };

const char* NameOf(Format format) {
    constexpr const char* Names[] = {"WebViewBanner", "WebViewInterstitial", "WebViewRewarded", "WebViewMoreGames"};
    return Names[static_cast<int>(format)];
}

// WebViews::Call asks for these at every call and keeps no copy.
struct Settings {
    static void Describe(base::TypeBuilder<Settings>& type) { type.Field("failing", &Settings::failing); }

    bool failing = false;
};

/// Pages are small; a larger file is not read at all.
constexpr std::size_t LargestPage = 1 << 20;
// 32 MiB, or 33,554,432 bytes. A creative above this, video or picture, fails its whole page; a
// local icon above it is just left out.
constexpr std::size_t LargestPicture = 32 << 20;

base::ProcessState<CreativeVideoPlayer> videoPlayer;

// Turns each % with two hex digits after it into one byte, so "a%20b" becomes "a b". A % without
// two such digits stays as it is: "50%" is unchanged.
std::string PercentDecoded(std::string_view text) {
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '%' && i + 2 < text.size() && std::isxdigit(static_cast<unsigned char>(text[i + 1])) &&
            std::isxdigit(static_cast<unsigned char>(text[i + 2]))) {
            // Both digits were checked above, so std::stoi cannot throw here.
            out += static_cast<char>(std::stoi(std::string(text.substr(i + 1, 2)), nullptr, 16));
            // Passes the two digits; the loop's own step passes the %.
            i += 2;
        } else {
            out += text[i];
        }
    }
    return out;
}

/// The file that a page's picture names. Banners are given the path as it stands; the full-screen formats escape
/// it as an address.
std::string LocalFile(std::string_view source, Format format) {
    // An empty result stands for "not a local file", and Prepare refuses the page on it.
    if (!source.starts_with("file://"))
        return {};
    const std::string_view path = source.substr(7);
    return format == Format::Banner ? std::string(path) : PercentDecoded(path);
}

// Goes by the ending alone. Prepare loads no bytes for a video and ShowCreative ignores them for
// one, so both have to decide with this same test.
bool IsVideo(std::string_view file) {
    return file.ends_with(".mp4") || file.ends_with(".webm");
}

/// The creative of a page: a picture from its bytes, since a cached file's name may hold anything, or a video. False
/// when it cannot be drawn.
bool ShowCreative(const Ref<engine::Image>& image, const std::string& file, const std::string& bytes) {
    if (!IsVideo(file))
        return image->SetEncoded(bytes);
    // A video counts as drawn with or without a player, since its file is not opened here.
    if (*videoPlayer)
        (*videoPlayer)(file, image);
    else
        image->SetPicture("ui/icons/video");
    return true;
}

/// How a shown page reports back: the event is posted, so it never arrives inside the call that caused it.
using Report = std::function<void(const std::string& eventId, const std::string& data)>;

/// The page of an interstitial, a rewarded ad or the more games, over everything.
class PageScreen : public engine::Presenter {
public:
    PageScreen(Format format, AdPage page, std::string picture, std::string pictureBytes, Report report)
        : format(format), page(std::move(page)), picture(std::move(picture)), pictureBytes(std::move(pictureBytes)),
          report(std::move(report)) {}

    /// Whether its picture could be drawn.
    bool IsDrawn() const { return isDrawn; }

private:
    // ShowPage reads IsDrawn straight after adding this presenter, so the drawing has to be
    // settled in here. The page takes one of two forms: a single creative with an optional button,
    // or a list of app tiles when it names any apps.
    void OnCreated() override {
        Object().Get<engine::Widget>()->SetProperty("background", page.background);
        OnClick("close", this, &PageScreen::Close);
        Named<Label>(Object(), "headline")->SetText(page.headline);
        Named<Label>(Object(), "text")->SetText(page.text);
        const bool isSingle = page.apps.empty();
        Named<SceneObject>(Object(), "creative")->SetActive(isSingle);
        Named<SceneObject>(Object(), "apps")->SetActive(!isSingle);
        Named<SceneObject>(Object(), "install")->SetActive(isSingle && page.hasClick);
        Named<Button>(Object(), "install")->SetText(page.clickLabel.empty() ? "Learn more" : page.clickLabel);
        // A tap on the creative counts as a click even on a page without a click link; hasClick
        // only decides whether the button is visible.
        if (isSingle) {
            OnClick("creative", this, &PageScreen::ClickAd);
            OnClick("install", this, &PageScreen::ClickAd);
            // A page with a headline but no picture counts as drawn.
            isDrawn = picture.empty() || ShowCreative(Named<engine::Image>(Object(), "picture"), picture, pictureBytes);
        }
        for (const AdPageApp& app : page.apps)
            AddTile(app);
        Named<SceneObject>(Object(), "countdown")->SetActive(format == Format::Rewarded);
        // The routine is kept in a member, so that its handle lives as long as the screen.
        if (format == Format::Rewarded)
            countdown = CountDown();
    }

    void AddTile(const AdPageApp& app) {
        const Ref<SceneObject> tile =
            engine::Template("templates/device/WebViewTile").Instantiate(Named<SceneObject>(Object(), "apps"));
        Named<Label>(*tile, "name")->SetText(app.name);
        Named<Label>(*tile, "pitch")->SetText(app.pitch);
        Named<SceneObject>(*tile, "installed")->SetActive(std::ranges::count(page.installed, app.platformId) > 0);
        // The handler holds its own copy of the app and does not depend on the reference passed
        // in.
        tile->Get<Button>()->Clicked += {this, [this, app] { ClickApp(app); }};
        if (!app.picture.empty())
            icons.push_back(FetchIcon(app.picture, Named<engine::Image>(*tile, "icon")));
    }

    /// The page loads its icons as a browser would, from the promotion server.
    base::Routine FetchIcon(std::string address, Ref<engine::Image> icon) {
        // The address and the icon are parameters by value because a coroutine would keep a
        // reference only as a reference, which could dangle across the wait below.
        if (address.starts_with("file://")) {
            // The format is never Banner in this class, so the escapes in the path are decoded.
            const std::string file = LocalFile(address, format);
            if (base::FileExists(file) && std::filesystem::file_size(file) <= LargestPicture)
                icon->SetEncoded(base::ReadFile(file));
            co_return;
        }
        // Another kind of address leaves the icon as the template has it, and the page is still
        // shown.
        if (!address.starts_with("https://") && !address.starts_with("http://"))
            co_return;
        engine::HttpRequest request;
        request.url = std::move(address);
        request.timeout = 10;
        const engine::HttpResponse response = co_await engine::Http::Send(std::move(request));
        // The page may be closed while the response is on its way, so the icon is tested again
        // after the wait.
        if (icon && response.IsSuccess())
            icon->SetEncoded(response.body);
    }

    // Measures elapsed time instead of counting frames, so a slow frame rate does not delay the
    // reward. With a rewardSeconds of 0 or less the loop is skipped and the reward is earned at
    // once.
    base::Routine CountDown() {
        const base::Stopwatch watched;
        const Ref<Label> label = Named<Label>(Object(), "countdown");
        while (watched.Seconds() < page.rewardSeconds) {
            // Rounded up: with 5 seconds to watch and 1.2 gone, 3.8 are left and the label says 4.
            label->SetText(fmt::format("Reward in {} s", std::ceil(page.rewardSeconds - watched.Seconds())));
            co_await base::NextFrame();
        }
        isRewardEarned = true;
        label->SetText("Reward earned");
    }

    void ClickAd() { report(events::Click, format == Format::MoreGames ? "" : "click"); }

    // More games send a type and the app's id. The other formats send the app's links with its id,
    // in the same shape as one entry of the Impression event in ShowPage.
    void ClickApp(const AdPageApp& app) {
        Json data = format == Format::MoreGames
                        ? Json(Json::Object{{"type", "click"}, {"platformId", app.platformId}})
                        : Json(Json::Object{{"links", Json::Array(app.links.begin(), app.links.end())},
                                            {"platformId", app.platformId}});
        report(events::Click, data.Dump());
    }

    void Close() {
        // Without this, a second tap on the button before the object is gone would send a second
        // Hidden event.
        if (IsBeingDestroyed())
            return;
        Object().Destroy();
        // Only a rewarded ad sends data here: closed after 3 of 5 seconds it says "False", after
        // the countdown has ended "True".
        report(events::Hidden, format != Format::Rewarded ? "" : isRewardEarned ? "True" : "False");
    }

    Format format;
    // A copy of its own, since the taps and the countdown need the page after ShowPage has
    // returned.
    AdPage page;
    std::string picture;
    std::string pictureBytes;
    Report report;
    // Starts as true because a page of several apps draws no creative and never sets it.
    bool isDrawn = true;
    bool isRewardEarned = false;
    base::Routine countdown;
    std::vector<base::Routine> icons;
};

// The banner's smaller counterpart of PageScreen: it draws only the background and the picture,
// has no close button, and its whole area is one click target. Its click carries empty data, where
// a single full-screen creative of an interstitial or rewarded ad sends "click".
class BannerScreen : public engine::Presenter {
public:
    BannerScreen(AdPage page, std::string picture, std::string pictureBytes, Report report)
        : page(std::move(page)), picture(std::move(picture)), pictureBytes(std::move(pictureBytes)),
          report(std::move(report)) {}

    bool IsDrawn() const { return isDrawn; }

private:
    void OnCreated() override {
        Named<engine::Widget>(Object(), "banner")->SetProperty("background", page.background);
        isDrawn = picture.empty() || ShowCreative(Named<engine::Image>(Object(), "picture"), picture, pictureBytes);
        OnClick("banner", this, [this] { report(events::Click, ""); });
    }

    AdPage page;
    std::string picture;
    std::string pictureBytes;
    Report report;
    bool isDrawn = true;
};

/// What a page needs before it can be drawn; none when it cannot be.
struct Prepared {
    AdPage page;
    // Path of the local file; empty when the page names no picture.
    std::string picture;
    std::string pictureBytes; ///< Of a picture that is no video.
};

// Gathers all that can fail before any object is made. Whether a check fails or something throws,
// the caller gets no value and answers with Shown "False".
std::optional<Prepared> Prepare(const std::string& hostFile, const std::string& contents, Format format) {
    try {
        // The size is checked before the file is read into memory.
        if (!base::FileExists(hostFile) || std::filesystem::file_size(hostFile) > LargestPage)
            return std::nullopt;
        // The contents go into the raw text before it is parsed, so a value can also fill an
        // attribute, such as the address of the picture.
        Prepared prepared{AdPage::Read(AdPage::ApplyContents(base::ReadFile(hostFile), contents)), {}};
        // A page with nothing but a text line or a button counts as empty too.
        if (prepared.page.IsEmpty())
            return std::nullopt;
        if (!prepared.page.picture.empty()) {
            prepared.picture = LocalFile(prepared.page.picture, format);
            // A creative has to be on disk: a web address gives an empty path and fails the page,
            // while an app's icon may be fetched later.
            if (prepared.picture.empty() || !base::FileExists(prepared.picture) ||
                std::filesystem::file_size(prepared.picture) > LargestPicture)
                return std::nullopt;
            // A video is not loaded into memory, since the player is given its path.
            if (!IsVideo(prepared.picture))
                prepared.pictureBytes = base::ReadFile(prepared.picture);
        }
        return prepared;
    } catch (const std::exception& error) {
        base::LogWarning("The web view cannot show {}: {}", hostFile, error.what());
        return std::nullopt;
    }
}

// The functions handed to the bridge, the screens and the main thread hold weak pointers to this
// object. Work still queued after it is gone therefore does nothing, and no function keeps it
// alive.
class WebViews : public std::enable_shared_from_this<WebViews> {
public:
    // Must run after a shared_ptr owns the object. In the constructor weak_from_this would still
    // be empty, and the calls defined here would do nothing.
    void Define() {
        JavaObject& banner = Bridge::DefineClass(plugin::WebViewBanner);
        banner.Define("Initialize", Call([](WebViews& views, const JavaArguments&) { views.Write("Initialize"); }));
        banner.Define("SetAdEventListener", Listen(Format::Banner));
        banner.Define("ShowBanner", Call(
                                        [](WebViews& views, const JavaArguments& arguments) {
                                            // The 3 passed to Call below makes it refuse any other
                                            // number of arguments, so these three positions exist.
                                            views.ShowBanner(arguments.at(0).AsText(), arguments.at(1).AsText(),
                                                             arguments.at(2).AsText());
                                        },
                                        3));
        banner.Define("HideBanner", Call([](WebViews& views, const JavaArguments&) { views.HideBanner(); }));
        banner.Define("UnloadBanner", Call([](WebViews& views, const JavaArguments&) { views.UnloadBanner(); }));
        DefineFullScreen(plugin::WebViewInterstitial, "ShowInterstitial", Format::Interstitial);
        DefineFullScreen(plugin::WebViewRewarded, "ShowRewarded", Format::Rewarded);
        DefineFullScreen(plugin::WebViewMoreGames, "ShowMoreGames", Format::MoreGames);
    }

private:
    using Action = std::function<void(WebViews&, const JavaArguments&)>;

    /// A call of the plug-in, carried out in the next frame on the main thread. Wrong arguments fail the call itself,
    /// as a Java method's would.
    std::function<void(const JavaArguments&)> Call(Action action, std::size_t texts = 0) {
        // Works in two stages: the checks run inside the caller's own call, where an exception
        // reaches it, and only the action waits for the main thread.
        return [weak = weak_from_this(), action, texts](const JavaArguments& arguments) {
            if (arguments.size() != texts)
                throw platform::JavaError(
                    fmt::format("The method takes {} arguments, not {}.", texts, arguments.size()));
            // The texts are dropped; the conversion is made so that a failure comes now and not in
            // the posted action.
            for (const JavaValue& argument : arguments)
                argument.AsText();
            if (ReadSettings<Settings>("webviews").failing)
                throw platform::JavaError("The web view cannot be created.");
            // The arguments are copied, as the caller's reference need not last until the action
            // runs.
            base::PostToMainThread([weak, action, arguments] {
                if (const auto views = weak.lock())
                    action(*views, arguments);
            });
        };
    }

    // Takes effect within the call itself, not a frame later, and the failing setting does not
    // touch it. A new listener replaces the former one of the same format only.
    std::function<void(const JavaArguments&)> Listen(Format format) {
        return [weak = weak_from_this(), format](const JavaArguments& arguments) {
            if (const auto views = weak.lock()) {
                views->Write(fmt::format("SetAdEventListener {}", NameOf(format)));
                views->listeners[static_cast<int>(format)] = arguments.at(0).AsObject();
            }
        };
    }

    void DefineFullScreen(const char* className, const char* show, Format format) {
        JavaObject& plugin = Bridge::DefineClass(className);
        plugin.Define("SetAdEventListener", Listen(format));
        plugin.Define(show, Call(
                                [format, show = std::string(show)](WebViews& views, const JavaArguments& arguments) {
                                    // Written before the page is prepared, so the record has the
                                    // call even when nothing can be drawn.
                                    views.Write(fmt::format("{} {} {} {}", show, arguments.at(0).AsText(),
                                                            arguments.at(1).AsText(), arguments.at(2).AsText()));
                                    views.ShowPage(format, arguments.at(0).AsText(), arguments.at(1).AsText(),
                                                   arguments.at(2).AsText());
                                },
                                3));
    }

    void Write(const std::string& line) const { record.Write(line); }

    /// The listener is looked up when the event leaves, since the full-screen formats hand theirs over only after
    /// the show call.
    void Send(Format format, std::string adId, std::string eventId, std::string data) {
        base::PostToMainThread([weak = weak_from_this(), format, adId, eventId, data] {
            const auto views = weak.lock();
            if (!views)
                return;
            // Recorded whether or not a listener is set.
            views->Write(fmt::format("event {} {} {}", adId, eventId, data));
            // Calls through a local copy, so a listener that is replaced during the call does not
            // change which object is being called.
            if (const JavaObjectPtr listener = views->listeners[static_cast<int>(format)])
                base::CallAndLog([&] { listener->Call(plugin::OnAdEventReceived, adId, eventId, data); });
        });
    }

    // Binds the format and the ad's id, so that a screen has to know neither its id nor WebViews.
    Report ReportFor(Format format, const std::string& adId) {
        return [weak = weak_from_this(), format, adId](const std::string& eventId, const std::string& data) {
            if (const auto views = weak.lock())
                views->Send(format, adId, eventId, data);
        };
    }

    // The three full-screen formats share one place: while a page is open, another show call is
    // answered with Shown "False" and the open page stays.
    void ShowPage(Format format, const std::string& adId, const std::string& hostFile, const std::string& contents) {
        std::optional<Prepared> prepared = Prepare(hostFile, contents, format);
        // Nothing clears the handle when a screen closes itself; this relies on it testing as
        // empty once its object is destroyed.
        if (!prepared || page) {
            Send(format, adId, events::Shown, "False");
            return;
        }
        page = engine::Template("templates/device/WebViewPage").Instantiate();
        page->KeepAcrossScenes();
        if (!page->Add<PageScreen>(format, prepared->page, prepared->picture, prepared->pictureBytes,
                                   ReportFor(format, adId))
                 ->IsDrawn()) {
            page->Destroy();
            Send(format, adId, events::Shown, "False");
            return;
        }
        Send(format, adId, events::Shown, "True");
        // A single creative sends Shown and no Impression; only a page of several apps goes on
        // from here.
        if (prepared->page.apps.empty())
            return;
        // More games report all tiles in one object with a list of ids. The other formats send a
        // "data" list with the links and the id of each app, so two apps give two entries.
        if (format == Format::MoreGames) {
            Json::Array ids;
            for (const AdPageApp& app : prepared->page.apps)
                ids.emplace_back(app.platformId);
            Send(format, adId, events::Impression,
                 Json(Json::Object{{"type", "impression"}, {"platformIds", ids}}).Dump());
        } else {
            Json::Array seen;
            for (const AdPageApp& app : prepared->page.apps)
                seen.push_back(Json::Object{{"links", Json::Array(app.links.begin(), app.links.end())},
                                            {"platformId", app.platformId}});
            Send(format, adId, events::Impression, Json(Json::Object{{"data", seen}}).Dump());
        }
    }

    void ShowBanner(const std::string& adId, const std::string& hostFile, const std::string& contents) {
        Write(fmt::format("ShowBanner {} {} {}", adId, hostFile, contents));
        // The same ad again only makes the existing object visible; the host file and contents
        // given this time are not read.
        if (bannerId == adId && banner) {
            banner->SetActive(true);
            Send(Format::Banner, adId, events::Shown, "True");
            return;
        }
        // With A loaded and B asked for, the events are Override and Unloaded for A, then Shown
        // for B. Override goes first because UnloadBanner clears the id. A is gone even if B then
        // cannot be drawn.
        if (!bannerId.empty()) {
            Send(Format::Banner, bannerId, events::Override, "");
            UnloadBanner();
        }
        std::optional<Prepared> prepared = Prepare(hostFile, contents, Format::Banner);
        if (!prepared) {
            Send(Format::Banner, adId, events::Shown, "False");
            return;
        }
        const Ref<SceneObject> shown = engine::Template("templates/device/WebViewBanner").Instantiate();
        shown->KeepAcrossScenes();
        if (!shown
                 ->Add<BannerScreen>(prepared->page, prepared->picture, prepared->pictureBytes,
                                     ReportFor(Format::Banner, adId))
                 ->IsDrawn()) {
            shown->Destroy();
            Send(Format::Banner, adId, events::Shown, "False");
            return;
        }
        // Set only after the banner was drawn, so a failed one leaves no id behind to override or
        // unload.
        bannerId = adId;
        banner = shown;
        Send(Format::Banner, adId, events::Shown, "True");
    }

    // Keeps the object and its id, so that ShowBanner with the same id can bring it back.
    void HideBanner() {
        Write("HideBanner");
        if (banner) {
            banner->SetActive(false);
            Send(Format::Banner, bannerId, events::Hidden, "");
        }
    }

    // Also called by ShowBanner, so this line enters the record without a call from the game. With
    // no banner loaded, no event is sent.
    void UnloadBanner() {
        Write("UnloadBanner");
        if (bannerId.empty())
            return;
        if (banner)
            banner->Destroy();
        // Clears the id and passes the old one on in one step, so the event still names the banner
        // that went.
        Send(Format::Banner, std::exchange(bannerId, {}), events::Unloaded, "");
    }

    DeviceRecord record{"webviews"};
    JavaObjectPtr listeners[4];
    // Set while a banner is loaded, hidden or not; empty otherwise.
    std::string bannerId;
    Ref<SceneObject> banner;
    Ref<SceneObject> page;
};

// The owning pointer, which the weak ones elsewhere depend on.
base::ProcessState<std::shared_ptr<WebViews>> webViews;

} // namespace

void InstallWebViews() {
    *webViews = std::make_shared<WebViews>();
    (*webViews)->Define();
}

// ShowCreative looks the player up each time, so a change affects only pages shown afterwards.
void SetCreativeVideoPlayer(CreativeVideoPlayer player) {
    *videoPlayer = std::move(player);
}

} // namespace standins
