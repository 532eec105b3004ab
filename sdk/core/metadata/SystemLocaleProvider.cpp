#include "sdk/core/metadata/SystemLocaleProvider.h"

#include "base/ProcessState.h"
#include "platform/bridge/Bridge.h"

#include <algorithm>

namespace Halvern::Metadata {
namespace {

struct Locale {
    Culture culture;
    std::string region = "US";
};
base::ProcessState<Locale> locale;

bool IsCode(std::string_view text, char first, char last) {
    return text.size() == 2 && std::ranges::all_of(text, [=](char c) { return c >= first && c <= last; });
}

platform::JavaObjectPtr DeviceLocale() {
    try {
        return platform::Bridge::Class("java.util.Locale")->Call("getDefault").AsObject();
    } catch (const platform::JavaError&) {
        return nullptr;
    }
}

} // namespace

void SystemLocaleProvider::Initialize() {
    const platform::JavaObjectPtr device = DeviceLocale();
    const std::string country = device ? device->Call("getCountry").AsText() : "US";
    const std::string language = device ? device->Call("getLanguage").AsText() : "en";
    const bool hasRegion = IsCode(country, 'A', 'Z');
    if (hasRegion)
        locale->region = country;
    if (IsCode(language, 'a', 'z'))
        locale->culture = {hasRegion ? language + '-' + country : language, language};
}

const Culture& SystemLocaleProvider::CultureInfo() {
    return locale->culture;
}

const std::string& SystemLocaleProvider::RegionInfo() {
    return locale->region;
}

} // namespace Halvern::Metadata
