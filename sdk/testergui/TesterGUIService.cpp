/*
 * Runs the tester GUI's life: it starts with the SDK, creates the console and the tool panels,
 * fills the document on each showing and tells listeners when visibility changes. Show only asks
 * the document handler, which enables its document and calls back into AttachToDocument; isVisible
 * turns true there and nowhere else. Hide clears it, has the handler close the document and then
 * raises the events. Panels are created once and kept, while the status displayer and the panels'
 * factories belong to a single showing.
 */
#include "sdk/testergui/TesterGUIService.h"

#include "engine/storage/Preferences.h"
#include "engine/ui/elements/Controls.h"
#include "engine/ui/elements/Document.h"
#include "sdk/core/Core.h"
#include "sdk/core/logging/Log.h"
#include "sdk/core/types/ReflectionUtility.h"
#include "sdk/testergui/Styles.h"
#include "sdk/testergui/TesterGUIDocumentHandler.h"
#include "sdk/testergui/console/StatusDisplayer.h"
#include "sdk/testergui/foldouts/ElementFactory.h"
#include "sdk/testergui/launcher/DocumentBinding.h"

#include <chrono>

namespace Halvern::TesterGUI {

namespace {

using Configuration::TesterGUIConfigNode;

/// The letter without its accent, lower case, for the Latin letters that carry one in UTF-8's two-byte range.
std::u32string Fold(std::string_view text, std::u32string* accents, std::u32string* cases) {
    // One entry for each code from 0xC0 to 0xDF, shared by the lower-case row 32 higher: É (0xC9)
    // and é (0xE9) both give index 9, an "e". The "/" only fills the place of the multiplication
    // and division signs, which are excluded below, so that the later letters keep their index.
    static const std::u32string plain = U"aaaaaaaceeeeiiiidnooooo/ouuuuyty";
    std::u32string folded;
    for (std::size_t i = 0; i < text.size();) {
        char32_t c = static_cast<unsigned char>(text[i]);
        int length = 1;
        if (c >= 0xC0 && c < 0xE0 && i + 1 < text.size()) {
            // Joins the lead byte's five bits to the next byte's six: C3 89 gives 3 * 64 + 9 =
            // 0xC9, É.
            c = ((c & 0x1F) << 6) | (static_cast<unsigned char>(text[i + 1]) & 0x3F);
            length = 2;
        }
        char32_t accent = 0;
        bool upper = false;
        if (c >= 'A' && c <= 'Z') {
            upper = true;
            c += 'a' - 'A';
        } else if (c >= 0xC0 && c <= 0xFF && c != 0xD7 && c != 0xF7) {
            upper = c < 0xE0;
            accent = c;
            c = plain[(c - 0xC0) % 32];
        }
        // Each character adds one entry to every list, so the same index means the same character
        // in all three.
        folded.push_back(c);
        if (accents)
            accents->push_back(accent);
        if (cases)
            cases->push_back(upper ? 1 : 0);
        i += std::size_t(length);
    }
    return folded;
}

} // namespace

// Later keys count only when the earlier ones are equal. "apple" comes before "Zebra" although "Z"
// has the smaller code, and "apple" before "Apple" because its first case flag is 0 against 1.
// Equal texts give false, as sorting requires.
bool InvariantLess(std::string_view left, std::string_view right) {
    std::u32string leftAccents, rightAccents, leftCases, rightCases;
    const std::u32string a = Fold(left, &leftAccents, &leftCases);
    const std::u32string b = Fold(right, &rightAccents, &rightCases);
    if (a != b)
        return a < b;
    if (leftAccents != rightAccents)
        return leftAccents < rightAccents;
    return leftCases < rightCases;
}

// Defined here because the header only declares StatusDisplayer, and destroying the unique_ptr
// needs the complete type.
TesterGUIService::TesterGUIService() = default;
TesterGUIService::~TesterGUIService() = default;

// Looked up on first use and then kept; a null result is not kept, so the next call asks again.
// The core must have a configuration by then.
std::shared_ptr<TesterGUIConfigNode> TesterGUIService::ConfigNode() {
    if (!configNode)
        configNode = Core::Config()->GetConfigNode<TesterGUIConfigNode>(TesterGUIConfigNode::ConfigKey);
    return configNode;
}

void TesterGUIService::Initialize() {
    if (!MayInitialize())
        return;
    // The service may start before or after the core has finished, so it either goes ahead at once
    // or waits for the event.
    if (Core::IsInitialized())
        OnCoreReady();
    else
        Core::InitializationSucceeded() += {this, &TesterGUIService::OnCoreReady};
    const std::vector<const Type*> consoles = ReflectionUtility::GetInheritingTypes<Output::IOutputPanel>();
    if (!consoles.empty()) {
        // Only the first class found becomes the console. Without one, or when it cannot be
        // created, the pointer stays null and Deinitialize skips it.
        console = ReflectionUtility::CreateInstance(consoles.front()).As<Output::IOutputPanel>();
        if (console)
            console->Setup(std::make_shared<Foldouts::ElementFactory>());
    }
    Core::Deinitialized() += {this, &TesterGUIService::OnCoreDeinitialized};
}

void TesterGUIService::OnCoreReady() {
    Core::InitializationSucceeded() -= {this, &TesterGUIService::OnCoreReady};
    isInitialized = true;
    if (ConfigNode()->ShouldShowOnStart())
        Show();
}

void TesterGUIService::Deinitialize() {
    // The core ends every service's subscriptions before it announces that it has stopped, so the GUI closes here.
    Hide(false);
    Core::InitializationSucceeded() -= {this, &TesterGUIService::OnCoreReady};
    Core::Deinitialized() -= {this, &TesterGUIService::OnCoreDeinitialized};
    // The cast gives null for a panel without the start and stop interface, so only panels that
    // ask for it are told.
    for (const std::shared_ptr<ITesterGUIFoldout>& panel : toolFoldouts) {
        if (auto* hooked = dynamic_cast<IStartOnTesterGUIServiceInitialize*>(panel.get()))
            base::CallAndLog([&] { hooked->OnDeinitialize(); });
    }
    if (console)
        base::CallAndLog([&] { console->Teardown(); });
    isInitialized = false;
}

// Called by the document handler, which hides the document again on false. Any exception ends up
// as false, with isVisible not yet set and no preference written.
bool TesterGUIService::AttachToDocument(engine::elements::Document& document) {
    try {
        statusDisplayHandler = std::make_unique<Output::StatusDisplayer>(document);
        // Done before the binding is built, so that ToolFoldouts is already filled when the
        // binding receives this service.
        if (!foldoutsCreated)
            CreateToolInstances();
        // The binding lives only to the end of this block. What must outlast it has to be held
        // elsewhere, as KeepUntilHidden does for factories.
        Launcher::DocumentBinding binding(document, *this);
        isVisible = true;
    } catch (...) {
        Log::ErrorFormat("[TesterGUI] Exception {0}", std::current_exception());
        return false;
    }
    engine::Preferences::SetInt(TesterGUIConfigNode::VisibilityPrefsKey, 1);
    engine::Preferences::Save();
    base::CallAndLog([&] { visibilityChanged(true); });
    DisplayStatus(fmt::format("TesterGUI started with {} foldouts.", toolFoldouts.size()));
    return true;
}

void TesterGUIService::CreateToolInstances() {
    const auto started = std::chrono::steady_clock::now();
    // Set before the work, so that an exception escaping from here does not make the next showing
    // create the panels a second time.
    foldoutsCreated = true;
    std::vector<const Type*> types = ReflectionUtility::GetInheritingTypes<ITesterGUIFoldout>();
    std::ranges::stable_sort(
        types, [](const Type* a, const Type* b) { return InvariantLess(a->ShortName(), b->ShortName()); });
    std::vector<std::string> skipped;
    const Configuration::FoldoutVisibility& visibility = ConfigNode()->enabledStatusConfiguration;
    for (const Type* type : types) {
        if (!visibility.ShouldDisplayFoldout(*type)) {
            skipped.emplace_back(type->ShortName());
            continue;
        }
        // One panel that fails with a standard exception costs only itself, and the loop goes on.
        try {
            const std::shared_ptr<ITesterGUIFoldout> panel =
                ReflectionUtility::CreateInstance(type).As<ITesterGUIFoldout>();
            if (!panel)
                continue;
            // Runs before the panel is stored, so a panel whose OnInitialize throws is dropped and
            // gets no OnDeinitialize later.
            if (auto* hooked = dynamic_cast<IStartOnTesterGUIServiceInitialize*>(panel.get()))
                hooked->OnInitialize();
            toolFoldouts.push_back(panel);
        } catch (const std::exception& error) {
            Log::ErrorFormat("[{0}] Error while  creating foldout of type {1}: {2}.", "TesterGUIService", type->name,
                             std::string(error.what()));
        }
    }
    const auto elapsed =
        std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - started).count();
    if (skipped.empty()) {
        Log::InfoFormat("[TesterGUI] Generation for {0} foldouts took {1} ms.", types.size(), elapsed);
        return;
    }
    std::string names;
    for (const std::string& name : skipped)
        names += (names.empty() ? "" : ",  ") + name;
    Log::InfoFormat("[TesterGUI] not displaying {0} foldouts ({1}) as they were disabled in ConfigNode. Generation "
                    "took {2} ms.",
                    skipped.size(), names, elapsed);
}

