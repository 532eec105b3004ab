/*
 * Answers the app's calls to two Java classes, one for consent and one for the advertising
 * identifier. Unless the settings make it fail, a consent call goes through Ask either straight to
 * Answer, with the stored choice, or to a ConsentScreen, whose Finish calls Answer with the new
 * one. Finish also writes the file that StoredChoice reads, and so decides whether the next
 * showFirstLayerIfNeeded asks again.
 */
#include "standins/privacy/ConsentStandIn.h"

#include "base/Files.h"
#include "engine/scene/Template.h"
#include "engine/storage/Folders.h"
#include "engine/ui/Presenter.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/View.h"
#include "standins/device/DeviceSettings.h"
#include "standins/device/Plugin.h"
#include "standins/device/SheetWords.h"
#include "standins/device/SystemSheets.h"

namespace standins {
namespace {

using base::Json, engine::Named, engine::Ref, engine::SceneObject;

/// Each outside service's identifier, and its switch on the screen.
constexpr std::pair<const char*, const char*> Services[] = {
    {"18sYhhpoX23N-Z", "analytics"}, {"LybGgI-lgioyYu", "personalised"}, {"o7GrZxxGkOxF2R", "placements"},
    {"agx3RGY_h", "social"},         {"eZegGGaC1", "mediation"},         {"gc3Pixzm7mrA_g", "socialAds"}};

struct Settings {
    static void Describe(base::TypeBuilder<Settings>& type) {
        type.Field("limitAdTracking", &Settings::limitAdTracking).Field("failing", &Settings::failing);
        type.Field("advertisingId", &Settings::advertisingId);
    }

    bool limitAdTracking = false;
    std::string advertisingId; ///< Empty for one made for this device.
    bool failing = false;
};

std::string ChoicePath() {
    return engine::Folders::Device() + "/consent.json";
}

/// From identifiers to true or false, with "*" for the rest. Null when the player has not chosen.
Json StoredChoice() {
    // A file that cannot be read, is broken or holds something other than an object counts as no
    // choice, so the player is asked again.
    try {
        const Json choice = Json::Parse(base::ReadFile(ChoicePath()));
        return choice.IsObject() ? choice : Json();
    } catch (const base::Error&) {
        return {};
    }
}

// The service's own entry wins over "*": with {"*": true, "a": false}, "a" is refused and the
// others are granted. The value must be a true boolean; the text "true" does not grant.
bool IsGranted(const Json& choice, const char* service) {
    return choice[choice.Find(service) ? service : "*"] == Json(true);
}

void Answer(const JavaObjectPtr& listener, const Json& choice, bool asked) {
    Json::Array consents;
    for (const auto& [service, toggle] : Services)
        consents.push_back(Json::Object{{"templateId", service}, {"status", IsGranted(choice, service)}});
    AnswerLater(listener, "ResponseReceived",
                {Json(Json::Object{{"consents", consents}, {"shouldCollectConsent", asked}}).Dump()});
}

class ConsentScreen : public engine::Presenter {
public:
    ConsentScreen(JavaObjectPtr listener, bool pauses) : listener(std::move(listener)), pauses(pauses) {}

    void ShowDetails() {
        const Json choice = StoredChoice();
        Named<SceneObject>(Object(), "summary")->SetActive(false);
        Named<SceneObject>(Object(), "services")->SetActive(true);
        for (const auto& [service, toggle] : Services)
            Named<engine::Toggle>(Object(), toggle)->SetOn(IsGranted(choice, service));
    }

private:
    void OnCreated() override {
        SheetWords("device/ConsentScreen")
            .Put(Object(), {"title", "summaryText", "details", "analyticsText", "personalisedText", "placementsText",
                            "mediationText", "socialText", "socialAdsText", "save", "deny", "accept", "testNotice"});
        OnClick("accept", this, [this] { Finish(Json::Object{{"*", true}}); });
        OnClick("deny", this, [this] { Finish(Json::Object{{"*", false}}); });
        OnClick("details", this, &ConsentScreen::ShowDetails);
        OnClick("save", this, &ConsentScreen::SaveSwitches);
        Object().Get<engine::View>()->Show();
        if (pauses)
            base::Clock::SetTimeScale(0);
    }

