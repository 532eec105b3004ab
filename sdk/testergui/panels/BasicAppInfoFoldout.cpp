/*
 * Fills a panel with facts about the app and its device, read once when the panel is filled and
 * mostly shown as values that can be copied. Apart from the language name, looked up in a small
 * table, and the log path, derived from the data path, the values are shown as they are reported.
 */
#include "sdk/testergui/panels/BasicAppInfoFoldout.h"

#include "engine/scene/Application.h"
#include "platform/Device.h"
#include "sdk/core/utility/Application.h"
#include "sdk/testergui/ElementFactoryExtensions.h"

#include <filesystem>

namespace Halvern::TesterGUI {

namespace {

/// The language's English name, as the engine reports the system language.
std::string LanguageName(const std::string& code) {
    static const std::pair<const char*, const char*> names[] = {
        {"ar", "Arabic"},     {"de", "German"},  {"en", "English"},  {"es", "Spanish"},
        {"fr", "French"},     {"it", "Italian"}, {"ja", "Japanese"}, {"ko", "Korean"},
        {"pt", "Portuguese"}, {"ru", "Russian"}, {"tr", "Turkish"},  {"zh", "Chinese"},
    };
    // The whole code must match, case included: "pt" gives "Portuguese", while "pt-BR" or "PT"
    // falls through to "Unknown".
    for (const auto& [iso, name] : names) {
        if (code == iso)
            return name;
    }
    return "Unknown";
}

} // namespace

void BasicAppInfoFoldout::FillContent(IElementFactory& factory) {
    using Add = ElementFactoryExtensions;
    const platform::Device& device = platform::Device::Current();
    Add::AddLabel(factory, "Current region :" + device.country);
    Add::AddLabel(factory, "SystemLanguage :" + LanguageName(device.language));
    Add::AddLabel(factory, "Platform: Android");
    // An empty installer id leaves the row out instead of showing a bare caption.
    if (!device.installerId.empty())
        Add::AddLabel(factory, "Installer: " + device.installerId);
    Add::AddLabel(factory, "Company name: " + device.companyName);
    Add::AddCopiableValue(factory, "Product Name", device.productName);
    Add::AddCopiableValue(factory, "Engine Version", std::string(engine::Application::Version()));
    Add::AddCopiableValue(factory, "Operating system ", device.operatingSystem);
    Add::AddCopiableValue(factory, "Version:", device.applicationVersion);
    // The log path below replaces the last part of this one: "/data/app/files" gives
    // "/data/app/logs/game.log". With a trailing slash parent_path() would strip just the slash,
    // giving "/data/app/files/logs/game.log".
    const std::string& data = Engine::Application::PersistentDataPath();
    Add::AddCopiableValue(factory, "Persistent Data Path", data);
    // The engine writes its console log beside the app's files, in the data folder's logs.
    Add::AddCopiableValue(factory, "Console log path",
                          (std::filesystem::path(data).parent_path() / "logs" / "game.log").string());
}

} // namespace Halvern::TesterGUI
