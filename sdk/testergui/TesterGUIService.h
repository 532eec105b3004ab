#pragma once

#include "sdk/testergui/IOutputPanel.h"
#include "sdk/testergui/ITesterGUIFoldout.h"
#include "sdk/testergui/ITesterGUIService.h"
#include "sdk/testergui/configuration/TesterGUIConfigNode.h"

namespace Halvern::TesterGUI::Output {
class StatusDisplayer;
}

namespace Halvern::TesterGUI {

/// Switches the frame-rate overlay; the frame-rate counter implements it.
class IFpsCounterControl : public virtual ICoreService {
public:
    virtual void SetVisbile(bool visible) = 0;
    virtual void PlaceFPSMarker() = 0;
    /// In fractions of the screen, without storing them.
    virtual void SetFPSPosition(float xStart, float xEnd, float yStart, float yEnd) = 0;
};

/// The tester GUI. It creates every tool panel at its first showing, and lays the GUI out afresh on every showing.
class TesterGUIService : public ServiceObject, public ITesterGUIService {
public:
    TesterGUIService();
    ~TesterGUIService() override;

    /// Stays false until the whole SDK has started.
    void Initialize() override;
    void Deinitialize() override;

    bool AttachToDocument(engine::elements::Document& document) override;
    void Show() override;
    void Hide() override { Hide(true); }
    /// Without `savePreference` the GUI closes without forgetting that it was open.
    void Hide(bool savePreference);
    Event<bool>& OnVisibilityChanged() override { return visibilityChanged; }
    Event<>& Hidden() override { return hidden; }
    bool IsVisible() const override { return isVisible; }
    void ShowFPSCounter() override;
    void HideFPSCounter() override;
    void PlaceFPSMarker(const std::string& description) override;
    void SetFPSPosition(const NormalizedRect& normalizedRect) override;
    void DisplayStatus(const std::string& message) override;

    std::shared_ptr<Configuration::TesterGUIConfigNode> ConfigNode();
    /// The panels made at the first showing, sorted by their class names.
    const std::vector<std::shared_ptr<ITesterGUIFoldout>>& ToolFoldouts() const { return toolFoldouts; }
    /// The console, when one is registered; made when the service starts.
    const std::shared_ptr<Output::IOutputPanel>& Console() const { return console; }
    /// Holds a panel's factory for as long as this showing lasts.
    void KeepUntilHidden(std::shared_ptr<IElementFactory> factory) { shownFactories.push_back(std::move(factory)); }

private:
    void OnCoreReady();
    void OnCoreDeinitialized() { Hide(false); }
    void CreateToolInstances();

    Event<bool> visibilityChanged;
    Event<> hidden;
    bool isVisible = false;
    bool foldoutsCreated = false;
    std::shared_ptr<Configuration::TesterGUIConfigNode> configNode;
    std::vector<std::shared_ptr<ITesterGUIFoldout>> toolFoldouts;
    std::shared_ptr<Output::IOutputPanel> console;
    std::vector<std::shared_ptr<IElementFactory>> shownFactories;
    std::unique_ptr<Output::StatusDisplayer> statusDisplayHandler; ///< Made anew on every showing.
};

/// Orders as people read: by letters whatever their case or accents first, accents and then case deciding a tie.
bool InvariantLess(std::string_view left, std::string_view right);

} // namespace Halvern::TesterGUI