void TesterGUIService::Show() {
    if (!isVisible)
        TesterGUIDocumentHandler::ShowStatic();
}

// Does nothing when already hidden, so the events come once per showing and the saved preference
// stays untouched.
void TesterGUIService::Hide(bool savePreference) {
    if (!isVisible)
        return;
    if (savePreference) {
        engine::Preferences::SetInt(TesterGUIConfigNode::VisibilityPrefsKey, 0);
        engine::Preferences::Save();
    }
    // Cleared before the events, so a listener that calls Hide again returns at once and one that
    // asks IsVisible gets false.
    isVisible = false;
    TesterGUIDocumentHandler::HideStatic();
    visibilityChanged(false);
    hidden();
    // Last, so that the factories still exist while the listeners run.
    shownFactories.clear();
}

// The displayer stays allocated after a hide, so isVisible is what drops messages for a closed
// GUI.
void TesterGUIService::DisplayStatus(const std::string& message) {
    if (isVisible && statusDisplayHandler)
        statusDisplayHandler->DisplayStatus(message);
}

void TesterGUIService::ShowFPSCounter() {
    if (const auto counter = Core::GetService<IFpsCounterControl>())
        counter->SetVisbile(true);
}

void TesterGUIService::HideFPSCounter() {
    if (const auto counter = Core::GetService<IFpsCounterControl>())
        counter->SetVisbile(false);
}

// The description is not passed on; the counter's marker takes no text.
void TesterGUIService::PlaceFPSMarker(const std::string&) {
    if (const auto counter = Core::GetService<IFpsCounterControl>())
        counter->PlaceFPSMarker();
}

// Turns origin and size into edges: x 0.25 with width 0.5 becomes 0.25 to 0.75.
void TesterGUIService::SetFPSPosition(const NormalizedRect& rect) {
    if (const auto counter = Core::GetService<IFpsCounterControl>())
        counter->SetFPSPosition(rect.x, rect.x + rect.width, rect.y, rect.y + rect.height);
}

} // namespace Halvern::TesterGUI
