#pragma once

#include "base/Log.h"
#include "sdk/testergui/configuration/TesterGUIConfigNode.h"
#include "sdk/testergui/console/ConsoleMessageFilter.h"

#include <cstdio>
#include <functional>

namespace Halvern::TesterGUI::Output {

/// The console: it captures every line of the engine's log from Setup to Teardown into bounded stores, records them to
/// a file on request, and replays a recorded file in place of the live lines. Main thread only, like the log event.
class OutputPanel : public base::Tracked {
public:
    /// What the console's view connects, so that the capture side needs nothing of the view.
    struct ViewHooks {
        std::function<void(const std::string&)> displayStatus; ///< The status line, while the GUI shows.
        std::function<void(const MessageList&)> showList;      ///< The store to show changed.
        std::function<void()> scrollToLastLine;
        std::function<void()> rebindRows; ///< The rows on screen read their store again.
    };

    /// Replaces the process's store of every captured line.
    explicit OutputPanel(const Configuration::ConsoleConfiguration& settings);
    ~OutputPanel();
    OutputPanel(const OutputPanel&) = delete;
    OutputPanel& operator=(const OutputPanel&) = delete;

    /// Starts capture, unless the configuration disables the tester GUI.
    void Setup();
    void Teardown();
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
    bool CaseInsensitive() const { return caseInsensitive; }
    void SetCaseInsensitive(bool value) { caseInsensitive = value; }

    ViewHooks view;

private:
    void OnLogLine(const base::LogLine& line);
    void Refilter(const MessageList& from, MessageList& into) const;
    void Show() const;
    void DisplayStatus(const std::string& text) const;
    /// False, closing the recording, when the line could not be written.
    bool WriteLine(std::string_view text);
    void CloseRecording();

    Configuration::ConsoleConfiguration settings;
    MessageList filteredMessages;
    MessageList fileMessages{0, 0};
    MessageList filteredFileMessages{0, 0};
    ConsoleMessageFilter filter;
    int messageSequenceNumber = 0;
    bool filtersEnabled = false;
    bool caseInsensitive = false;
    bool liveFeed = true;
    bool autoScroll = true;
    bool refreshRequested = false;
    bool scrollNeeded = false;
    bool isVisible = true;
    std::FILE* logWriter = nullptr;
    std::string logName; ///< Of the open recording, without its folder.
};

} // namespace Halvern::TesterGUI::Output
