#pragma once

#include "base/Ref.h"
#include "sdk/testergui/ITesterGUIFoldout.h"

namespace Halvern::TesterGUI {

/// What the app knows of itself and of the device: region, language, store, names, versions and folders.
class BasicAppInfoFoldout : public base::Tracked, public ITesterGUIFoldout {
public:
    std::string Name() const override { return "Basic App Info"; }
    void FillContent(IElementFactory& factory) override;
};

} // namespace Halvern::TesterGUI
