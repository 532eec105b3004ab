#pragma once

#include "base/Ref.h"
#include "sdk/testergui/ITesterGUIFoldout.h"

namespace Halvern::TesterGUI {

/// A slider for each scene component that offers a tunable number. Without any, the panel hides itself.
class CustomParameters : public base::Tracked, public ITesterGUIFoldout {
public:
    std::string Name() const override { return "Custom Params"; }
    void FillContent(IElementFactory& factory) override;
};

} // namespace Halvern::TesterGUI
