#include "standins/device/DeviceStandIn.h"

#include "platform/Device.h"
#include "platform/bridge/Bridge.h"
#include "standins/device/DeviceRecord.h"
#include "standins/device/DeviceSettings.h"
#include "standins/device/Plugin.h"

namespace standins {
namespace {

using platform::Device, platform::JavaArguments, platform::RunKind;

struct Settings {
    static void Describe(base::TypeBuilder<Settings>& type) {
        type.Field("runKind", &Settings::runKind).Field("online", &Settings::online);
        type.Field("language", &Settings::language).Field("country", &Settings::country);
        type.Field("installer", &Settings::installer).Field("installedPackages", &Settings::installedPackages);
    }

    RunKind runKind = Device::Current().runKind;
    bool online = Device::Current().isOnline;
    std::string language = Device::Current().language;
    std::string country = Device::Current().country;
    std::string installer = Device::Current().installerId; ///< The store package that installed the app.
    std::vector<std::string> installedPackages;            ///< Other apps on the phone, which can be launched.
};

void DefineLocale() {
    const auto locale = platform::JavaObject::Make();
    locale->Define("getLanguage", [](const JavaArguments&) { return Device::Current().language; });
    locale->Define("getCountry", [](const JavaArguments&) { return Device::Current().country; });
    platform::Bridge::DefineClass("java.util.Locale").Define("getDefault", [locale](const JavaArguments&) {
        return locale;
    });
}

/// The system's screens that the app may open, such as its network settings, are only recorded.
void DefineActivities() {
    platform::Bridge::DefineClass("android.content.Intent")
        .Define(platform::Bridge::Constructor, [](const JavaArguments& arguments) {
            const auto intent = platform::JavaObject::Make();
            intent->Set("action", arguments.at(0).AsText());
            return intent;
        });
    Activity().Define("startActivity", [record = DeviceRecord("activity")](const JavaArguments& arguments) {
        record.Write("startActivity " + arguments.at(0).AsObject()->Get("action").AsText());
    });
}

// The running activity's package manager knows the listed apps and this one.
void DefinePackageManager(std::vector<std::string> installed) {
    installed.push_back(Device::Current().applicationId);
    const auto packages = platform::JavaObject::Make();
    packages->Define("getLaunchIntentForPackage", [installed](const JavaArguments& arguments) -> platform::JavaValue {
        const std::string package = arguments.at(0).AsText();
        if (std::ranges::find(installed, package) == installed.end())
            return nullptr;
        auto intent = platform::JavaObject::Make();
        intent->Set("package", package);
        return intent;
    });
    Activity().Define("getPackageManager", [packages](const JavaArguments&) { return packages; });
}

} // namespace

void InstallDevice() {
    base::RegisterEnum<RunKind>(
        "RunKind", {{"Release", RunKind::Release}, {"Development", RunKind::Development}, {"Editor", RunKind::Editor}});
    const auto settings = ReadSettings<Settings>("device");
    Device& device = Device::Current();
    device.runKind = settings.runKind;
    device.isOnline = settings.online;
    device.language = settings.language;
    device.country = settings.country;
    device.installerId = settings.installer;
    device.OpenUrl += [record = DeviceRecord("links")](const std::string& url) { record.Write(url); };
    DefineLocale();
    DefineActivities();
    DefinePackageManager(settings.installedPackages);
}

} // namespace standins
