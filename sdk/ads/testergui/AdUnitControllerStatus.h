/*
 * Builds a status section for one ad unit: a name, two buttons and a state text for each provider,
 * then a text for the controller as a whole. The constructor does all the building and hands the
 * refreshing to timers on the section's factory. The provider labels, keyed by class name, link
 * the two parts, since the controller's refresh colours the label of the provider in use. The
 * buttons call the providers directly, without going through the controller.
 */
#pragma once

#include "base/text/Text.h"
#include "sdk/ads/testergui/AdUnitControllerLogFoldout.h"
#include "sdk/testergui/ElementFactoryExtensions.h"

#include <map>

namespace Halvern::Advertisements {

/// Each provider of one unit with its own Prepare and Show, and which of them the controller is using, refreshed
/// while the section is open.
template <class Result>
class AdUnitControllerStatus {
public:
    static constexpr int statusRefreshTime = 100; ///< Milliseconds.
    static constexpr float LabelOpacity = 0.7f;
    static constexpr base::Color SelectedProviderColor{0.6f, 0.3f, 0.7f, 0.8f};
    // Passed to the providers by the buttons here, which tells these calls apart from those made
    // with another placement.
    static constexpr char placement[] = "testergui";

    /// `factory` is that of the unit's section.
    AdUnitControllerStatus(TesterGUI::IElementFactory& parent, Ref<IAdUnitController<Result>> controller)
        : adUnitName(UnitName()), controller(controller) {
        using Add = TesterGUI::ElementFactoryExtensions;
        // Made before the controller is tested, so GetVisualElement has an element to return even
        // when there is no controller and the section stays empty.
        factory = parent.GetSubFactory("Controller Status " + adUnitName);
        if (!controller)
            return;
        for (const auto& provider : controller->Providers()) {
            const std::string className = ClassName(*provider);
            const Ref<engine::elements::Label> name = Add::AddLabel(*factory, ProviderName(className));
            name->SetOpacity(LabelOpacity);
            // The full class name is the key, not the shortened name on screen, because
            // ShowActiveProvider looks the label up by class name. Of two providers of one class,
            // the later label takes the entry.
            providerStatusLabels[className] = name;
            const auto row = Add::AddRow(*factory);
            // The handler holds its own share of the provider, so the provider lives at least as
            // long as the button's handler.
            Add::AddButton(*row, "Prepare", [provider] { provider->Prepare(placement); });
            row->Content().SetSpacing(5);
            Add::AddButton(*row, "Show", [provider] { provider->Show(placement); });
            const Ref<engine::elements::Label> status = Add::AddLabel(*factory, "");
            // The timer's copy holds the provider weakly and so does not prolong its life. Once
            // the provider or the label is gone, a run does nothing.
            const auto refresh = [status, weak = std::weak_ptr(provider)] {
                if (const auto held = weak.lock(); held && status)
                    status->SetText(fmt::format("   Status: [{}]\n   [Ready:{}]", NameOf(held->State()),
                                                TrueOrFalse(held->IsReady())));
            };
            // Fills the text during construction, without relying on when the timer first runs.
            refresh();
            Add::ExecuteEvery(*factory, refresh, statusRefreshTime, true);
        }
        Add::AddLabel(*factory, "Controller status:")->SetOpacity(LabelOpacity);
        const Ref<engine::elements::Label> active = Add::AddLabel(*factory, "");
        // Takes copies of the labels and the unit name instead of this object, so a later run does
        // not depend on its lifetime. The copy must come after the loop, or the map would lack
        // providers.
        const auto refresh = [active, controller, labels = providerStatusLabels, unit = adUnitName] {
            if (active && controller)
                ShowActiveProvider(*active, *controller, labels, unit);
        };
        refresh();
        Add::ExecuteEvery(*factory, refresh, statusRefreshTime, true);
    }

    engine::elements::Element& GetVisualElement() { return factory->Content(); }

private:
    /// "IInterstitialAdResult" is "Interstitial".
    static std::string UnitName() {
        std::string name = base::ReplaceAll(base::ReplaceAll(ShortClassName(typeid(Result)), "Result", ""), "Ad", "");
        return name.starts_with('I') ? name.substr(1) : name;
    }
    // With the unit "Banner", a class named "SampleBannerProvider" becomes "SampleBanner" and then
    // "Sample". Static, so that the refresh can use it without an object.
    static std::string ProviderName(const std::string& className, const std::string& unit) {
        return base::ReplaceAll(base::ReplaceAll(className, "Provider", ""), unit, "");
    }
    std::string ProviderName(const std::string& className) const { return ProviderName(className, adUnitName); }

    using Labels = std::map<std::string, Ref<engine::elements::Label>>;
    static void ShowActiveProvider(engine::elements::Label& label, const IAdUnitController<Result>& controller,
                                   const Labels& providerStatusLabels, const std::string& unit) {
        // Every label is cleared before one is coloured, so a change of provider leaves no colour
        // on the previous one.
        for (const auto& [name, each] : providerStatusLabels)
            if (each)
                each->SetBackground(base::Color::Clear);
        if (const auto current = controller.CurrentProvider()) {
            const std::string className = ClassName(*current);
            label.SetText(fmt::format("Active provider: [{}]\n[Ready:{}] [State:{}]", ProviderName(className, unit),
                                      TrueOrFalse(controller.IsReady()), NameOf(controller.State())));
            // A current provider whose class has no label here is still named in the text; it just
            // gets no colour.
            if (const auto found = providerStatusLabels.find(className);
                found != providerStatusLabels.end() && found->second)
                found->second->SetBackground(SelectedProviderColor);
        } else {
            label.SetText(fmt::format("No active provider: [Null] [State:{}]", NameOf(controller.State())));
        }
    }

    std::shared_ptr<TesterGUI::IElementFactory> factory;
    std::string adUnitName;
    Labels providerStatusLabels;
    Ref<IAdUnitController<Result>> controller;
};

} // namespace Halvern::Advertisements
