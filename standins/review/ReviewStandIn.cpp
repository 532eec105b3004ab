/*
 * Puts up a sheet with five stars when the app asks for a review through the Java class, and
 * records the outcome. The request is posted to the main thread, ReviewSheet ties its buttons to
 * Finish, and Finish tells the proxy that the flow is over.
 */
#include "standins/review/ReviewStandIn.h"

#include "engine/scene/Template.h"
#include "engine/ui/Presenter.h"
#include "engine/ui/View.h"
#include "standins/device/Plugin.h"
#include "standins/device/SheetWords.h"
#include "standins/device/SystemSheets.h"

namespace standins {
namespace {

class ReviewSheet : public engine::Presenter {
public:
    explicit ReviewSheet(JavaObjectPtr proxy) : proxy(std::move(proxy)) {}

private:
    void OnCreated() override {
        SheetWords("device/ReviewSheet").Put(Object(), {"title", "question", "later"});
        // `stars` is captured by value, so each button keeps its own number: star4 records "rated
        // 4".
        for (int stars = 1; stars <= 5; ++stars)
            OnClick(fmt::format("star{}", stars), this, [this, stars] { Finish(fmt::format("rated {}", stars)); });
        OnClick("later", this, [this] { Finish("dismissed"); });
        Object().Get<engine::View>()->Show();
    }

    void Finish(const std::string& outcome) {
        // A sheet that is already going ignores further clicks, so it gives one record and one
        // answer. The answer carries no outcome: the app is not told whether the player rated or
        // chose later.
        if (IsBeingDestroyed())
            return;
        DeviceRecord("review").Write(outcome);
        Object().Destroy();
        AnswerLater(proxy, "OnReviewFlowFinished");
    }

    JavaObjectPtr proxy;
};

} // namespace

void InstallReview() {
    Bridge::DefineClass("com.quenmark.rateme.RateMe")
        .Define("requestAndLaunchReviewFlow", [](const JavaArguments& arguments) {
            base::PostToMainThread([proxy = arguments.at(0).AsObject()] {
                ShowSystemSheet([proxy] {
                    const auto sheet = engine::Template("templates/device/ReviewSheet").Instantiate();
                    sheet->Add<ReviewSheet>(proxy);
                    return sheet;
                });
            });
        });
}

} // namespace standins
