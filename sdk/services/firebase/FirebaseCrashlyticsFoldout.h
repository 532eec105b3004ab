#pragma once

#include "base/Ref.h"
#include "sdk/testergui/ITesterGUIFoldout.h"

namespace Halvern::Firebase {

/// Crashes the app on purpose, so that the crash reporter has a report to send.
class FirebaseCrashlyticsFoldout : public base::Tracked, public TesterGUI::ITesterGUIFoldout {
public:
    std::string Name() const override { return "FirebaseCrashlytics"; }
    void FillContent(TesterGUI::IElementFactory& factory) override;
};

} // namespace Halvern::Firebase
