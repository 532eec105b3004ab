#pragma once

#include "base/Log.h"
#include "sdk/testergui/IOutputPanel.h"
#include "sdk/testergui/configuration/TesterGUIConfigNode.h"
#include "sdk/testergui/console/ConsoleLineHandler.h"
#include "sdk/testergui/console/ConsoleMessageFilter.h"

#include <cstdio>
#include <functional>

namespace engine::elements {
class ListView;
}

namespace Halvern::TesterGUI {
class ITesterGUIService;
}

namespace Halvern::TesterGUI::Output {

class ConsoleFoldout;

/// The console: it captures every line of the engine's log from Setup to Teardown into bounded stores, records them to
/// a file on request, and replays a recorded file in place of the live lines. Its view is a list that makes only the
/// rows on screen, under a bar with "Auto Scroll", "More" and "Clear"; the tester GUI puts it into its output column
/// on every showing. Main thread only, like the log event.
class OutputPanel : public base::Tracked, public IOutputPanel {
public:
    /// What the console's view connects, so that the capture side needs nothing of the view.
    struct ViewHooks {
        std::function<void(const std::string&)> displayStatus; ///< The status line, while the GUI shows.
        std::function<void(const MessageList&)> showList;      ///< The store to show changed.
        std::function<void()> scrollToLastLine;
        std::function<void()> rebindRows; ///< The rows on screen read their store again.
    };

    /// Replaces the process's store of every captured line. Without settings, those of the configuration.
    OutputPanel();
    explicit OutputPanel(const Configuration::ConsoleConfiguration& settings);
    ~OutputPanel() override;
    OutputPanel(const OutputPanel&) = delete;
    OutputPanel& operator=(const OutputPanel&) = delete;

    /// Builds the view and starts capture, unless the configuration disables the tester GUI.
    void Setup(std::shared_ptr<IElementFactory> factory) override;
    /// Ends an open recording as stopping it does, and every subscription of Setup.
    void Teardown() override;
    void HandleLog(const std::string& text, const std::string& stackTrace, LogType kind);

    /// Every captured line, in the order of capture.
    static const MessageList& AllMessages();
    const MessageList& FilteredMessages() const { return filteredMessages; }
    const MessageList& FileMessages() const { return fileMessages; }
    /// The store that the view shows: live or replayed, filtered or not.
    const MessageList& GetList() const;
    void Refresh() { refreshRequested = true; }
    /// Once a frame: scrolls and re-binds when something came in.
    void RefreshView();

    /// Filters the stores by the texts; an empty list switches filtering off.
    void SetFilters(std::vector<std::string> strings, bool inverted);
    void SetFilterEnabled(bool on);
    void Clear();
    /// False, changing nothing, below 30 lines.
    bool ClearHalf();

    /// Records to a new file in the app's persistent data folder; `previous` writes the stored lines first.
    void StartRecordingLog(bool previous);
    void StopRecordingLog();
    /// Closes an open recording with its last line, when the app quits.
    void Finish();
    bool IsRecording() const { return logWriter != nullptr; }
    /// Shows a recorded file in place of the live lines.
    void OpenFile(const std::string& path);
    void StartLiveFeed();
    bool IsLiveFeed() const { return liveFeed; }

    bool AutoScroll() const { return autoScroll; }
    void SetAutoScroll(bool value) { autoScroll = value; }
    /// Follows the tester GUI's visibility; the view is refreshed only while it shows.
    void SetVisible(bool visible) { isVisible = visible; }
    bool CaseInsensitive() const { return lineConfig.caseInsensitive; }
    void SetCaseInsensitive(bool value) { lineConfig.caseInsensitive = value; }

    // The view.

    engine::elements::Element& GetVisualElement() override { return *content; }
    void SetContainer(engine::elements::Element& element) override { container = &element; }
    /// Whether the column it sits in shows; true before it has one.
    bool IsVisible() const;
    /// Shows or hides the column, and pauses the refresh while hidden.
    void SetIsVisible(bool visible) override;
    /// Remembers the "Console" panel, for "More" to open.
    void OfferFoldout(ITesterGUIFoldout& panel) override;
    /// The store whose lines the list shows.
    void SetListView(const MessageList& store);
    /// The rows on screen read their lines again.
    void RebindRows();
    /// The red frame that says a text filter is on.
    void SetFrameVisible(bool visible);
    /// Every stored line on the clipboard.
    void CopyToClipboard();
    /// On the status line, while the tester GUI shows.
    void DisplayStatusViaService(const std::string& text) const;
    ConsoleLineHandlerConfiguration& LineConfig() { return lineConfig; }
    const ConsoleLineHandler& LineHandler() const { return lineHandler; }
    const Ref<engine::elements::ListView>& ListView() const { return listView; }
    const Ref<ConsoleFoldout>& ConsolePanel() const { return consoleFoldout; }

    ViewHooks view;

private:
    void StartCapture();
    void BuildView();
    void OnMore();
    void OnLogLine(const base::LogLine& line);
    void Refilter(const MessageList& from, MessageList& into) const;
    void Show() const;
    void DisplayStatus(const std::string& text) const;
    /// False, closing the recording, when the line could not be written.
    bool WriteLine(std::string_view text);
    void CloseRecording();

    Configuration::ConsoleConfiguration settings;
    ConsoleLineHandlerConfiguration lineConfig;
    ConsoleLineHandler lineHandler{lineConfig};
    std::shared_ptr<IElementFactory> factory;
    Ref<engine::elements::Element> content;
    Ref<engine::elements::ListView> listView;
    Ref<engine::elements::Element> container;
    Ref<ConsoleFoldout> consoleFoldout;
    Ref<ITesterGUIService> service;
    MessageList filteredMessages;
    MessageList fileMessages{0, 0};
    MessageList filteredFileMessages{0, 0};
    ConsoleMessageFilter filter;
    int messageSequenceNumber = 0;
    bool filtersEnabled = false;
    bool liveFeed = true;
    bool autoScroll = true;
    bool refreshRequested = false;
    bool scrollNeeded = false;
    bool isVisible = true;
    std::FILE* logWriter = nullptr;
    std::string logName; ///< Of the open recording, without its folder.
};

} // namespace Halvern::TesterGUI::Output
