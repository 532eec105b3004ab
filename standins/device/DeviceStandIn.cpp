/*
 * Overwrites the platform's Device with values from the settings file, then defines the Java
 * classes through which a program asks for the locale or opens a system screen. InstallDevice does
 * this in a fixed order: the enum's names are registered, the settings are read, Device is filled,
 * and the Java side is defined last. The list of installed packages is kept apart from Device, in
 * process state that InstalledPackages hands out by reference.
 */
#include "standins/device/DeviceStandIn.h"

#include "base/ProcessState.h"
#include "platform/Device.h"
#include "platform/bridge/Bridge.h"
#include "standins/device/DeviceRecord.h"
#include "standins/device/DeviceSettings.h"
#include "standins/device/Plugin.h"

namespace standins {
namespace {

using platform::Device, platform::JavaArguments, platform::RunKind;

// The defaults are taken from Device when the object is made, so a field that the file leaves out
// is written back with the value it already had.
struct Settings {
    static void Describe(base::TypeBuilder<Settings>& type) {
        type.Field("runKind", &Settings::runKind).Field("online", &Settings::online);
        type.Field("language", &Settings::language).Field("country", &Settings::country);
        type.Field("reachable", &Settings::reachable).Field("installer", &Settings::installer);
        type.Field("installedPackages", &Settings::installedPackages);
    }

    RunKind runKind = Device::Current().runKind;
    bool online = Device::Current().isOnline;
    std::string language = Device::Current().language;
    std::string country = Device::Current().country;
    bool reachable = Device::Current().isReachable;
    std::string installer = Device::Current().installerId;
    // Lantern Keep is left out of promotions; Gear Works is promoted all the same.
    std::vector<std::string> installedPackages{Device::Current().applicationId, "com.halvernplay.lanternkeep",
                                               "com.halvernplay.gearworks"};
};

base::ProcessState<std::vector<std::string>> installedPackages;

void DefineLocale() {
    const auto locale = platform::JavaObject::Make();
    // Both methods look at Device when they are called, so a language changed after the install is
    // answered correctly without defining the class again.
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
            // Each construction gives a new object that keeps only its first argument, the action,
            // which startActivity reads back below.
            const auto intent = platform::JavaObject::Make();
            intent->Set("action", arguments.at(0).AsText());
            return intent;
        });
    // The record is held by the closure and so lives as long as the method. The argument must be
    // an object with an `action`, as the constructor above makes it.
    Activity().Define("startActivity", [record = DeviceRecord("activity")](const JavaArguments& arguments) {
        record.Write("startActivity " + arguments.at(0).AsObject()->Get("action").AsText());
    });
}

} // namespace

// The reference is to the shared list itself, which InstallDevice fills.
const std::vector<std::string>& InstalledPackages() {
    return *installedPackages;
}

void InstallDevice() {
    // Comes before the settings are read, so that `runKind` can be given in the file by name, such
    // as "Editor".
    base::RegisterEnum<RunKind>(
        "RunKind", {{"Release", RunKind::Release}, {"Development", RunKind::Development}, {"Editor", RunKind::Editor}});
    const auto settings = ReadSettings<Settings>("device");
    Device& device = Device::Current();
    device.runKind = settings.runKind;
    device.isOnline = settings.online;
    device.language = settings.language;
    device.country = settings.country;
    // Derived from the same two settings as the language and country above; whoever changes those
    // on Device later must set the format again.
    device.numberFormat = engine::NumberFormat::Of(settings.language, settings.country);
    device.isReachable = settings.reachable;
    device.installerId = settings.installer;
    *installedPackages = settings.installedPackages;
    device.OpenUrl += [record = DeviceRecord("links")](const std::string& url) { record.Write(url); };
    DefineLocale();
    DefineActivities();
}

} // namespace standins
