/*
 * Starts, steps and ends the engine by calling its parts in a fixed order. StartEngine sets the
 * folders before it registers types and reads the saved language, and RunFrame then does the work
 * of one frame. QuitEngine lets components react and saves the preferences, while ResetEngine
 * drops what is in memory without a save of its own.
 */
#include "engine/host/Engine.h"

#include "base/ProcessState.h"
#include "engine/animation/AnimationTypes.h"
#include "engine/audio/Audio.h"
#include "engine/host/AssetFolders.h"
#include "engine/input/Input.h"
#include "engine/localisation/Localisation.h"
#include "engine/navigation/Navigation.h"
#include "engine/physics/Physics.h"
#include "engine/render/RenderTypes.h"
#include "engine/scene/Application.h"
#include "engine/scene/Resources.h"
#include "engine/scene/Scene.h"
#include "engine/storage/Folders.h"
#include "engine/storage/Preferences.h"
#include "engine/storage/RecordDatabase.h"
#include "engine/tween/PoseTweens.h"
#include "engine/ui/ImmediateDrawing.h"
#include "engine/ui/TouchRouter.h"
#include "engine/ui/UserInterface.h"

namespace engine {
namespace {

// The saved choice is found by this key, so renaming it would lose the player's language.
constexpr std::string_view LocaleKey = "selected-locale";

void RegisterEngineTypes() {
    RegisterTweenTypes();
    RegisterRenderTypes();
    RegisterAnimationTypes();
    RegisterUiTypes();
    RegisterPhysicsTypes();
    RegisterNavigationTypes();

    RegisterAudioTypes();
    RecordDatabase::RegisterValueTypes();
}

void RememberLanguage() {
    Localisation::Select(Preferences::GetString(LocaleKey));
    // The handler below is added after this first selection, so the resource language is set
    // directly here.
    Resources::SetLanguage(Localisation::Selected().code);
    // Pictures with words are shipped once for each language; the world and the screens show the selected one's.
    Localisation::LocaleChanged() += [](const Locale& locale) {
        Resources::SetLanguage(locale.code);
        Preferences::SetString(LocaleKey, locale.code);
    };
}

} // namespace

void StartEngine(const std::string& dataFolder) {
    Folders::SetData(dataFolder);
    AddAssetFolders();
    RegisterEngineTypes();
    RememberLanguage();
}

void TranslateLayoutsFrom(const std::string& table) {
    // The table name is captured by value, as the translator outlives this call.
    UserInterface::SetTranslator([table](const std::string& key) { return Localisation::Text(table, key); });
    Localisation::LocaleChanged() += [](const Locale&) { UserInterface::RefreshTexts(); };
}

void RunFrame() {
    Clock::BeginFrame();
    // Pending starts come before the updates of the same frame, and pending destruction waits
    // until LateUpdate is over.
    Scene::StartPending();
    Input::BeginFrame();
    TouchRouter::Update();
    base::RunPostedWork();

    Physics::Update();
    Navigation::Update();
    Scene::Update();
    UpdateTweens();
    base::ResumeWaits();

    Scene::LateUpdate();
    Scene::DestroyPending();
    ImmediateDrawing::Run();
    UserInterface::FinishFrame();

    Preferences::Save();
}

void QuitEngine() {
    Application::SetFocus(false);
    Scene::Broadcast([](Component& component) { component.OnQuit(); });
    Scene::Clear();
    // Saving comes last, so that preferences set in OnQuit or while the scene is cleared are
    // included.
    Preferences::SaveBeforeQuitting();
}

void ResetEngine() {
    Scene::Clear();
    // Threads are joined first, so that no background job is still running when the coroutines and
    // the process state go.
    base::JoinThreads();
    base::DropAllCoroutines();
    base::ResetProcessState();
}

} // namespace engine
