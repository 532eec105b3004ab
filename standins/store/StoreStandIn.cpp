#include "standins/store/StoreStandIn.h"

#include "base/MainThread.h"
#include "base/ProcessState.h"
#include "base/Wait.h"
#include "engine/scene/Template.h"
#include "engine/ui/Label.h"
#include "engine/ui/Presenter.h"
#include "platform/CrossPromotionPlugin.h"
#include "platform/Device.h"
#include "standins/device/DeviceSettings.h"
#include "standins/device/DeviceStandIn.h"
#include "standins/device/Plugin.h"

namespace standins {
namespace {

using base::Ref, engine::SceneObject;

struct Settings {
    static void Describe(base::TypeBuilder<Settings>& type) {
        type.Field("failing", &Settings::failing).Field("failingPackageQuery", &Settings::failingPackageQuery);
    }

    bool failing = false;
    bool failingPackageQuery = false;
};

class Notice : public engine::Presenter {
public:
    explicit Notice(std::string message) : message(std::move(message)) {}

private:
    void OnCreated() override {
        engine::Named<engine::Label>(Object(), "message")->SetText(message);
        closing = CloseLater();
    }

    base::Routine CloseLater() {
        co_await base::RealSeconds(3);
        Object().Destroy();
    }

    std::string message;
    base::Routine closing;
};

base::ProcessState<Ref<SceneObject>> notice;

void Tell(std::string message) {
    base::PostToMainThread([message = std::move(message)] {
        if (*notice)
            (*notice)->Destroy();
        *notice = engine::Template("templates/device/StoreNotice").Instantiate();
        (*notice)->KeepAcrossScenes();
        (*notice)->Add<Notice>(message);
    });
}

/// Records the call and says what the phone would have opened.
auto Opening(const char* method, std::function<std::string(const JavaArguments&)> describe) {
    return [method, describe = std::move(describe)](const JavaArguments& arguments) {
        if (ReadSettings<Settings>("store").failing)
            throw platform::JavaError("The store cannot be opened.");
        std::string line = method;
        for (const JavaValue& argument : arguments)
            line += " " + (argument.Is<bool>() ? std::string(argument.AsBool() ? "true" : "false") : argument.AsText());
        DeviceRecord("store").Write(line);
        Tell(describe(arguments));
    };
}

JavaObjectPtr LaunchIntent(const std::string& package) {
    if (ReadSettings<Settings>("store").failingPackageQuery)
        throw platform::JavaError("The package manager cannot be reached.");
    if (std::ranges::count(InstalledPackages(), package) == 0)
        return nullptr;
    const JavaObjectPtr intent = JavaObject::Make();
    intent->Define("toString", [package](const JavaArguments&) { return "Intent { launch " + package + " }"; });
    return intent;
}

} // namespace

void InstallStore() {
    Bridge::DefineClass(platform::crosspromotion::Store)
        .Define(
            "Open",
            Opening("Open", [](const JavaArguments& arguments) { return "Test store: " + arguments.at(1).AsText(); }))
        .Define("OpenDeeplinkWithIntent",
                Opening("OpenDeeplinkWithIntent",
                        [](const JavaArguments& arguments) { return "Test store: " + arguments.at(1).AsText(); }))
        .Define("OpenAppDirectly", Opening("OpenAppDirectly", [](const JavaArguments& arguments) {
                    return "Test launch of " + arguments.at(0).AsText();
                }));

    const JavaObjectPtr packages = JavaObject::Make();
    packages->Define("getLaunchIntentForPackage", [](const JavaArguments& arguments) -> JavaValue {
        return LaunchIntent(arguments.at(0).AsText());
    });
    Activity().Define("getPackageManager", [packages](const JavaArguments&) { return packages; });

    // A store page can also come as an address to open; the device records it.
    platform::Device::Current().OpenUrl += [](const std::string& url) { Tell("Test browser: " + url); };
}

} // namespace standins
