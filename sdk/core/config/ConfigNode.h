#pragma once

#include "sdk/core/json/JsonAttributes.h"

namespace Halvern {

/// Lets an object refuse to be patched in place.
class IExternalUpdateController {
public:
    virtual ~IExternalUpdateController() = default;
    virtual bool WantsExternalUpdates() const = 0;
};

/// Is told after a patch has updated it, and after the objects inside it were told.
class IExternalUpdateNotifier {
public:
    virtual ~IExternalUpdateNotifier() = default;
    virtual void NotifyUpdatedExternally() = 0;
};

} // namespace Halvern

namespace Halvern::Config {

/// Marks a field that tools leave out of the configuration's text.
struct DontSerializeToConfig {};

/// What both kinds of node have in common: patches update them in place.
class PatchableNode : public base::Tracked, public IExternalUpdateController, public IExternalUpdateNotifier {
public:
    static void Describe(base::TypeBuilder<PatchableNode>& type);

    bool WantsExternalUpdates() const override { return true; }
    void NotifyUpdatedExternally() final;

    Event<> UpdatedExternally;

protected:
    /// Runs before the event.
    virtual void OnContentExternallyUpdated() {}
};

/// A node whose key is its own qualified type name.
class JsonConfigNode : public PatchableNode {
public:
    static void Describe(base::TypeBuilder<JsonConfigNode>& type);
    static std::string GetConfigKey(const Type& type);
};

/// Where the editor last imported a node from.
struct GoogleSheetsCache {
    static void Describe(base::TypeBuilder<GoogleSheetsCache>& type);
    /// Empty when the preferred sheet is not listed.
    std::string PreferredSheetGuid() const;

    std::string url;
    std::vector<std::string> sheetsNames;
    std::vector<std::string> sheetsGuids;
    std::string preferredSheet;
};

/// The settings of one module. A node names this base and its own fields in its Describe; a field's initial value is
/// what applies when the configuration lacks it.
///
///     node = Core::Config()->GetConfigNode<InputConfig>(InputConfig::ConfigKey);
class ConfigNode : public PatchableNode, public IDeserializationCallback {
public:
    static void Describe(base::TypeBuilder<ConfigNode>& type);

    virtual std::string Key() const = 0;
    void OnDeserialization() override {}

    // For configuration tools.

    virtual bool SupportsCache() const { return true; }
    virtual bool SupportsGoogleSheets() const { return false; }
    virtual void OnWillSerialize() {}
    virtual bool IsValid() const { return true; }
    /// Mends what it can. True when it changed anything.
    virtual bool Validate() { return false; }

    bool useThisConfig = true;
    bool isUpToDateWithConfig = true;
    GoogleSheetsCache googleSheetsCache;
};

} // namespace Halvern::Config

// The rest of the SDK names these without the namespace; only the configuration itself is Config::Config.
namespace Halvern {
using Config::ConfigNode;
using Config::DontSerializeToConfig;
using Config::GoogleSheetsCache;
using Config::JsonConfigNode;
using Config::PatchableNode;
} // namespace Halvern
