/*
 * Records which build is running and gives the rest of the program one cached node with that
 * information. UpdateBuildInfo fills a node from build values, while BuildInfo::Node fetches it
 * from the configuration on first use, after writing placeholders when running in the editor.
 */
#include "sdk/core/metadata/BuildInfo.h"

#include "base/ProcessState.h"
#include "platform/Device.h"
#include "sdk/core/Core.h"
#include "sdk/core/json/JsonScalars.h"

#include <fmt/format.h>

namespace Halvern::JenkinsJobStarter {
namespace {

constexpr char DateAndTime[] = "MM/dd/yyyy HH:mm:ss";

base::ProcessState<std::shared_ptr<BuildInfoConfigNode>> node;

void WriteEditorPlaceholders(Config::Config& config) {
    const base::DateTime now = base::DateTime::Now();
    const std::pair<const char*, std::string> values[] = {
        {"infoString", "Jenkins iOS Test (Editor build:N/A " + now.Format("MM/dd/yyyy") + ")"},
        {"version", "Editor"},
        {"build", "0"},
        {"dateTimeText", now.Format(DateAndTime)}};
    // Each value is passed as the property's default and then set, so it also replaces a value
    // that was already there.
    for (const auto& [key, value] : values)
        config.GetProperty(fmt::format("{}/{}", BuildInfoConfigNode::ConfigKey, key), value)->SetValue(value);
}

} // namespace

void BuildInfoConfigNode::Describe(base::TypeBuilder<BuildInfoConfigNode>& type) {
    type.Base<ConfigNode>()
        .Field("infoString", &BuildInfoConfigNode::infoString)
        .Field("version", &BuildInfoConfigNode::version)
        .Field("build", &BuildInfoConfigNode::build)
        .Field("dateTimeText", &BuildInfoConfigNode::dateTimeText);
}

void BuildInfoConfigNode::UpdateBuildInfo(const std::string& productName, const std::string& buildVersion,
                                          int buildNumber, const std::string& buildDate, base::DateTime buildDateTime) {
    version = buildVersion;
    build = buildNumber;
    dateTimeText = buildDateTime.Format(DateAndTime);
    // For "Game", "1.2" and 45 this gives "Game (1.2 build:45 (...))", with buildDate as passed in
    // the inner brackets. It is not derived from buildDateTime.
    infoString = fmt::format("{} ({} build:{} ({}))", productName, buildVersion, buildNumber, buildDate);
}

base::DateTime BuildInfoConfigNode::DateTime() const {
    // Text that cannot be parsed gives a default DateTime instead of an error.
    return JsonScalars::ParseDateTime(dateTimeText).value_or(base::DateTime());
}

const BuildInfoConfigNode& BuildInfo::Node() {
    if (!*node) {
        // The placeholders must be written before the node is fetched, so that it is read from a
        // configuration that has them.
        if (platform::Device::Current().runKind == platform::RunKind::Editor)
            WriteEditorPlaceholders(*Core::Config());
        *node = Core::Config()->GetConfigNode<BuildInfoConfigNode>(BuildInfoConfigNode::ConfigKey);
    }
    return **node;
}

} // namespace Halvern::JenkinsJobStarter
