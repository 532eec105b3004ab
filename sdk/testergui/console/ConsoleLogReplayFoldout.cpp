#include "sdk/testergui/console/ConsoleLogReplayFoldout.h"

#include "base/DateTime.h"
#include "sdk/core/Core.h"
#include "sdk/core/utility/Application.h"
#include "sdk/testergui/ElementFactoryExtensions.h"
#include "sdk/testergui/Styles.h"
#include "sdk/testergui/TesterGUIService.h"
#include "sdk/testergui/console/ConsoleLogFiles.h"
#include "sdk/testergui/console/OutputPanel.h"

#include <filesystem>

namespace Halvern::TesterGUI::Output {

using namespace engine::elements;
using Add = ElementFactoryExtensions;

namespace {

constexpr std::size_t LongName = 20;
constexpr std::size_t FewFiles = 10;

} // namespace

void ConsoleLogReplayFoldout::FillContent(IElementFactory& factory) {
    if (!factory.Foldout())
        return;
    const Ref<TesterGUIService> service = Core::GetService<ITesterGUIService>().As<TesterGUIService>();
    const std::shared_ptr<IOutputPanel> seat = service ? service->Console() : nullptr;
    const auto console = std::dynamic_pointer_cast<OutputPanel>(seat);
    if (!console) {
        Add::AddLabel(factory, "There is no console.");
        return;
    }
    const std::weak_ptr<OutputPanel> weak = console;

    Add::AddLabel(factory, "Record control");
    const Ref<Button> recordAll = Add::AddButton(factory, RecordAllButtonLabel, {});
    recordAll->AddClass(Styles::UIStyles::confirmButton);
    const Ref<Button> record = Add::AddButton(factory, RecordButtonLabel, {});
    record->AddClass(Styles::UIStyles::confirmButton);
    const Ref<Button> stop = Add::AddButton(factory, StopButtonLabel, {});
    stop->SetEnabledSelf(false);
    const Ref<Button> marker = Add::AddButton(factory, LogMarkerButtonLabel, {});
    marker->SetEnabledSelf(false);
    const Ref<Button> live = Add::AddButton(factory, "Switch to live console", {});
    live->AddClass(Styles::UIStyles::cancelButton);
    live->SetEnabledSelf(false);

    const auto setRecording = [recordAll, record, stop, marker](bool recording) {
        recordAll->SetEnabledSelf(!recording);
        record->SetEnabledSelf(!recording);
        stop->SetEnabledSelf(recording);
        marker->SetEnabledSelf(recording);
    };
    const auto start = [weak, setRecording](bool previous) {
        const auto panel = weak.lock();
        if (!panel)
            return;
        setRecording(true);
        panel->StartRecordingLog(previous);
        base::LogInfo(StartedWritingLog);
    };
    recordAll->Clicked += {recordAll.Get(), [start] { start(true); }};
    record->Clicked += {record.Get(), [start] { start(false); }};
    stop->Clicked += {stop.Get(), [weak, setRecording] {
                          if (const auto panel = weak.lock()) {
                              panel->StopRecordingLog();
                              panel->StartLiveFeed();
                          }
                          setRecording(false);
                      }};
    marker->Clicked +=
        {marker.Get(),
         [] { base::LogInfo("[Manual log marker placed] {}", base::DateTime::Now().Format("yyyy-MM-dd HH:mm:ss")); }};
    live->Clicked += {live.Get(), [weak] {
                          if (const auto panel = weak.lock())
                              panel->StartLiveFeed();
                      }};

    const Ref<Foldout> files = Add::AddSubFoldout(factory, "Log files");
    files->Clear();
    const std::string& folder = Engine::Application::PersistentDataPath();
    const std::vector<std::string> found = LogFiles::List(folder);
    for (const std::string& path : found) {
        const std::string name = std::filesystem::path(path).filename().string();
        const Ref<Button> open = factory.GetButton(name, {});
        open->SetFontSize(name.size() > LongName ? 9 : 11);
        open->SetMargins(-30, 0, 0, 0);
        open->Clicked += {open.Get(), [weak, path, live, service] {
                              if (service)
                                  service->DisplayStatus(fmt::format("Loading {}", path));
                              if (const auto panel = weak.lock())
                                  panel->OpenFile(path);
                              if (live)
                                  live->SetEnabledSelf(true);
                          }};
        files->Add(*open);
    }
    files->Add(*factory.GetLabel(fmt::format("Found {} *.log files in {}", found.size(), folder)));
    files->SetExpanded(found.size() < FewFiles);
}

} // namespace Halvern::TesterGUI::Output
