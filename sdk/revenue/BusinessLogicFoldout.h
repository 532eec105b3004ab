#pragma once

#include "base/Ref.h"
#include "sdk/testergui/ITesterGUIFoldout.h"

namespace Halvern::BusinessLogic::TesterGUIFoldouts {

/// What the revenue rules sent lately, buttons that feed them made-up ads, and what attribution is told of the SDK.
class BusinessLogicFoldout : public base::Tracked, public TesterGUI::ITesterGUIFoldout {
public:
    std::string Name() const override { return "Business Logic"; }
    void FillContent(TesterGUI::IElementFactory& factory) override;
};

} // namespace Halvern::BusinessLogic::TesterGUIFoldouts
