#pragma once

#include "sdk/core/Vocabulary.h"

namespace Halvern::TesterGUI::Configuration {

/// One panel switched on or off by the configuration.
struct FoldoutVisibilityPreference {
    static void Describe(base::TypeBuilder<FoldoutVisibilityPreference>& type);

    std::string foldoutType; ///< Descriptive: the panel's full type name.
    std::string foldoutName; ///< The panel class's short name; what the rule matches.
    bool enabled = true;
    bool enabledByDefault = true; ///< Descriptive: the panel's own default.
};

/// Which panels the tester GUI creates.
struct FoldoutVisibility {
    static void Describe(base::TypeBuilder<FoldoutVisibility>& type);

    /// The first entry naming the type's short name decides; else the type's DefaultVisibilityAttribute.
    bool ShouldDisplayFoldout(const Type& foldoutType) const;
    /// That of the type's first DefaultVisibilityAttribute, its bases' included; true without one.
    static bool GetDefaultEnabledStatus(const Type& foldoutType);

    std::vector<FoldoutVisibilityPreference> foldoutStatus;
};

} // namespace Halvern::TesterGUI::Configuration
