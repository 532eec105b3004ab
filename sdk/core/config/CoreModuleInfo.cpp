#include "sdk/core/config/CoreModuleInfo.h"

#include "base/ProcessState.h"
#include "base/text/Text.h"
#include "engine/scene/Resources.h"
#include "sdk/core/json/Json.h"
#include "sdk/core/logging/Log.h"

namespace Halvern::ModuleInfo {
namespace {

constexpr char ResourcePath[] = "Core/CoreModuleVersions";

base::ProcessState<std::optional<OrderedMap<std::string, CoreModuleData>>> modules;

std::vector<CoreModuleData> LoadModules() {
    const std::string file = std::string(ResourcePath) + ".json";
    if (engine::Resources::Find(file).empty()) {
        Log::ErrorFormat("[{0}] Could not load resource {1}", "CoreModuleInfo", ResourcePath);
        return {};
    }
    return Json::DeserializeFromString<std::vector<CoreModuleData>>(engine::Resources::LoadBytes(file));
}

} // namespace

std::optional<ModuleVersion> ModuleVersion::Parse(std::string_view text) {
    std::vector<int> parts;
    for (const std::string& piece : base::Split(text, '.'))
        parts.push_back(base::ParseInt(piece).value_or(-1));
    if (parts.size() < 2 || parts.size() > 4 || std::ranges::min(parts) < 0)
        return std::nullopt;
    return ModuleVersion{parts};
}

std::string ModuleVersion::ToString() const {
    return fmt::format("{}", fmt::join(parts, "."));
}

void CoreModuleData::Describe(base::TypeBuilder<CoreModuleData>& type) {
    type.Field("id", &CoreModuleData::id)
        .Field("version", &CoreModuleData::version)
        .Field("displayName", &CoreModuleData::displayName);
}

ModuleVersion CoreModuleData::Version() const {
    return ModuleVersion::Parse(base::Split(version, '/').front()).value_or(ModuleVersion());
}

NullableText CoreModuleData::Stream() const {
    const std::vector<std::string> pieces = base::Split(version, '/');
    return pieces.size() > 1 ? NullableText(pieces[1]) : std::nullopt;
}

const OrderedMap<std::string, CoreModuleData>& CoreModuleInfo::Modules() {
    if (!*modules) {
        auto& byId = modules->emplace();
        for (const CoreModuleData& module : LoadModules())
            byId[module.id] = module;
    }
    return **modules;
}

OrderedMap<std::string, std::string> CoreModuleInfo::Versions() {
    OrderedMap<std::string, std::string> versions;
    for (const auto& [id, module] : Modules())
        versions[id] = module.version;
    return versions;
}

std::vector<CoreModuleData> CoreModuleInfo::ModulesSorted() {
    std::vector<CoreModuleData> sorted;
    for (const auto& [id, module] : Modules())
        sorted.push_back(module);
    std::ranges::stable_sort(sorted, {},
                             [](const CoreModuleData& module) { return base::ToLower(module.displayName); });
    return sorted;
}

} // namespace Halvern::ModuleInfo
