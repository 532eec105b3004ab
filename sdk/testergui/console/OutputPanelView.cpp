/*
 * Builds the console's elements and handles their buttons. BuildView, which needs the factory that
 * Setup stores first, puts a top bar above a list that asks for its rows through callbacks. Those
 * callbacks go to lineHandler, whose buffer SetListView chooses, so switching between live,
 * filtered and replayed lines changes the buffer and not the list. New content reaches the rows on
 * screen through RebindRows, which RefreshView calls.
 */
#include "engine/scene/Application.h"
#include "engine/ui/elements/ListView.h"
#include "sdk/core/Core.h"
#include "sdk/core/logging/Log.h"
#include "sdk/testergui/ITesterGUIService.h"
#include "sdk/testergui/Styles.h"
#include "sdk/testergui/console/ConsoleFoldout.h"
#include "sdk/testergui/console/OutputPanel.h"

// The console's list and its top bar.
namespace Halvern::TesterGUI::Output {
namespace {

using namespace engine::elements;
using Styles::UIStyles;

constexpr char LineSeparator[] = "\n";
constexpr float TopBarHeight = 40;
/// One line of the console's 11-point text, the height that rows not yet on screen are reckoned with.
constexpr float LineHeight = 13;
constexpr float TopButtonWidth = 50;

} // namespace

void OutputPanel::BuildView() {
    content = Element::Create("consoleView");
    content->SetFlexGrow(1);

    const Ref<Element> topBar = Element::Create("consoleTopBar");
    topBar->SetHeight(TopBarHeight);
    topBar->SetClip(true);
    const auto node = Core::Config() ? Core::Config()->GetConfigNode<Configuration::TesterGUIConfigNode>(
                                           Configuration::TesterGUIConfigNode::ConfigKey)
                                     : nullptr;
    // Without a configuration node the toggle is shown.
    if (!node || node->displayConfiguration.showAutoScrollOnMain) {
        // The toggle starts from the current autoScroll and writes back to it directly. Its offset
        // from the right edge is 0.9 × 2 × (2 + 50) = 93.6.
        const Ref<Toggle> follow =
            factory->GetToggle("Auto Scroll", {this, [this](bool value) { autoScroll = value; }}, autoScroll);
        // Right of the two buttons, which are scaled down with it.
        follow->SetAbsolute(NAN, 0, 0.9f * 2 * (2 + TopButtonWidth), NAN);
        follow->SetWidth(180);
        follow->SetMargins(0, 2, 0, 0);
        follow->SetPadding(2, 2, 2, 2);
        follow->SetOpacity(0.7f);
        follow->SetBackground({0, 0, 0, 0.4f});
        follow->SetScale(0.7f);
        topBar->Add(*follow);
    }
    const Ref<Button> more = factory->GetButton("More", {this, &OutputPanel::OnMore});
    // Clear sits 2 from the right edge and is 50 wide, so 54 leaves a gap of 2 between the
    // buttons.
    more->SetAbsolute(NAN, 0, 54, NAN);
    more->SetWidth(TopButtonWidth);
    more->AddClass(UIStyles::valueCopyClass);
    topBar->Add(*more);
    const Ref<Button> clear = factory->GetButton("Clear", {this, [this] { Clear(); }});
    clear->SetAbsolute(NAN, 0, 2, NAN);
    clear->SetWidth(TopButtonWidth);
    clear->AddClass(UIStyles::valueCopyClass);
    topBar->Add(*clear);
    content->Add(*topBar);

    listView = Element::Create<engine::elements::ListView>("consoleLines");
    listView->makeItem = [this] { return lineHandler.MakeItem(); };
    listView->bindItem = [this](Element& row, int index) { lineHandler.BindItem(row, index); };
    // Counts as empty until a buffer is set, and is read from the buffer on each call because the
    // store grows and shrinks.
    listView->itemCount = [this] { return lineHandler.Buffer() ? lineHandler.Buffer()->Count() : 0; };
    // An exception's row is as tall as its trace, and the rows below it move down.
    listView->SetItemHeight(LineHeight);
    listView->SetVaryingHeights(true);
    // Live and unfiltered is the panel's starting state, so the full store is the one to begin
    // with.
    SetListView(AllMessages());
    listView->SetFlexGrow(1);
    content->Add(*listView);
    listView->AddClass(UIStyles::outputPanel);
}

void OutputPanel::OnMore() {
    // The section is null both when no console panel was offered and when the panel has none at
    // present; the message below tells the two apart.
    const Ref<Foldout> section = consoleFoldout ? consoleFoldout->Section() : nullptr;
    if (!section) {
        Log::Error(std::string("[TesterGUI:GetConsoleTop] Console Foldout not enabled? Exception ") +
                   (consoleFoldout ? "the \"Console\" panel is not shown" : "there is no \"Console\" panel"));
        return;
    }
    section->SetExpanded(!section->IsExpanded());
    // Without a scroll view around it, the section is still opened or closed, just not brought
    // into view.
    if (const Ref<ScrollView> scroll = section->FirstAncestor<ScrollView>())
        scroll->ScrollTo(*section);
    // Index 0 is the oldest line, so this jumps to the top of the list.
    listView->ScrollToItem(0);
}

void OutputPanel::SetListView(const MessageList& store) {
    lineHandler.SetBuffer(store);
    // Requests the re-bind even when no line arrives, as after a filter change or on opening a
    // file.
    refreshRequested = true;
    if (listView)
        listView->SetOffset(listView->Offset());
}

void OutputPanel::RebindRows() {
    if (listView)
        listView->RefreshItems();
}

bool OutputPanel::IsVisible() const {
    // Asks the column itself, whereas the isVisible field only gates RefreshView.
    return !container || container->IsDisplayed();
}

void OutputPanel::SetIsVisible(bool visible) {
    isVisible = visible;
    if (container)
        container->SetDisplayed(visible);
}

void OutputPanel::OfferFoldout(ITesterGUIFoldout& panel) {
    // Every panel may be offered; other kinds are ignored, and a later console panel replaces an
    // earlier one.
    if (auto* own = dynamic_cast<ConsoleFoldout*>(&panel))
        consoleFoldout = own;
}

// Needs the list, so BuildView must have run.
void OutputPanel::SetFrameVisible(bool visible) {
    // The channels are over range; drawn clamped, the frame is opaque red.
    listView->SetBorder(visible ? 2 : 0, {7, 0, 0, 7});
    listView->SetMargins(0, 2, 0, 0);
}

void OutputPanel::CopyToClipboard() {
    // Takes the full live store whatever the filter or replay shows. Each message is followed by
    // two line breaks, so "a" and "b" are separated by a blank line.
    std::string text;
    const MessageList& stored = AllMessages();
    for (const ConsoleMessage& message : stored.Items())
        text += message.message + LineSeparator + "\n";
    // Read before logging, since the line logged next is itself captured into this store.
    const int count = stored.Count();
    base::LogInfo("copied {}", count);
    engine::Application::SetClipboard(text);
}

void OutputPanel::DisplayStatusViaService(const std::string& text) const {
    // While the GUI is hidden the text is dropped, not kept for later.
    if (service && service->IsVisible())
        service->DisplayStatus(text);
}

} // namespace Halvern::TesterGUI::Output
