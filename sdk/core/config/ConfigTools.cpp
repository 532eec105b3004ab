#include "sdk/core/config/ConfigTools.h"

#include "base/Digest.h"
#include "base/Gzip.h"
#include "base/ProcessState.h"
#include "engine/scene/Resources.h"
#include "sdk/core/Core.h"
#include "sdk/core/config/ConfigHash.h"
#include "sdk/core/config/PatchStore.h"
#include "sdk/core/json/JsonParser.h"
#include "sdk/core/logging/Log.h"
#include "sdk/core/utility/FileUtility.h"

namespace Halvern::Config {
namespace {

constexpr char CorruptedMessage[] = "Corrupted config file. Check config.json.";

struct State {
    std::shared_ptr<Config> lastLoadedConfig;
    bool isConfigFileUnchanged = false;
};
base::ProcessState<State> state;

NullableText ReadResource(std::string_view file) {
    return engine::Resources::Find(file).empty() ? std::nullopt : NullableText(engine::Resources::LoadBytes(file));
}

PropertyPtr NullProperty() {
    return std::make_shared<JsonProperty>("null", JsonObjectType::Null);
}

PropertyPtr PropertyOf(const PropertyTree* tree, const std::string& key) {
    return tree ? tree->GetProperty(key) : nullptr;
}

PropertyTreePtr SubTreeOf(const PropertyTree* tree, const std::string& key) {
    return tree ? tree->GetPropertyTree(key) : nullptr;
}

/// A sub-tree as it was shipped: the current one, with what the previous patch changed in it undone.
PropertyTreePtr ShippedCopy(const PropertyTree* undo, const PropertyTree* current) {
    const auto copy = std::make_shared<PropertyTree>();
    const auto isFree = [&](const std::string& key) {
        return !copy->Properties().Find(key) && !copy->PropertyTrees().Find(key);
    };
    for (const PropertyTree* source : {current, undo}) {
        if (!source)
            continue;
        for (const auto& [key, property] : source->Properties()) {
            if (isFree(key) && !SubTreeOf(undo, key))
                copy->AddProperty(key, PropertyOf(undo, key) ? PropertyOf(undo, key) : property);
        }
        for (const auto& [key, tree] : source->PropertyTrees()) {
            if (isFree(key) && !PropertyOf(undo, key))
                copy->AddPropertyTree(key, ShippedCopy(SubTreeOf(undo, key).get(), SubTreeOf(current, key).get()));
        }
    }
    copy->SetSequentialLayout((current ? current : undo)->HasSequentialLayout());
    return copy;
}

} // namespace

struct ConfigTools::Steps {
    static NullableText ReadCompressedConfig() {
        const NullableText bytes = ReadResource(ConfigTools::RelativeCompressedConfigPath);
        if (!bytes || bytes->empty()) {
            Log::Warning(bytes ? "Local config is empty" : "Local config not found");
            return std::nullopt;
        }
        std::string text = base::Gunzip(*bytes);
        Log::Info("Loaded local config from compressed file.");
        return text;
    }

    static std::shared_ptr<Config> ParseShipped(const std::string& text) {
        try {
            return std::make_shared<Config>(*JsonParser::ParseJsonToPropertyTree(text));
        } catch (const base::Error&) {
            Log::Error(CorruptedMessage);
            throw;
        }
    }

    /// False when the stored patch is of no use.
    static bool ApplyStoredPatch(Config& config) {
        if (!PatchStore::BelongsTo(ConfigTools::GetConfigHash()))
            return false;
        try {
            config.Update(*JsonParser::ParseJsonToPropertyTree(PatchStore::PatchText()));
            return true;
        } catch (const base::Error&) {
            Log::Error(CorruptedMessage);
            return false;
        }
    }

    static void ReportInvalidPatch(const base::Error& error) {
        Log::ErrorFormat("Unable to apply patch. Invalid json format. Details in exception:\n{0}", error.what());
    }

    static PropertyTreePtr ParsePatch(std::string_view text) {
        try {
            return JsonParser::ParseJsonToPropertyTree(text);
        } catch (const base::Error& error) {
            ReportInvalidPatch(error);
            return nullptr;
        }
    }

    static PropertyTreePtr LoadCounterPatch() {
        const std::string text = PatchStore::CounterPatchText();
        if (!text.empty())
            return ParsePatch(text);
        Log::Error("Can't load last patch's counter-patch. To prevent data corruption, merge won't happen!");
        return nullptr;
    }

