/*
 * Lists the fields of the assets configuration for base::TypeBuilder, each as a text name paired
 * with a member pointer. The node holds resources, and these hold variants, so each level
 * describes only its own fields. A field added to a struct stays unknown to the builder until it
 * is added here.
 */
#include "sdk/core/assets/AssetsConfigNode.h"

#include "base/types/TypeBuilder.h"

namespace Halvern::Assets {

void AssetsServerConfig::Describe(base::TypeBuilder<AssetsServerConfig>& type) {
    type.Field("url", &AssetsServerConfig::url);
}

void AssetsResourceVariant::Describe(base::TypeBuilder<AssetsResourceVariant>& type) {
    using Variant = AssetsResourceVariant;
    // The compiler checks the member pointers but not the texts, so renaming a member leaves its
    // text name unchanged.
    type.Field("identifier", &Variant::identifier)
        .Field("resourceName", &Variant::resourceName)
        .Field("requiredVersion", &Variant::requiredVersion)
        .Field("serverRelativePath", &Variant::serverRelativePath)
        .Field("customServerConfig", &Variant::customServerConfig)
        .Field("streamingAssetsPath", &Variant::streamingAssetsPath)
        .Field("versionInStreamingAssets", &Variant::versionInStreamingAssets);
}

void AssetsResource::Describe(base::TypeBuilder<AssetsResource>& type) {
    type.Field("identifier", &AssetsResource::identifier)
        .Field("defaultVariant", &AssetsResource::defaultVariant)
        .Field("variants", &AssetsResource::variants);
}

void AssetsConfigNode::Describe(base::TypeBuilder<AssetsConfigNode>& type) {
    // Names ConfigNode as the base, besides the node's own fields.
    type.Base<ConfigNode>()
        .Field("timeout", &AssetsConfigNode::timeout)
        .Field("temporaryResourcesRetention", &AssetsConfigNode::temporaryResourcesRetention)
        .Field("serverConfig", &AssetsConfigNode::serverConfig)
        .Field("resources", &AssetsConfigNode::resources);
}

} // namespace Halvern::Assets
