#pragma once

#include "base/Ref.h"
#include "sdk/testergui/ITesterGUIFoldout.h"

namespace Halvern::ModuleInfo::TesterGUI {

/// The SDK modules in this build with their versions, and a button that copies the list.
class ModuleInfoFoldout : public base::Tracked, public Halvern::TesterGUI::ITesterGUIFoldout {
public:
    std::string Name() const override { return "Core Module Versions"; }
    void FillContent(Halvern::TesterGUI::IElementFactory& factory) override;
};

} // namespace Halvern::ModuleInfo::TesterGUI
