/*
 * Fills a panel with the app's identifiers from three sources: the device, the metadata service
 * and the configuration node. The latter two may be absent, and the rows allow for that.
 */
#include "sdk/testergui/panels/ApplicationMetadataFoldout.h"

#include "platform/Device.h"
#include "sdk/core/Core.h"
#include "sdk/core/metadata/ApplicationMetadataService.h"
#include "sdk/testergui/ElementFactoryExtensions.h"

namespace Halvern::Metadata {

void ApplicationMetadataFoldout::FillContent(TesterGUI::IElementFactory& factory) {
    using Add = TesterGUI::ElementFactoryExtensions;
    Add::AddCopiableValue(factory, "App identifier", platform::Device::Current().applicationId);
    const auto service = Core::GetService<IApplicationMetadataService>();
    // A missing service and an empty identifier end in the same label, so the row is present
    // either way.
    if (service && !service->StoreApplicationIdentifier().empty())
        Add::AddCopiableValue(factory, "StoreApplicationIdentifier", service->StoreApplicationIdentifier());
    else
        Add::AddLabel(factory, "StoreApplicationIdentifier: No metadata service or value not set");
    // Without the node this row is left out.
    if (const auto node =
            Core::Config()->GetConfigNode<ApplicationMetadataConfigNode>(ApplicationMetadataConfigNode::ConfigKey))
        Add::AddCopiableValue(factory, "AppStore Id (meta)", node->appStoreId);
}

} // namespace Halvern::Metadata