    /// Tries the merge on copies. A key that is a path can clash with what is there, and would end it halfway.
    static bool CanMerge(const Config& config, const PropertyTree& undo, const PropertyTree& patch) {
        try {
            const PropertyTreePtr changes = undo.CopyValues();
            changes->Update(*patch.CopyValues());
            config.CopyValues()->Update(*changes);
            return true;
        } catch (const base::Error& error) {
            ReportInvalidPatch(error);
            return false;
        }
    }

    static void Store(std::string_view patchText, const PropertyTree& counterPatch) {
        try {
            PatchStore::Save(patchText, JsonParser::GetJsonFromPropertyTree(counterPatch),
                             ConfigTools::GetConfigHash());
        } catch (const base::IoError&) {
            Log::Error("Could not save patch on the disk because of I/O Exception");
        }
    }
};

std::shared_ptr<Config> ConfigTools::LoadConfig(bool forceReload) {
    if (!state->lastLoadedConfig || forceReload)
        state->lastLoadedConfig = LoadConfigFromFile();
    return state->lastLoadedConfig;
}

std::shared_ptr<Config> ConfigTools::LoadConfigFromFile() {
    const Log::Postponement loading;
    const NullableText text = LoadConfigText(false);
    if (!text)
        return std::make_shared<Config>();

    std::shared_ptr<Config> config = Steps::ParseShipped(*text);
    if (PatchStore::HasPatch() && !Steps::ApplyStoredPatch(*config)) {
        PatchStore::Reset();
        config = Steps::ParseShipped(*text);
    }
    return config;
}

void ConfigTools::ResetConfigCache() {
    state->lastLoadedConfig = nullptr;
}

NullableText ConfigTools::LoadConfigText(bool checkStreamingAssets) {
    if (checkStreamingAssets) {
        if (NullableText text = FileUtility::ReadTextFile(RelativeConfigPath, TargetDirectory::StreamingAssets))
            return text;
    }
    NullableText text = ReadResource(RelativeConfigPath);
    if (!text || text->empty()) {
        Log::Warning("Could not load local Config");
        text = Steps::ReadCompressedConfig();
    }
    if (text)
        state->isConfigFileUnchanged = base::Md5(*text) == GetConfigHash();
    return text;
}

void ConfigTools::ApplyPatch(std::string_view patchText, bool permanent) {
    const std::shared_ptr<Config> config = Core::Config();
    if (!config)
        return Log::Warning("The patch is not applied, because Core is deinitialized.");
    if (PatchStore::Holds(patchText))
        return Log::Info("New patch is identical to currently applied one");
    const PropertyTreePtr patch = Steps::ParsePatch(patchText);
    if (!patch)
        return;

    const bool replacesStored = PatchStore::HasPatch() && PatchStore::BelongsTo(GetConfigHash());
    const PropertyTreePtr undo = replacesStored ? Steps::LoadCounterPatch() : std::make_shared<PropertyTree>();
    if (!undo || !Steps::CanMerge(*config, *undo, *patch))
        return;
    if (permanent)
        Steps::Store(patchText, *ThreeWayMerge(*patch, undo.get(), config.get()));
    undo->Update(*patch);
    config->Update(*undo);
}

void ConfigTools::DeleteLastConfigPatch() {
    PatchStore::Delete();
}

bool ConfigTools::IsConfigFileUnchanged() {
    return state->isConfigFileUnchanged;
}

std::string ConfigTools::GetConfigHash() {
    const Type* type = base::FindType("Halvern.Data.Config.ConfigHash");
    const auto* digest = type ? type->attributes.Find<BuildDigest>() : nullptr;
    return digest ? digest->value : "";
}

PropertyTreePtr ConfigTools::ThreeWayMerge(const PropertyTree& source, const PropertyTree* firstCheck,
                                           const PropertyTree* secondCheck) {
    const auto result = std::make_shared<PropertyTree>();
    for (const auto& [key, tree] : source.PropertyTrees()) {
        const PropertyTreePtr first = SubTreeOf(firstCheck, key), second = SubTreeOf(secondCheck, key);
        if (PropertyOf(firstCheck, key) || (!first && !second))
            result->AddProperty(key, NullProperty());
        else
            result->AddPropertyTree(key, ThreeWayMerge(*tree, first.get(), second.get()));
    }
    for (const auto& [key, property] : source.Properties()) {
        const PropertyTreePtr first = SubTreeOf(firstCheck, key), second = SubTreeOf(secondCheck, key);
        if (const PropertyPtr shipped = PropertyOf(firstCheck, key))
            result->AddProperty(key, shipped);
        else if (first || second)
            result->AddPropertyTree(key, ShippedCopy(first.get(), second.get()));
        else if (const PropertyPtr current = PropertyOf(secondCheck, key))
            result->AddProperty(key, current);
        else
            result->AddProperty(key, NullProperty());
    }
    return result;
}

} // namespace Halvern::Config
