/*
 * Lays one section of the settings file over an object that the caller has already filled with its
 * defaults.
 */
#include "standins/device/DeviceSettings.h"

#include "base/Files.h"
#include "base/Log.h"
#include "engine/storage/Folders.h"

namespace standins {

void detail::ReadSettings(std::string_view section, base::Instance settings) {
    const std::string path = engine::Folders::Device() + "/settings.json";
    if (!base::FileExists(path))
        return;
    try {
        const base::Json file = base::Json::Parse(base::ReadFile(path));
        // A file without this section changes nothing, as when there is no file.
        if (const base::Json* values = file.Find(section))
            base::JsonReader::Within(section, [&] { base::JsonReader().Read(*values, settings); });
    } catch (const base::Error& error) {
        // The error ends here, so the caller gets its settings object either way.
        base::LogError("{}: {}", path, error.what());
    }
}

} // namespace standins
