/*
 * Builds the purchase sheet from a template and returns at once with a task, which the clicked
 * button completes.
 */
#include "standins/billing/PurchaseSheet.h"

#include "engine/scene/Template.h"
#include "engine/ui/Label.h"
#include "engine/ui/Presenter.h"
#include "engine/ui/View.h"
#include "standins/device/SheetWords.h"

namespace standins {

base::Task<bool> ShowPurchaseSheet(std::string title, std::string price) {
    const auto sheet = engine::Template("templates/device/PurchaseSheet").Instantiate<engine::View>();
    engine::SceneObject& object = sheet->Object();
    // A scene change would otherwise take the open sheet away and leave the purchase waiting for
    // an answer.
    object.KeepAcrossScenes();
    SheetWords("device/PurchaseSheet").Put(object, {"store", "notice", "cancel", "buy"});
    engine::Named<engine::Label>(object, "title")->SetText(title);
    engine::Named<engine::Label>(object, "price")->SetText(price);

    const base::CompletionSource<bool> choice;
    const auto answerWith = [&](std::string_view button, bool bought) {
        // The click handler copies `sheet` and `choice`, since this function has returned by then.
        // Destruction is hooked to Hidden before Hide is called, so the sheet goes only once it is
        // hidden.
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
