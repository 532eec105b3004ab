#pragma once

#include "base/Ref.h"
#include "sdk/testergui/ITesterGUIFoldout.h"

namespace Halvern::Advertisements {

/// The id by which the user's journey, or else the attribution provider, knows this install.
class UserJourneyFoldout : public base::Tracked, public TesterGUI::ITesterGUIFoldout {
public:
    std::string Name() const override { return "User Journey"; }
    void FillContent(TesterGUI::IElementFactory& factory) override;
};

} // namespace Halvern::Advertisements