    void SaveSwitches() {
        // Each service gets its own entry here and "*" is left out, while accept and deny store
        // "*" alone.
        Json choice;
        for (const auto& [service, toggle] : Services)
            choice.Set(service, Named<engine::Toggle>(Object(), toggle)->IsOn());
        Finish(choice);
    }

    void Finish(const Json& choice) {
        // A screen that is already going ignores further clicks, so the listener is not answered
        // twice. Answer is handed the choice itself and does not read the file, which is written
        // after it.
        if (IsBeingDestroyed())
            return;
        if (pauses)
            base::Clock::SetTimeScale(timeScale);
        Object().Destroy();
        Answer(listener, choice, true);
        base::ReplaceFile(ChoicePath(), choice.Dump(true));
    }

    JavaObjectPtr listener;
    bool pauses;
    // Taken while the object is constructed, before OnCreated stops the clock, so Finish brings
    // back the scale the game had, such as 0.5, and not just 1.
    float timeScale = base::Clock::TimeScale();
};

/// The arguments are the listener and whether to pause the game.
void Ask(const JavaArguments& arguments, bool needsScreen, bool showsDetails) {
    const JavaObjectPtr listener = arguments.at(0).AsObject();
    if (ReadSettings<Settings>("privacy").failing)
        return AnswerLater(listener, "ResponseFailed", {"The consent platform cannot be reached."});
    if (!needsScreen)
        return Answer(listener, StoredChoice(), false);

    // The values are taken out of `arguments` now, since it is a reference that need not last
    // until the task runs.
    base::PostToMainThread([listener, pauses = arguments.at(1).AsBool(), showsDetails] {
        ShowSystemSheet([=] {
            const Ref<SceneObject> object = engine::Template("templates/device/ConsentScreen").Instantiate();
            object->KeepAcrossScenes();
            const Ref<ConsentScreen> screen = object->Add<ConsentScreen>(listener, pauses);
            if (showsDetails)
                screen->ShowDetails();
            return object;
        });
    });
}

void FetchAdvertisingId(const JavaArguments& arguments) {
    const auto settings = ReadSettings<Settings>("privacy");
    std::string id = settings.limitAdTracking ? std::string(32, '0') : InstallId("advertising");
    // The positions ascend and count the dashes already put in: 32 characters become 36, in groups
    // of 8, 4, 4, 4 and 12.
    for (const std::size_t dash : {8, 13, 18, 23})
        id.insert(dash, "-");
    // The device's limit goes first: with it on, an `advertisingId` from the settings is ignored.
    if (!settings.advertisingId.empty() && !settings.limitAdTracking)
        id = settings.advertisingId;
    AnswerLater(arguments.at(0).AsObject(), "AdvertisingIdInfoReceived",
                settings.failing ? JavaArguments{false, nullptr, "The identifier is not available."}
                                 : JavaArguments{settings.limitAdTracking, id, nullptr});
}

} // namespace

void InstallConsent() {
    DefineSingleton("com.halvern.privacy.usercentrics.CoreUsercentrics")
        .Define("showFirstLayerIfNeeded",
                [](const JavaArguments& arguments) {
                    // The fourth argument forces the screen. Otherwise it comes up while no choice
                    // is stored; a refusal is stored too, so the player is not asked again until
                    // reinitialize deletes the file.
                    Ask(arguments, arguments.at(3).AsBool() || StoredChoice().IsNull(), false);
                })
        .Define("showSecondLayer", [](const JavaArguments& arguments) { Ask(arguments, true, true); })
        .Define("reinitialize", [](const JavaArguments&) { base::DeleteFile(ChoicePath()); });
    Bridge::DefineClass("com.halvern.gaid.GoogleAdvertisingId").Define("fetchAdvertisingIdInfo", FetchAdvertisingId);
}

} // namespace standins
