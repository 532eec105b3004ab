#pragma once

#include "base/Ref.h"
#include "sdk/testergui/ITesterGUIFoldout.h"

namespace Halvern::Metadata {

/// The app's identifiers as the SDK knows them.
class ApplicationMetadataFoldout : public base::Tracked, public TesterGUI::ITesterGUIFoldout {
public:
    std::string Name() const override { return "Application Metadata"; }
    void FillContent(TesterGUI::IElementFactory& factory) override;
};

} // namespace Halvern::Metadata
