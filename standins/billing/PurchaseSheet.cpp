#include "standins/billing/PurchaseSheet.h"

#include "engine/scene/Resources.h"
#include "engine/scene/Template.h"
#include "engine/ui/Label.h"
#include "engine/ui/Presenter.h"
#include "engine/ui/View.h"
#include "platform/Device.h"

namespace standins {
namespace {

/// The sheet's words in the phone's language, or in English where the sheet has none in it.
void Translate(engine::SceneObject& sheet) {
    const auto texts = engine::Resources::LoadJson("device/PurchaseSheet");
    const std::string& phone = platform::Device::Current().language;
    const std::string language = texts->Find(phone) ? phone : "en";
    const auto say = [&](const char* name) {
        const base::Json* words = texts->Find(language);
        const base::Json* text = words ? words->Find(name) : nullptr;
        if (!text)
            throw engine::AssetError(fmt::format("device/PurchaseSheet.json: {}/{}: missing", language, name));
        return text->AsText();
    };
    for (const char* name : {"store", "notice"})
        engine::Named<engine::Label>(sheet, name)->SetText(say(name));
    for (const char* name : {"cancel", "buy"})
        engine::Named<engine::Button>(sheet, name)->SetText(say(name));
    const base::Json* rightToLeft = texts->Find(language)->Find("rightToLeft");
    sheet.Get<engine::View>()->SetProperty("mirrored", rightToLeft && rightToLeft->AsBool());
}

} // namespace

base::Task<bool> ShowPurchaseSheet(std::string title, std::string price) {
    const auto sheet = engine::Template("templates/device/PurchaseSheet").Instantiate<engine::View>();
    engine::SceneObject& object = sheet->Object();
    object.KeepAcrossScenes();
    Translate(object);
    engine::Named<engine::Label>(object, "title")->SetText(title);
    engine::Named<engine::Label>(object, "price")->SetText(price);

    const base::CompletionSource<bool> choice;
    const auto answerWith = [&](std::string_view button, bool bought) {
        engine::Named<engine::Button>(object, button)->Clicked += [=] {
            sheet->Hidden += [sheet] { sheet->Object().Destroy(); };
            sheet->Hide();
            choice.SetResult(bought);
        };
    };
    answerWith("buy", true);
    answerWith("cancel", false);
    sheet->Show();
    return choice.GetTask();
}

} // namespace standins
