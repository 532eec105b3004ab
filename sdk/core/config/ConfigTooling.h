#pragma once

#include "sdk/core/config/ConfigNode.h"

// What nodes offer to the tools that write the configuration. The running program calls none of it.
namespace Halvern::Config {

class IVersionedConfigNode {
public:
    virtual ~IVersionedConfigNode() = default;
    /// True when the node changed.
    virtual bool UpgradeVersion() = 0;
};

/// Adds settings to a node of another module.
class ConfigNodeExtension {
public:
    virtual ~ConfigNodeExtension() = default;
    virtual const Type& ExtendedType() const = 0;
    virtual void MergeTo(ConfigNode& node) const = 0;
};

/// Reads the settings of the SDK's predecessor.
class IVantsdkConfigurationImporter {
public:
    virtual ~IVantsdkConfigurationImporter() = default;
    virtual std::string GetValueAndroid(const std::string& key) const = 0;
    virtual std::string GetValueSamsung(const std::string& key) const = 0;
    virtual std::string GetValueIos(const std::string& key) const = 0;
    virtual bool ContainsKeyAndroid(const std::string& key) const = 0;
    virtual bool ContainsKeySamsung(const std::string& key) const = 0;
    virtual bool ContainsKeyIos(const std::string& key) const = 0;
};

class IVantsdkConfigurationImportingConfigNode {
public:
    virtual ~IVantsdkConfigurationImportingConfigNode() = default;
    virtual bool ImportConfigurationFromVantsdk(const IVantsdkConfigurationImporter& importer) = 0;
};

} // namespace Halvern::Config

// The rest of the SDK names these without the namespace; only the configuration itself is Config::Config.
namespace Halvern {
using Config::ConfigNodeExtension;
using Config::IVantsdkConfigurationImporter;
using Config::IVantsdkConfigurationImportingConfigNode;
using Config::IVersionedConfigNode;
} // namespace Halvern
