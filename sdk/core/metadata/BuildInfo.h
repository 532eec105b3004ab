#pragma once

#include "base/DateTime.h"
#include "sdk/core/config/ConfigNode.h"

namespace Halvern::JenkinsJobStarter {

class BuildInfoConfigNode : public ConfigNode {
public:
    static constexpr char ConfigKey[] = "BuildInfo";

    static void Describe(base::TypeBuilder<BuildInfoConfigNode>& type);
    std::string Key() const override { return ConfigKey; }

    /// For the build tools.
    void UpdateBuildInfo(const std::string& productName, const std::string& buildVersion, int buildNumber,
                         const std::string& buildDate, base::DateTime buildDateTime);
    /// The earliest date when the text is not one.
    base::DateTime DateTime() const;

    std::string infoString = "N/A";
    std::string version;
    int build = 0;
    std::string dateTimeText; ///< "12/18/2026 07:05:09".
};

/// Which build this is, as the build tools wrote it into the configuration.
class BuildInfo {
public:
    static std::string BuildVersion() { return Node().version; }
    static int BuildNumber() { return Node().build; }
    static base::DateTime BuildDateTime() { return Node().DateTime(); }
    static std::string InfoString() { return Node().infoString; }

private:
    static const BuildInfoConfigNode& Node();
};

} // namespace Halvern::JenkinsJobStarter
