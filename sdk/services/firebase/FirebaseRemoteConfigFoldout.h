#pragma once

#include "base/Ref.h"
#include "sdk/testergui/ITesterGUIFoldout.h"

namespace Halvern::Firebase {

/// Fetches the remote values and logs them.
class FirebaseRemoteConfigFoldout : public base::Tracked, public TesterGUI::ITesterGUIFoldout {
public:
    std::string Name() const override { return "FirebaseRemoteConfig"; }
    void FillContent(TesterGUI::IElementFactory& factory) override;
};

} // namespace Halvern::Firebase
