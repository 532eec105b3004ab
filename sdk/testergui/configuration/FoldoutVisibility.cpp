/*
 * Decides which panels are displayed. ShouldDisplayFoldout looks for a configured entry first and
 * falls back on GetDefaultEnabledStatus, which uses FindDefault to search the panel type and its
 * ancestors for an attribute.
 */
#include "sdk/testergui/configuration/FoldoutVisibility.h"

#include "base/types/TypeBuilder.h"
#include "sdk/testergui/ITesterGUIFoldout.h"

namespace Halvern::TesterGUI::Configuration {

void FoldoutVisibilityPreference::Describe(base::TypeBuilder<FoldoutVisibilityPreference>& type) {
    using Entry = FoldoutVisibilityPreference;
    type.Field("foldoutType", &Entry::foldoutType)
        .Field("foldoutName", &Entry::foldoutName)
        .Field("enabled", &Entry::enabled)
        .Field("enabledByDefault", &Entry::enabledByDefault);
}

void FoldoutVisibility::Describe(base::TypeBuilder<FoldoutVisibility>& type) {
    type.Field("foldoutStatus", &FoldoutVisibility::foldoutStatus);
}

bool FoldoutVisibility::ShouldDisplayFoldout(const Type& foldoutType) const {
    const std::string_view name = foldoutType.ShortName();
    // Only foldoutName is compared, so two panel classes with the same short name share one entry,
    // whatever their foldoutType says.
    const auto entry = std::ranges::find(foldoutStatus, name, &FoldoutVisibilityPreference::foldoutName);
    return entry != foldoutStatus.end() ? entry->enabled : GetDefaultEnabledStatus(foldoutType);
}

namespace {

const DefaultVisibilityAttribute* FindDefault(const Type& type) {
    if (const auto* own = type.attributes.Find<DefaultVisibilityAttribute>())
        return own;
    // Depth first: the first parent's whole ancestry is searched before the second parent, so an
    // attribute on a grandparent through the first wins over one on the second parent itself.
    for (const Type::Parent& parent : type.parents) {
        if (const auto* inherited = FindDefault(*parent.type))
            return inherited;
    }
    return nullptr;
}

} // namespace

bool FoldoutVisibility::GetDefaultEnabledStatus(const Type& foldoutType) {
    const DefaultVisibilityAttribute* found = FindDefault(foldoutType);
    return found ? found->enabledByDefault : true;
}

} // namespace Halvern::TesterGUI::Configuration
