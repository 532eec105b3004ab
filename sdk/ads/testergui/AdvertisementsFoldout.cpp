#include "sdk/ads/testergui/AdvertisementsFoldout.h"

#include "sdk/ads/AdvertisementsService.h"
#include "sdk/ads/testergui/TesterGUIAdUnitTester.h"

namespace Halvern::Advertisements {
namespace {

using UnitTester = std::shared_ptr<TesterGUI::Elements::IGetVisualElement>;

template <class Result>
UnitTester Make(AdvertisementsFoldout& panel, const std::string& name) {
    return std::make_shared<TesterGUIAdUnitTester<Result>>(panel, name);
}

/// The section of a unit, for the result interfaces that have a controller.
UnitTester MakeFor(const Type& result, AdvertisementsFoldout& panel, const std::string& name) {
    if (&result == &base::TypeOf<IInterstitialAdResult>())
        return Make<IInterstitialAdResult>(panel, name);
    if (&result == &base::TypeOf<IRewardedAdResult>())
        return Make<IRewardedAdResult>(panel, name);
    if (&result == &base::TypeOf<IBannerAdResult>())
        return Make<IBannerAdResult>(panel, name);
    if (&result == &base::TypeOf<IAppOpenAdResult>())
        return Make<IAppOpenAdResult>(panel, name);
    return nullptr;
}

} // namespace

void AdvertisementsFoldout::FillContent(TesterGUI::IElementFactory& target) {
    factory = &target;
    subElements.clear();
    for (const Type* result : AdvertisementsService::GetAdResultTypes()) {
        const auto* named = result->attributes.Find<AdUnitNameAttribute>();
        const std::string name = named ? named->adUnitName : std::string(result->ShortName());
        if (UnitTester tester = MakeFor(*result, *this, name))
            subElements.push_back(std::move(tester));
    }
    TesterGUI::ElementFactoryExtensions::AddLabel(target, "Available ad units:");
    for (const UnitTester& tester : subElements)
        target.Add(tester->GetVisualElement());
    factory = nullptr;
}

} // namespace Halvern::Advertisements
