/*
 * Tests the console's storage, files and feed without showing the GUI. Buffer and message list are
 * checked on their own; the rest runs against the console of a started SDK, with its view
 * callbacks replaced by ones that note the status texts or the list shown. Log lines enter the
 * full message list and from there concern the filtered list and a running recording, while a
 * replay swaps in a list read from a file. Recordings are read back after the program has quit.
 */
#include "base/Files.h"
#include "base/Log.h"
#include "base/MainThread.h"
#include "sdk/core/utility/Application.h"
#include "sdk/testergui/TesterGUITypes.h"
#include "sdk/testergui/console/Buffer.h"
#include "sdk/testergui/console/ConsoleLogFiles.h"
#include "tests/sdk/core/SdkProgram.h"
#include "tests/sdk/testergui/ConsoleFixture.h"

#include <filesystem>

namespace Halvern::TesterGUI::Output {
namespace {

using testing::ElementsAre, testing::IsEmpty;

TEST(ConsoleBuffer, ReadsOldestFirstOnceWrappedAndCountsBackFromTheEnd) {
    // With 4 slots and 5 values the 1 is overwritten, so positions 0 to 3 read 2 to 5. Positions
    // go round in both directions: 4 reads 2 again and -5 reads 5. After 11 values the slots hold
    // 8 to 11, and -2 gives 10.
    const struct {
        int added;
        int position;
        int expected; ///< 0 is the default value.
    } cases[] = {
        {2, 0, 1}, {2, 1, 2}, {2, 2, 0},  {2, -1, 0}, // Not yet wrapped: a position is a slot.
        {4, 0, 1}, {4, 3, 4}, {4, -1, 4},             // Full, not wrapped.
        {5, 0, 2}, {5, 3, 5}, {5, -1, 5}, {5, -4, 2}, {5, 4, 2}, {5, -5, 5}, {11, 0, 8}, {11, 3, 11}, {11, -2, 10},
    };
    for (const auto& c : cases) {
        Buffer<int> buffer(4);
        for (int i = 1; i <= c.added; ++i)
            buffer.Add(i);
        EXPECT_EQ(buffer[c.position], c.expected) << c.added << " added, position " << c.position;
        EXPECT_EQ(buffer.Count(), std::min(c.added, 4));
        // The values added are 1, 2, 3 and so on, so the last one equals their number.
        EXPECT_EQ(buffer.LastAddedValue(), c.added);
    }
}

TEST(ConsoleBuffer, ClearEmptiesEverySlot) {
    Buffer<std::string> buffer(3);
    // Four items in three slots, so the buffer has wrapped by the time it is cleared.
    for (const char* item : {"a", "b", "c", "d"})
        buffer.Add(item);
    buffer.Clear();
    EXPECT_EQ(buffer.Count(), 0);
    EXPECT_EQ(buffer[0], "");
    buffer.Add("e");
    // Clearing also resets the wrapped state: the next item is at position 0 and the old text
    // behind it is gone.
    EXPECT_EQ(buffer[0], "e");
    EXPECT_EQ(buffer[1], "");
}

TEST(ConsoleStore, DropsTheOldestChunkOnlyOnceAChunkMoreHasCome) {
    // A chunk is dropped when the count passes capacity plus chunk. With 3000 and 100, message
    // 3101 triggers it: 100 go, 3001 stay and the first is number 101. The next drop comes at
    // 3201. A capacity of 0 or below means no limit.
    const struct {
        int capacity, chunk, added, count, first;
    } cases[] = {
        {3000, 100, 3100, 3100, 1},
        {3000, 100, 3101, 3001, 101},
        {3000, 100, 3200, 3100, 101},
        {3000, 100, 3201, 3001, 201},
        {0, 100, 5000, 5000, 1},
        {-1, 100, 5000, 5000, 1},
        {3, 0, 10, 3, 8}, // Without a chunk it still keeps to its capacity.
        {3, -5, 10, 3, 8},
        // Configured numbers whose sum would overflow.
        {3, INT_MAX, 10, 10, 1},
        {INT_MAX, 100, 10, 10, 1},
        {INT_MAX, INT_MAX, 10, 10, 1},
    };
    for (const auto& c : cases) {
        MessageList list(c.capacity, c.chunk);
        for (int i = 1; i <= c.added; ++i)
            list.Add({"", LogType::Log, i});
        EXPECT_EQ(list.Count(), c.count) << c.capacity << "/" << c.chunk << " after " << c.added;
        // The sequence number of the first message left tells which ones were dropped, not just
        // how many.
        EXPECT_EQ(list[0].sequenceNumber, c.first) << c.capacity << "/" << c.chunk << " after " << c.added;
    }
}

TEST(ConsoleLogFiles, LinesEndAtACarriageReturnALineFeedOrBoth) {
    // "\r\n" counts as one break, but "\n\r" as two, which gives the empty second line below. A
    // break at the very end adds no further line.
    EXPECT_THAT(LogFiles::SplitLines("a\r\nb\rc\nd"), ElementsAre("a", "b", "c", "d"));
    EXPECT_THAT(LogFiles::SplitLines("a\n\nb\n"), ElementsAre("a", "", "b"));
    EXPECT_THAT(LogFiles::SplitLines("a\n\r"), ElementsAre("a", ""));
    EXPECT_THAT(LogFiles::SplitLines(""), IsEmpty());
}

struct Console : testing::Test {
    static OutputPanel& Panel() { return TheConsole(); }
    static std::vector<std::string> Texts(const MessageList& list) {
        std::vector<std::string> texts;
        for (const ConsoleMessage& message : list.Items())
            texts.push_back(message.message);
        return texts;
    }
    /// Starts the SDK and listens to the status line.
    OutputPanel& Start() {
        OutputPanel& panel = Panel();
        // Attached once the console exists, so the statuses collected are those of the test's own
        // actions.
        panel.view.displayStatus = [this](const std::string& text) { statuses.push_back(text); };
        return panel;
    }
    std::string Files() const { return Engine::Application::PersistentDataPath(); }

