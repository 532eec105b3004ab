#include "sdk/testergui/configuration/PrefsToggle.h"
#include "tests/sdk/testergui/TesterGUIFixture.h"

namespace Halvern::TesterGUI {
namespace {

using namespace engine::elements;

/// Stands in for the console: an element that must outlive the showings.
struct FakeConsole : Output::IOutputPanel {
    static inline FakeConsole* last = nullptr;
    static inline int teardowns = 0; ///< Kept here, since the service's end takes the console with it.

    FakeConsole() { last = this; }
    void Setup(std::shared_ptr<IElementFactory> factory) override {
        made = factory;
        content = Element::Create<Label>("console-lines");
        content.As<Label>()->SetText("line 1");
    }
    void Teardown() override { ++teardowns; }
    Element& GetVisualElement() override { return *content; }
    void SetContainer(Element& element) override { container = &element; }
    void SetIsVisible(bool value) override { visible = value; }
    void OfferFoldout(ITesterGUIFoldout& panel) override { offered.push_back(panel.Name()); }

    std::shared_ptr<IElementFactory> made;
    Ref<Element> content;
    Ref<Element> container;
    bool visible = false;
    std::vector<std::string> offered;
};

TEST(TesterGUIConsole, TheConsoleTakesThePlaceOfTheOutputColumnsScrollViewAndOutlivesEachShowing) {
    TesterGUIProgram program(
        [](const ModuleTypes& types) { types.Class<FakeConsole, Output::IOutputPanel>("Test.FakeConsole"); });
    FakeConsole::teardowns = 0;
    FakeConsole& console = *FakeConsole::last;
    ASSERT_TRUE(console.content);
    for (int showing = 0; showing < 2; ++showing) {
        program.Service()->Show();
        const Ref<Element> column = program.Find("OutputPanel");
        EXPECT_EQ(console.container, column);
        EXPECT_EQ(console.content->Parent(), column);
        EXPECT_FALSE(column->Query<ScrollView>());
        EXPECT_TRUE(console.visible);
        program.Service()->Hide();
        program.Step();
        EXPECT_TRUE(console.content);
    }
    const std::vector<std::string> panels = {"Application Metadata", "Basic App Info", "Cleanup",
                                             "Core Module Versions", "Test Panel",     "Time"};
    std::vector<std::string> twice = panels;
    twice.insert(twice.end(), panels.begin(), panels.end());
    EXPECT_EQ(console.offered, twice);
    Core::Deinitialize();
    program.Step(3);
    EXPECT_EQ(FakeConsole::teardowns, 1);
}

TEST(TesterGUIConsole, APreferenceToggleStartsAtItsStoredValueAndKeepsItsChanges) {
    TesterGUIProgram program;
    engine::Preferences::SetString("TesterGuiPrefs_Verbose", "True");
    const Ref<Configuration::PrefsToggle> toggle = Configuration::PrefsToggle::Create("Verbose", false);
    EXPECT_TRUE(toggle->Value());
    toggle->SetValue(false);
    EXPECT_EQ(engine::Preferences::GetString("TesterGuiPrefs_Verbose"), "False");
    EXPECT_FALSE(Configuration::PrefsToggle::Create("Verbose", true)->Value());
}

} // namespace
} // namespace Halvern::TesterGUI
