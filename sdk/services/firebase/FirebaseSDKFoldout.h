#pragma once

#include "base/Ref.h"
#include "sdk/testergui/ITesterGUIFoldout.h"

namespace Halvern::Firebase {

/// Sends a test event to analytics.
class FirebaseSDKFoldout : public base::Tracked, public TesterGUI::ITesterGUIFoldout {
public:
    std::string Name() const override { return "FirebaseSDK"; }
    void FillContent(TesterGUI::IElementFactory& factory) override;
};

} // namespace Halvern::Firebase
