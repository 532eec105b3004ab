/*
 * Describes the tester GUI's settings node and its general section to the type system, and fetches
 * the node from the core's configuration. Read looks the node up under ConfigKey on each call and
 * keeps no copy here, so it needs Core::Config() to be available by then.
 */
#include "sdk/testergui/config/TesterGUIConfigNode.h"

#include "base/types/TypeBuilder.h"
#include "sdk/core/Core.h"

namespace Halvern::TesterGUI::Configuration {

void GeneralConfiguration::Describe(base::TypeBuilder<GeneralConfiguration>& type) {
    using Section = GeneralConfiguration;
    type.Field("showOnStartup", &Section::showOnStartup)
        .Field("disableTesterGUI", &Section::disableTesterGUI)
        .Field("rememberStateBetweenSessions", &Section::rememberStateBetweenSessions);
}

void TesterGUIConfigNode::Describe(base::TypeBuilder<TesterGUIConfigNode>& type) {
    using Node = TesterGUIConfigNode;
    type.Base<ConfigNode>()
        .Field("generalConfiguration", &Node::generalConfiguration)
        .Field("console", &Node::console)
        .Field("fpsCounterSettings", &Node::fpsCounterSettings);
}

std::shared_ptr<TesterGUIConfigNode> TesterGUIConfigNode::Read() {
    return Core::Config()->GetConfigNode<TesterGUIConfigNode>(ConfigKey);
}

} // namespace Halvern::TesterGUI::Configuration
