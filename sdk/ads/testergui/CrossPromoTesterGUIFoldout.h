#pragma once

#include "base/Ref.h"
#include "sdk/crosspromo/IAd.h"
#include "sdk/testergui/ITesterGUIFoldout.h"

#include <map>

namespace Halvern::CrossPromo {

class ICrossPromoService;

/// Shows the publisher's own promotions straight from the cross-promotion service, past the ad controllers.
class CrossPromoTesterGUIFoldout : public base::Tracked, public TesterGUI::ITesterGUIFoldout {
public:
    std::string Name() const override { return "Cross-Promotion"; }
    void FillContent(TesterGUI::IElementFactory& factory) override;

private:
    void ShowAd(AdUnit unit, const Ref<TesterGUI::IElementFactory>& panel);
    void ShowBanner(const Ref<TesterGUI::IElementFactory>& panel);
    void HideBanner();

    Ref<ICrossPromoService> service;
    std::string placement = "default";
    std::shared_ptr<IAd> banner;
    std::map<AdUnit, std::shared_ptr<IAd>> shown; ///< The last ad of each unit, kept while it may be on screen.
};

} // namespace Halvern::CrossPromo
