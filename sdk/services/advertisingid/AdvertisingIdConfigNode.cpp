/*
 * Describes two of the node's three fields by name; the third, the identifier, is filled with a
 * new GUID by the constructor and left out of the description.
 */
#include "sdk/services/advertisingid/AdvertisingIdConfigNode.h"

#include "base/Guid.h"
#include "base/types/TypeBuilder.h"

namespace Halvern::AdvertisingId {

using Node = AdvertisingIdConfigNode;

AdvertisingIdConfigNode::AdvertisingIdConfigNode() : editorAdvertisingId(base::NewGuid()) {}

void AdvertisingIdConfigNode::Describe(base::TypeBuilder<Node>& type) {
    type.Base<ConfigNode>()
        .Field("maskAdvertisingIdConsentValueWhenNotRequired", &Node::maskAdvertisingIdConsentValueWhenNotRequired)
        .Field("editorAdvertisingIdConsentStatus", &Node::editorAdvertisingIdConsentStatus);
}

} // namespace Halvern::AdvertisingId
