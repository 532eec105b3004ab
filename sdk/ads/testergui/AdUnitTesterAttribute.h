#pragma once

#include "sdk/ads/testergui/TesterGUIAdUnitTester.h"

namespace Halvern::Advertisements {

/// Given to a result interface when it is registered: how the ads tester makes that unit's section.
struct AdUnitTesterAttribute {
    using Section = std::shared_ptr<TesterGUI::Elements::IGetVisualElement>;

    template <class Result>
    static AdUnitTesterAttribute For() {
        return {[](AdvertisementsFoldout& panel, const std::string& unitName) -> Section {
            return std::make_shared<TesterGUIAdUnitTester<Result>>(panel, unitName);
        }};
    }

    std::function<Section(AdvertisementsFoldout& panel, const std::string& unitName)> make;
};

} // namespace Halvern::Advertisements
