/*
 * Fills the ads tester in two passes: it makes a tester for each result type that has the tester
 * attribute, then adds their elements to the panel. A tester builds its section when its element
 * is first asked for, and reads Factory() to do so.
 */
#include "sdk/ads/testergui/AdvertisementsFoldout.h"

#include "sdk/ads/AdvertisementsService.h"
#include "sdk/ads/testergui/AdUnitTesterAttribute.h"

namespace Halvern::Advertisements {

// A unit gets its section through the attribute that its result interface was registered with.
void AdvertisementsFoldout::FillContent(TesterGUI::IElementFactory& target) {
    // Must stay set until the second loop ends, because the sections are built there and not when
    // the testers are made.
    factory = &target;
    subElements.clear();
    for (const Type* result : AdvertisementsService::GetAdResultTypes()) {
        const auto* named = result->attributes.Find<AdUnitNameAttribute>();
        const std::string name = named ? named->adUnitName : std::string(result->ShortName());
        if (const auto* tester = result->attributes.Find<AdUnitTesterAttribute>())
            subElements.push_back(tester->make(*this, name));
    }
    TesterGUI::ElementFactoryExtensions::AddLabel(target, "Available ad units:");
    for (const auto& tester : subElements)
        target.Add(tester->GetVisualElement());
    factory = nullptr;
}

} // namespace Halvern::Advertisements
