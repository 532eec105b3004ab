/*
 * Answers permission requests from a file of the player's earlier answers, and puts up a sheet
 * where there is none. Request looks for a stored answer and calls one of the two callbacks;
 * without one, PermissionSheet asks, stores the answer in Finish and then makes the same call. The
 * requester that Install defines for Java takes another way: it waits until no dialog is up and
 * then names the declared permissions to the proxy, without touching the file.
 */
#include "standins/privacy/PermissionsStandIn.h"

#include "base/Files.h"
#include "base/Json.h"
#include "base/MainThread.h"
#include "base/Wait.h"
#include "engine/scene/Template.h"
#include "engine/storage/Folders.h"
#include "engine/ui/Label.h"
#include "engine/ui/Presenter.h"
#include "engine/ui/View.h"
#include "platform/Device.h"
#include "standins/device/Plugin.h"
#include "standins/device/SheetWords.h"
#include "standins/device/SystemSheets.h"

namespace standins {
namespace {

using base::Json;
using Answered = base::Callback<const std::string&>;

/// What the app declares that needs the player's word at run time.
constexpr const char* DeclaredPermissions[] = {"android.permission.POST_NOTIFICATIONS"};

std::string AnswersPath() {
    return engine::Folders::Device() + "/permissions.json";
}

// Missing or broken answers become an empty object, not null, since StoredAnswer searches the
// result as an object and Finish adds to it.
Json StoredAnswers() {
    try {
        const Json answers = Json::Parse(base::ReadFile(AnswersPath()));
        return answers.IsObject() ? answers : Json(Json::Object{});
    } catch (const base::Error&) {
        return Json::Object{};
    }
}

/// None while the player has not answered.
std::optional<bool> StoredAnswer(const std::string& permission) {
    const Json answers = StoredAnswers();
    // `answer` points into `answers`, which must therefore stay alive to the end. An entry of its
    // own hides "*" even if it is no boolean: with {"*": true, "p": "yes"}, "p" has no answer and
    // the player is asked.
    const Json* answer = answers.AsObject().Find(permission);
    if (!answer)
        answer = answers.AsObject().Find("*");
    return answer && answer->IsBool() ? std::optional(answer->AsBool()) : std::nullopt;
}

std::string Question(const SheetWords& words, const std::string& permission) {
    if (permission == "android.permission.POST_NOTIFICATIONS")
        return words.Text("notifications");
    std::string question = words.Text("other");
    // A text without "{}" is shown as it stands; otherwise the first slot takes the permission's
    // name.
    if (const std::size_t slot = question.find("{}"); slot != std::string::npos)
        question.replace(slot, 2, permission);
    return question;
}

/// The requester asks once neither the app nor the phone has a dialog up, so that its question never lies on another
/// one: on a first start it comes after the consent screen, the welcome and the naming of the store. The first frame
/// lets the sheets that the start has asked for come up.
base::Routine AskWhenNoDialogIsUp(JavaObjectPtr proxy) {
    co_await base::NextFrame();
    co_await base::Until([] { return !engine::View::IsDialogUp(); });
    for (const char* permission : DeclaredPermissions)
        AnswerLater(proxy, "RequestPermission", {permission});
}

class PermissionSheet : public engine::Presenter {
public:
    PermissionSheet(std::string permission, Answered granted, Answered denied)
        : permission(std::move(permission)), granted(std::move(granted)), denied(std::move(denied)) {}

private:
    void OnCreated() override {
        const SheetWords words("device/PermissionSheet");
        words.Put(Object(), {"title", "allow", "deny"});
        engine::Named<engine::Label>(Object(), "question")->SetText(Question(words, permission));
        OnClick("allow", this, [this] { Finish(true); });
        OnClick("deny", this, [this] { Finish(false); });
        Object().Get<engine::View>()->Show();
    }

    void Finish(bool allowed) {
        if (IsBeingDestroyed())
            return;
        // The answers are read again here, so that those stored while the sheet was up are kept.
        // They are written before the callback runs, so a handler that calls IsGranted gets the
        // new answer.
        Json answers = StoredAnswers();
        answers.Set(permission, allowed);
        base::ReplaceFile(AnswersPath(), answers.Dump(true));
        Object().Destroy();
        (allowed ? granted : denied)(permission);
    }

    std::string permission;
    Answered granted, denied;
};

} // namespace

void PermissionsStandIn::Install() {
    platform::Installed<platform::IPermissions>::Set(std::make_unique<PermissionsStandIn>());
    Activity().Define("getPackageName", [](const JavaArguments&) { return platform::Device::Current().applicationId; });
    Bridge::DefineClass("com.quenmark.nativepermissions.PermissionRequester")
        .Define(Bridge::Constructor, [record = DeviceRecord("permissions")](const JavaArguments&) {
            const JavaObjectPtr requester = JavaObject::Make();
            // `record` and, below, the proxy are captured by value, as the handlers may run after
            // Install and the call have returned.
            requester->Define("requestAllPermissions", [record](const JavaArguments& arguments) {
                record.Write("requestAllPermissions " + arguments.at(0).AsText());
                base::PostToMainThread([proxy = arguments.at(1).AsObject()] { AskWhenNoDialogIsUp(proxy); });
            });
            return requester;
        });
}

void PermissionsStandIn::Request(const std::string& permission, Answered granted, Answered denied) {
    base::PostToMainThread([=] {
        // The lookup happens in the task, so an answer stored between the call and the task still
        // counts and spares the sheet.
        if (const std::optional<bool> answer = StoredAnswer(permission))
            return (*answer ? granted : denied)(permission);
        ShowSystemSheet([=] {
            const auto sheet = engine::Template("templates/device/PermissionSheet").Instantiate();
            sheet->KeepAcrossScenes();
            sheet->Add<PermissionSheet>(permission, granted, denied);
            return sheet;
        });
    });
}

bool PermissionsStandIn::IsGranted(const std::string& permission) const {
    // A permission without an answer counts as not granted, and asking here brings up no sheet.
    return StoredAnswer(permission).value_or(false);
}

} // namespace standins
