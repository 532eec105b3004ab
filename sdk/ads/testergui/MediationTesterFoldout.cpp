/*
 * Fills a panel with the configured ad ids, a button for the mediation debugger and the list of
 * adapters with their versions. Everything is read once, at filling, so later changes do not show
 * until the panel is filled again. Without a config node the ids are left out and the rest still
 * appears.
 */
#include "sdk/ads/testergui/MediationTesterFoldout.h"

#include "base/Log.h"
#include "engine/scene/Application.h"
#include "platform/IMediationSdk.h"
#include "sdk/ads/mediation/MediationConfigNode.h"
#include "sdk/testergui/ElementFactoryExtensions.h"

namespace Halvern::Advertisements::Mediation {

void MediationTesterFoldout::FillContent(TesterGUI::IElementFactory& factory) {
    using Add = TesterGUI::ElementFactoryExtensions;
    // The SDK key stays off the screen.
    if (const auto node = MediationConfigNode::Read()) {
        Add::AddCopiableValue(factory, "Banner ID", node->bannerId);
        Add::AddCopiableValue(factory, "Video ID", node->videoId);
        Add::AddCopiableValue(factory, "Interstitial ID", node->interstitialId);
        Add::AddCopiableValue(factory, "App Open ID", node->appOpenAdId);
        Add::AddCopiableValue(factory, "AdMob ID", node->adMobAppId);
    }
    Add::AddButton(factory, "MAX Debugger", [] { platform::MediationSdk().ShowMediationDebugger(); });

    const std::vector<MediationAdapterVersionInfo> adapters = MediationAdapterVersionInfo::AdapterList();
    if (adapters.empty()) {
        Add::AddLabel(factory, "Adapter info not available.\nThis is normal when running in editor.");
        // With no adapters there is nothing to copy or list, so the label above is the last item.
        return;
    }
    // The handler runs after this method has returned, so it keeps its own copy of the list.
    Add::AddButton(factory, "Copy adapter versions:", [adapters] {
        std::string text = "Android adapters:\n";
        // Gives one line per adapter: name "Sample" with version "1.2" becomes "Sample: 1.2".
        for (const MediationAdapterVersionInfo& adapter : adapters)
            text += adapter.name + ": " + adapter.version + "\n";
        engine::Application::SetClipboard(text);
        base::LogInfo("Copied adapter info");
    });
    for (const MediationAdapterVersionInfo& adapter : adapters)
        Add::AddCopiableValue(factory, "", adapter.name + " " + adapter.version);
}

} // namespace Halvern::Advertisements::Mediation
