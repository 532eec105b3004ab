/*
 * Captures the engine's log into bounded stores and decides which store the console shows. Each
 * log line goes through OnLogLine to HandleLog, which stores it and only sets flags; RefreshView
 * acts on those flags once a frame, so a burst of lines costs a single re-bind. Four stores exist,
 * live or replayed and each filtered or not, and GetList picks one from liveFeed and
 * filtersEnabled. The view is reached only through the hooks that Setup fills in, and Teardown
 * undoes the subscriptions.
 */
#include "sdk/testergui/console/OutputPanel.h"

#include "base/Log.h"
#include "base/ProcessState.h"
#include "base/text/Text.h"
#include "engine/ui/elements/ListView.h"
#include "sdk/core/Core.h"
#include "sdk/core/frame/IFrameHostService.h"
#include "sdk/testergui/ITesterGUIService.h"
#include "sdk/testergui/configuration/TesterGUIConfigNode.h"

namespace Halvern::TesterGUI::Output {
namespace {

constexpr char LineSeparator[] = "\n";
constexpr int LeastLinesToHalve = 30;

base::ProcessState<MessageList> allMessages;

} // namespace

namespace {

// Falls back to default settings when there is no configuration or it has no tester GUI node.
Configuration::ConsoleConfiguration ConfiguredConsole() {
    using Configuration::TesterGUIConfigNode;
    const auto config = Core::Config();
    const auto node = config ? config->GetConfigNode<TesterGUIConfigNode>(TesterGUIConfigNode::ConfigKey) : nullptr;
    return node ? node->console : Configuration::ConsoleConfiguration();
}

} // namespace

OutputPanel::OutputPanel() : OutputPanel(ConfiguredConsole()) {}

// Both live stores get the same bounds. With a length of 1000 and a chunk of 100, the 1101st line
// drops the oldest 100 and leaves 1001.
OutputPanel::OutputPanel(const Configuration::ConsoleConfiguration& settings)
    : settings(settings), filteredMessages(settings.bufferLength, settings.bufferRemoveChunk) {
    *allMessages = MessageList(settings.bufferLength, settings.bufferRemoveChunk);
    lineConfig.settings = settings;
    lineConfig.maxMessageLen = settings.maxMessageLen;
}

OutputPanel::~OutputPanel() {
    // Closes the file without the closing line that Finish writes.
    CloseRecording();
    base::LogWritten() -= {this, &OutputPanel::OnLogLine};
    if (content)
        content->Destroy();
}

const MessageList& OutputPanel::AllMessages() {
    return *allMessages;
}

void OutputPanel::Setup(std::shared_ptr<IElementFactory> made) {
    factory = std::move(made);
    BuildView();
    view.displayStatus = [this](const std::string& text) { DisplayStatusViaService(text); };
    view.showList = [this](const MessageList& list) { SetListView(list); };
    view.scrollToLastLine = [this] {
        if (listView)
            listView->ScrollToItem(-1);
    };
    view.rebindRows = [this] { RebindRows(); };
    StartCapture();
    // Closed, the GUI needs no refresh of its rows.
    if ((service = Core::GetService<ITesterGUIService>())) {
        service->OnVisibilityChanged() += {this, &OutputPanel::SetVisible};
        // The event reports only later changes, so the current state is read once here.
        isVisible = service->IsVisible();
    }
}

void OutputPanel::StartCapture() {
    using Configuration::TesterGUIConfigNode;
    const auto node = Core::Config()->GetConfigNode<TesterGUIConfigNode>(TesterGUIConfigNode::ConfigKey);
    if (node->generalConfiguration.disableTesterGUI)
        return;
    base::LogWritten() += {this, &OutputPanel::OnLogLine};
    if (const auto host = Core::GetService<Engine::IFrameHostService>())
        host->Frame += {this, &OutputPanel::RefreshView};
}

void OutputPanel::Teardown() {
    // Comes before the service is let go of, and writes no closing line to the file.
    if (IsRecording())
        StopRecordingLog();
    if (service)
        service->OnVisibilityChanged() -= {this, &OutputPanel::SetVisible};
    base::LogWritten() -= {this, &OutputPanel::OnLogLine};
    if (const auto host = Core::GetService<Engine::IFrameHostService>()) {
        host->Frame -= {this, &OutputPanel::RefreshView};
        // This subscription comes from StartRecordingLog, not from Setup.
        host->ApplicationQuit -= {this, &OutputPanel::Finish};
    }
}

void OutputPanel::OnLogLine(const base::LogLine& line) {
    HandleLog(line.text, line.trace, LogType(line.kind));
}

void OutputPanel::HandleLog(const std::string& text, const std::string& stackTrace, LogType kind) {
    // Numbers start at 1 and keep counting through Clear, so a number is not an index into a
    // store.
    ConsoleMessage message{text, kind, ++messageSequenceNumber};
    if (kind == LogType::Exception && !stackTrace.empty())
        message.message += LineSeparator + stackTrace;
    // The filtered store takes its copy first, because the message is moved into the full store
    // below.
    if (filtersEnabled && filter.ShouldDisplayMessage(message))
        filteredMessages.Add(message);
    allMessages->Add(std::move(message));
    // Or-ing keeps a request that is still pending. During a replay new lines are stored but ask
    // for no refresh, as the list shows the file.
    refreshRequested |= liveFeed;
    scrollNeeded |= autoScroll;
    if (logWriter)
        WriteLine(text);
}

const MessageList& OutputPanel::GetList() const {
    if (liveFeed)
        return filtersEnabled ? filteredMessages : *allMessages;
    return filtersEnabled ? filteredFileMessages : fileMessages;
}

void OutputPanel::RefreshView() {
    // Returning before the flags are reset keeps them, so lines that came in while hidden are
    // caught up on the first visible frame.
    if (!isVisible)
        return;
    if (scrollNeeded && autoScroll && refreshRequested && view.scrollToLastLine)
        view.scrollToLastLine();
    // Reset even when no scroll took place, so switching auto scroll on later does not jump for
    // old lines.
    scrollNeeded = false;
    // The flag is cleared before the call, so a request made during the re-bind survives to the
    // next frame.
    if (std::exchange(refreshRequested, false) && view.rebindRows)
        view.rebindRows();
}

void OutputPanel::SetFilters(std::vector<std::string> strings, bool inverted) {
    // Ignoring case, the texts are lowered once here: {"", "Err"} becomes {"err"}, and a list of
    // empty texts alone switches filtering off.
    if (lineConfig.caseInsensitive) {
        std::erase(strings, std::string());
        for (std::string& each : strings)
            each = base::ToLower(each);
    }
    // Must be read before the strings are moved away.
    const bool any = !strings.empty();
    filter.SetFilters(std::move(strings), inverted);
    SetFilterEnabled(any);
}

void OutputPanel::SetFilterEnabled(bool on) {
    filtersEnabled = on;
    filter.ignoreCase = lineConfig.caseInsensitive;
    if (!on) {
        DisplayStatus("Filters disabled. ");
        Show();
        return;
    }
    // Only the store on show is refiltered; OpenFile and StartLiveFeed refilter the other one when
    // they switch to it.
    if (liveFeed)
        Refilter(*allMessages, filteredMessages);
    else
        Refilter(fileMessages, filteredFileMessages);
    Show();
    DisplayStatus(fmt::format("Filtered {} vs {} ({})", filteredMessages.Count(), allMessages->Count(),
                              fmt::join(filter.FilterStrings(), ", ")));
}

void OutputPanel::Refilter(const MessageList& from, MessageList& into) const {
    into.Clear();
    // By position, for a line logged meanwhile lands at the end.
    for (int i = 0, count = from.Count(); i < count; ++i) {
        if (filter.ShouldDisplayMessage(from[i]))
            into.Add(from[i]);
    }
}

void OutputPanel::Clear() {
    // Lines of a replayed file stay, since only the live stores are emptied.
    allMessages->Clear();
    filteredMessages.Clear();
    refreshRequested = true;
}

bool OutputPanel::ClearHalf() {
    if (allMessages->Count() < LeastLinesToHalve)
        return false;
    // Integer division rounds down: of 31 lines the oldest 15 go and 16 stay.
    allMessages->RemoveFirst(allMessages->Count() / 2);
    refreshRequested = true;
    return true;
}

void OutputPanel::Show() const {
    if (view.showList)
        view.showList(GetList());
}

void OutputPanel::DisplayStatus(const std::string& text) const {
    if (view.displayStatus)
        view.displayStatus(text);
}

} // namespace Halvern::TesterGUI::Output
