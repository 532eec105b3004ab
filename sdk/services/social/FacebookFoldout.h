#pragma once

#include "base/Ref.h"
#include "sdk/testergui/ITesterGUIFoldout.h"

namespace Halvern::Facebook {

/// Starts the social SDK and logs in and out.
class FacebookFoldout : public base::Tracked, public TesterGUI::ITesterGUIFoldout {
public:
    std::string Name() const override { return "Facebook"; }
    void FillContent(TesterGUI::IElementFactory& factory) override;
};

} // namespace Halvern::Facebook
