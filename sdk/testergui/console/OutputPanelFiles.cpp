/*
 * Records console lines to a file as they arrive, and replays a recorded file. An open logWriter
 * is what marks a recording: HandleLog passes lines to WriteLine while it is set, and
 * CloseRecording is the one place that closes it. A replay fills fileMessages and clears liveFeed,
 * so GetList returns the file's lines while capture carries on behind it.
 */
#include "base/Errors.h"
#include "base/Files.h"
#include "sdk/core/Core.h"
#include "sdk/core/frame/IFrameHostService.h"
#include "sdk/core/logging/Log.h"
#include "sdk/core/utility/Application.h"
#include "sdk/testergui/console/ConsoleLogFiles.h"
#include "sdk/testergui/console/OutputPanel.h"

#include <cerrno>
#include <cstring>

// Recording the console to files, and showing a recorded file in its place.
namespace Halvern::TesterGUI::Output {
namespace {

constexpr char LineSeparator[] = "\n";

std::string SystemError() {
    return std::strerror(errno);
}

} // namespace

void OutputPanel::StartRecordingLog(bool previous) {
    if (logWriter) {
        DisplayStatus("Already in record");
        return;
    }
    const std::string name = LogFiles::RecordingName(previous, base::DateTime::Now());
    const std::string path = Engine::Application::PersistentDataPath() + "/" + name;
    logWriter = std::fopen(path.c_str(), "wb");
    if (!logWriter) {
        DisplayStatus(fmt::format("Could not record to {}: {}", name, SystemError()));
        return;
    }
    logName = name;
    if (const auto host = Core::GetService<Engine::IFrameHostService>()) {
        // Removing before adding leaves one subscription however many recordings are started.
        // Stopping does not remove it, but Finish does nothing without an open file.
        host->ApplicationQuit -= {this, &OutputPanel::Finish};
        host->ApplicationQuit += {this, &OutputPanel::Finish};
    }
    int written = 0;
    if (previous) {
        const MessageList& stored = AllMessages();
        // The count rises only after a successful write: if the third of five lines fails, written
        // stays at 2 and the loop ends.
        for (int count = stored.Count(); written < count && WriteLine(stored[written].message);)
            ++written;
        // WriteLine has already closed the file and shown the reason, so the success message is
        // skipped.
        if (!logWriter)
            return;
    }
    DisplayStatus(fmt::format("Wrote {} messages to {}, will carry on writing", written, name));
}

void OutputPanel::StopRecordingLog() {
    if (!logWriter) {
        DisplayStatus("Was stopped already.");
        return;
    }
    CloseRecording();
    DisplayStatus("Stopped recording log.");
}

void OutputPanel::Finish() {
    // A failed write closes the recording itself, so only a successful one leaves it to be closed
    // here.
    if (logWriter && WriteLine("Log closed normally"))
        CloseRecording();
}

bool OutputPanel::WriteLine(std::string_view text) {
    // Flushing after each line hands it to the system at once, so earlier lines are not lost in
    // the buffer if the process dies.
    const bool written = std::fwrite(text.data(), 1, text.size(), logWriter) == text.size() &&
                         std::fputs(LineSeparator, logWriter) >= 0 && std::fflush(logWriter) == 0;
    if (written)
        return true;
    // A full disk must not reach whoever logged, nor fill the console with its own complaints.
    const std::string reason = SystemError();
    // Both texts are saved first, because closing clears logName and may change errno.
    const std::string name = logName;
    CloseRecording();
    DisplayStatus(fmt::format("Stopped recording to {}: {}", name, reason));
    return false;
}

void OutputPanel::CloseRecording() {
    if (!logWriter)
        return;
    std::fclose(std::exchange(logWriter, nullptr));
    logName.clear();
}

void OutputPanel::OpenFile(const std::string& path) {
    if (!base::FileExists(path)) {
        Log::Error("File not found: " + path);
        return;
    }
    Log::Info("Opening file: " + path);
    try {
        // When reading throws, the assignment never happens, so the earlier file lines and the
        // current feed remain.
        fileMessages = MessageList(LogFiles::ReadLines(path));
    } catch (const base::IoError& error) {
        DisplayStatus(fmt::format("Could not read {}: {}", path, error.what()));
        return;
    }
    if (filtersEnabled)
        Refilter(fileMessages, filteredFileMessages);
    liveFeed = false;
    Show();
}

void OutputPanel::StartLiveFeed() {
    // Set before Show, which picks its store by this flag.
    liveFeed = true;
    // A filter changed during the replay refiltered only the file's lines.
    if (filtersEnabled)
        Refilter(AllMessages(), filteredMessages);
    Show();
    DisplayStatus("Live feed started");
}

} // namespace Halvern::TesterGUI::Output