    test::SdkProgram program{[](const ModuleTypes&) { RegisterTesterGUITypes(); }};
    std::vector<std::string> statuses;
};

TEST_F(Console, CapturesEveryKindInOrderAndKeepsOnlyAnExceptionsTrace) {
    const MessageList& all = Start().AllMessages();
    // Startup may have logged lines already, so the five below are found relative to this count.
    const int before = all.Count();
    // The trace given with this warning must not turn up in the stored text; an exception's trace
    // is appended after a line break.
    base::WriteLog({base::LogKind::Warning, "careful", "Shelf::Fill"});
    base::WriteLog({base::LogKind::Exception, "broken", "Shelf::Fill\nShop::Open"});
    base::WriteLog({base::LogKind::Exception, "bare", ""});
    base::WriteLog({base::LogKind::Assert, "asserted"});
    base::LogInfo("plain");
    // These errors were provoked on purpose and are taken back from the program's record.
    program.TakeErrors("broken");
    program.TakeErrors("bare");
    program.TakeErrors("asserted");

    ASSERT_EQ(all.Count(), before + 5);
    const struct {
        const char* text;
        LogType type;
    } expected[] = {{"careful", LogType::Warning},
                    {"broken\nShelf::Fill\nShop::Open", LogType::Exception},
                    {"bare", LogType::Exception},
                    {"asserted", LogType::Assert},
                    {"plain", LogType::Log}};
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(all[before + i].message, expected[i].text);
        EXPECT_EQ(all[before + i].type, expected[i].type);
        // The numbers run on without a gap across all kinds of message.
        EXPECT_EQ(all[before + i].sequenceNumber, all[before].sequenceNumber + i);
    }
    // No filter has been set, so nothing is copied to the filtered list.
    EXPECT_THAT(Panel().FilteredMessages().Items(), IsEmpty());
}

TEST_F(Console, NumbersNeverComeBackAfterAClearAndLinesFromOtherThreadsArriveOnTheMainThread) {
    OutputPanel& panel = Start();
    base::LogInfo("one");
    EXPECT_EQ(panel.AllMessages()[0].sequenceNumber, 1);
    // Remembered before the clear, to show that the next message continues from it.
    const int last = panel.AllMessages().Items().back().sequenceNumber;
    panel.Clear();
    base::StartThread([] { base::LogInfo("from a worker"); });
    base::JoinThreads();
    // The worker has finished, but its line waits for the main thread's next step before it is
    // stored.
    EXPECT_THAT(panel.AllMessages().Items(), IsEmpty());
    program.Step();
    ASSERT_EQ(panel.AllMessages().Count(), 1);
    EXPECT_EQ(panel.AllMessages()[0].message, "from a worker");
    EXPECT_EQ(panel.AllMessages()[0].sequenceNumber, last + 1);
}

TEST_F(Console, CapturesNothingWhenTheTesterGuiIsDisabled) {
    // Has to be shipped before Start(), which is what brings the SDK up.
    program.Ship(R"({"TesterGUIConfigNode": {"generalConfiguration": {"disableTesterGUI": true}}})");
    OutputPanel& panel = Start();
    base::LogInfo("unseen");
    EXPECT_THAT(panel.AllMessages().Items(), IsEmpty());
}

TEST_F(Console, ARecordingStartsWithTheStoredLinesAndEndsWithItsClosingLineOnQuit) {
    OutputPanel& panel = Start();
    // Removes the startup lines, so that the number of stored messages written to the file is
    // known.
    panel.Clear();
    base::WriteLog({base::LogKind::Exception, "early", "Trace::Line"});
    program.TakeErrors("early");
    for (const char* text : {"two", "three", "four", "five"})
        base::LogInfo(text);

    // True asks for the stored lines first: "early" and the four after it, hence the 5 in the
    // status.
    panel.StartRecordingLog(true);
    base::LogInfo("Started writing log");
    base::WriteLog({base::LogKind::Exception, "late", "Trace::Line"});
    program.TakeErrors("late");
    // A second start while recording is refused with a status and leaves the running file alone,
    // whichever mode it asks for.
    panel.StartRecordingLog(false);
    const std::string name = LogFiles::RecordingName(true, base::DateTime::Now());
    const std::string file = Files() + "/" + name;
    program.Quit();

    EXPECT_THAT(statuses, ElementsAre("Wrote 5 messages to " + name + ", will carry on writing", "Already in record"));
    // A stored exception is written with its trace, whereas "late", which arrived during the
    // recording, has just its message. The closing line comes from quitting while still recording.
    EXPECT_EQ(base::ReadFile(file),
              "early\nTrace::Line\ntwo\nthree\nfour\nfive\nStarted writing log\nlate\nLog closed normally\n");
}

TEST_F(Console, ARecordingFromNowOnStartsEmptyAndAStoppedOneHasNoClosingLine) {
    OutputPanel& panel = Start();
    panel.StartRecordingLog(false);
    base::LogInfo("Started writing log");
    panel.StopRecordingLog();
    // Stopping twice is harmless: the second call merely reports that there was nothing to stop.
    panel.StopRecordingLog();
    base::LogInfo("after");
    const std::string name = LogFiles::RecordingName(false, base::DateTime::Now());
    const std::string file = Files() + "/" + name;
    program.Quit();

    EXPECT_THAT(statuses, ElementsAre("Wrote 0 messages to " + name + ", will carry on writing",
                                      "Stopped recording log.", "Was stopped already."));
    // "after" came once recording had stopped, and the quit finds no open recording to close.
    EXPECT_EQ(base::ReadFile(file), "Started writing log\n");
}

TEST_F(Console, AFileThatCannotBeWrittenIsReportedOnceAndForgotten) {
    OutputPanel& panel = Start();
    const std::string name = LogFiles::RecordingName(false, base::DateTime::Now());
    // A folder with the recording's name makes opening the file fail.
    base::CreateFolder(Files() + "/" + name);
    panel.StartRecordingLog(false);
    EXPECT_FALSE(panel.IsRecording());
    ASSERT_EQ(statuses.size(), 1);
    EXPECT_TRUE(statuses[0].starts_with("Could not record to " + name + ": ")) << statuses[0];

    // A full disk: every write fails.
    std::filesystem::remove(Files() + "/" + name);
    // On Linux /dev/full can be opened but fails every write for lack of space, so the recording
    // starts and breaks at its first line.
    std::filesystem::create_symlink("/dev/full", Files() + "/" + name);
    statuses.clear();
    panel.StartRecordingLog(false);
    ASSERT_TRUE(panel.IsRecording());
    base::LogInfo("lost");
    base::LogInfo("lost too");
    EXPECT_FALSE(panel.IsRecording());
    // One status for the start and one for the first failed write. "lost too" adds none, because
    // the recording has already been given up.
    ASSERT_EQ(statuses.size(), 2);
    EXPECT_EQ(statuses[1], "Stopped recording to " + name + ": No space left on device");
    // Losing the file does not stop the console from storing messages.
    EXPECT_EQ(panel.AllMessages().Items().back().message, "lost too");
    panel.StopRecordingLog();
    EXPECT_EQ(statuses.back(), "Was stopped already.");
}

TEST_F(Console, AReplayedFileShowsItsLinesAndAFailedOpenLeavesTheListAsItWas) {
    OutputPanel& panel = Start();
    const MessageList* shown = nullptr;
    panel.view.showList = [&](const MessageList& list) { shown = &list; };
    base::CreateFolder(Files() + "/old");
    base::ReplaceFile(Files() + "/old/Log 26-06-14 10-00-00.log", "first\r\nsecond\rthird\n");

    panel.OpenFile(Files() + "/missing.log");
    EXPECT_EQ(program.TakeErrors("File not found: " + Files() + "/missing.log"), 1);
    // A file that is there but cannot be read.
    std::filesystem::create_symlink("/proc/self/mem", Files() + "/unreadable.log");
    panel.OpenFile(Files() + "/unreadable.log");
    EXPECT_THAT(statuses, ElementsAre(testing::StartsWith("Could not read " + Files() + "/unreadable.log: ")));
    // Neither failure called showList, so the view still has the list it had before.
    EXPECT_EQ(shown, nullptr);
    EXPECT_TRUE(panel.IsLiveFeed());

    panel.OpenFile(Files() + "/old/Log 26-06-14 10-00-00.log");
    EXPECT_FALSE(panel.IsLiveFeed());
    // The view receives the very list that GetList() returns.
    ASSERT_EQ(shown, &panel.GetList());
    EXPECT_THAT(Texts(*shown), ElementsAre("first", "second", "third"));
    // Replayed lines are numbered from 1 within their file, and each is a plain log line whatever
    // its text says.
    EXPECT_EQ((*shown)[2].sequenceNumber, 3);
    EXPECT_EQ((*shown)[2].type, LogType::Log);
    std::filesystem::remove(Files() + "/unreadable.log");
    // The search goes into subfolders. The unreadable link is removed first, as it carries the
    // same extension.
    EXPECT_THAT(LogFiles::List(Files()), ElementsAre(Files() + "/old/Log 26-06-14 10-00-00.log"));
}

TEST_F(Console, ReturningToTheLiveFeedObeysAFilterChangedDuringTheReplay) {
    OutputPanel& panel = Start();
    base::ReplaceFile(Files() + "/replay.log", "an error in the file\nfine\n");
    base::LogInfo("live error");
    base::LogInfo("live and fine");
    panel.OpenFile(Files() + "/replay.log");
    // Applies to the replay at once and has to be kept for the live list too, which is not on show
    // now.
    panel.SetFilters({"error"}, false);
    EXPECT_THAT(Texts(panel.GetList()), ElementsAre("an error in the file"));

    // Live messages stored before the filter was set are now judged by it: "live error" stays and
    // "live and fine" goes.
    panel.StartLiveFeed();
    EXPECT_THAT(Texts(panel.GetList()), testing::Contains("live error"));
    EXPECT_THAT(Texts(panel.GetList()), testing::Not(testing::Contains("live and fine")));
    EXPECT_EQ(statuses.back(), "Live feed started");
    base::LogInfo("another error");
    // New messages pass through the same filter as they arrive.
    EXPECT_EQ(panel.GetList().Items().back().message, "another error");
}

} // namespace
} // namespace Halvern::TesterGUI::Output
