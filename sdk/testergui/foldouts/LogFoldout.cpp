/*
 * Keeps a rolling list of lines inside a section made by a sub-factory. Each line goes through Log
 * to AddLine, which appends it, drops the oldest lines beyond the capacity, updates the grey note
 * and the title, and starts a flash if the whole branch is open. Clear resets the same state and
 * also finishes the setup in Create.
 */
#include "sdk/testergui/foldouts/LogFoldout.h"

#include "base/Clock.h"
#include "base/text/Numbers.h"
#include "sdk/testergui/IElementFactory.h"
#include "sdk/testergui/Styles.h"

namespace Halvern::TesterGUI::Foldouts {

namespace {
using namespace engine::elements;
using Styles::UIStyles;
} // namespace

Ref<LogFoldout> LogFoldout::Create(IElementFactory& factory, const std::string& name, bool startOpen) {
    std::shared_ptr<IElementFactory> sub = factory.GetSubFactory(name.empty() ? "Logs (0)" : name + " (0)");
    const Ref<engine::elements::Foldout> section = sub->Foldout();
    const Ref<LogFoldout> log = section->Object().Add<LogFoldout>();
    if (!name.empty())
        log->headerFormat = name + " ({0})";
    // The factory, the root and the header format must be in place before Clear, which writes the
    // title and makes the button with them.
    log->factory = std::move(sub);
    log->root = section;
    section->Content().AddClass(UIStyles::logContent);
    section->SetExpanded(startOpen);
    section->SetOpacity(MinimumLogOpacity);
    log->Clear();
    return log;
}

engine::elements::Element& LogFoldout::GetVisualElement() {
    return *root;
}

std::string LogFoldout::Title(int count) const {
    std::string title = headerFormat;
    if (const auto at = title.find("{0}"); at != std::string::npos)
        title.replace(at, 3, std::to_string(count));
    return title;
}

// Emptying the section takes the note with it, so its reference is dropped too and the next
// overflow makes a new one. The button sits in the title row and is made only on the first call.
void LogFoldout::Clear() {
    root->Clear();
    statusLabel = nullptr;
    logCount = removedCount = 0;
    root->SetText(Title(0));
    if (!clearButton) {
        clearButton = factory->GetButton("Clear", {this, &LogFoldout::Clear});
        clearButton->SetHeight(22);
        root->TitleRow().Add(*clearButton);
    }
}

void LogFoldout::Log(const std::string& text) {
    try {
        AddLine(text);
    } catch (...) {
        // A log line of a tool panel is never worth a failure of what it reports on.
    }
}

void LogFoldout::AddLine(const std::string& text) {
    ++logCount;
    const Ref<Label> label = Element::Create<Label>();
    label->SetText(text);
    label->AddClass(UIStyles::logLabel);
    Ref<Element> line = label;
    if (logTimes) {
        line = Element::Create();
        line->SetRow(true);
        line->AddClass(UIStyles::logRow);
        const Ref<Label> time = Element::Create<Label>();
        time->SetText(base::ToFixed(base::Clock::RealTime(), 3) + "s");
        time->SetFontSize(9);
        time->SetWidth(40);
        line->Add(*time);
        label->SetFlexGrow(1);
        line->Add(*label);
    } else {
        label->AddClass(UIStyles::logRow);
    }
    root->Add(*line);
    // The note, once present, is child 0 and does not count as a line. With a capacity of 10, the
    // 11th line removes child 0 and the note appears; the 12th makes 12 children against a limit
    // of 11, so child 1 goes. The loop also catches up after the capacity was lowered.
    while (root->ChildCount() > capacity + (statusLabel ? 1 : 0)) {
        root->ChildAt(statusLabel ? 1 : 0)->Destroy();
        ++removedCount;
    }
    if (removedCount > 0) {
        if (!statusLabel) {
            statusLabel = Element::Create<Label>();
            statusLabel->SetMargins(0, 0, 0, 0);
            statusLabel->SetFontSize(9);
            statusLabel->SetItalic(true);
            root->Insert(0, *statusLabel);
        }
        statusLabel->SetText(fmt::format("<color=#888888>{} lines removed</color>", removedCount));
    } else if (statusLabel) {
        std::exchange(statusLabel, nullptr)->Destroy();
    }
    // The title counts all lines since the last Clear, dropped ones included: after 12 lines it
    // says 12 while 10 remain.
    root->SetText(Title(logCount));
    if (factory->IsBranchExpanded()) {
        // Stops a fade still running, so that two do not set the opacity in turn. The new flash
        // needs a new source, as the old one stays cancelled.
        cts.Cancel();
        cts = base::CancellationSource();
        Flash(cts.Token());
    }
}

// Fades from 1 towards 0.7 at 0.6 per second, which takes about half a second.
Routine LogFoldout::Flash(base::CancellationToken token) {
    if (!factory->IsBranchExpanded())
        co_return;
    // Real frame time, so the flash still fades while the game's time stands still.
    for (float x = 1;;) {
        if (token.IsCancelled())
            co_return;
        root->SetOpacity(x);
        x -= base::Clock::UnscaledDeltaTime() * LogFadeSpeed;
        co_await base::NextFrame();
        if (x <= MinimumLogOpacity)
            co_return;
    }
}

} // namespace Halvern::TesterGUI::Foldouts
