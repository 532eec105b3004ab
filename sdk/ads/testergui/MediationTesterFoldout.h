#pragma once

#include "base/Ref.h"
#include "sdk/testergui/ITesterGUIFoldout.h"

namespace Halvern::Advertisements::Mediation {

/// The mediation layer's ad unit ids, its debugger and the adapters that the app ships.
class MediationTesterFoldout : public base::Tracked, public TesterGUI::ITesterGUIFoldout {
public:
    std::string Name() const override { return "Applovin MAX"; }
    void FillContent(TesterGUI::IElementFactory& factory) override;
};

} // namespace Halvern::Advertisements::Mediation
