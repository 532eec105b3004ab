/*
 * Drives the widgets of a gallery layout as a player would, with fingers, typing, language changes
 * and screen sizes, and checks what they report and where they stand. The fixture loads the
 * gallery and steps once; tests then find widgets by name, attach handlers and act through the
 * program. Some tests write small layouts of their own as assets and instantiate those beside the
 * gallery. Screen points have y up, so adding to y moves towards the top.
 */
#include "base/Files.h"
#include "base/text/Text.h"
#include "engine/host/Engine.h"
#include "engine/input/Input.h"
#include "engine/localisation/Localisation.h"
#include "engine/render/Bitmap.h"
#include "engine/scene/Resources.h"
#include "engine/scene/Template.h"
#include "engine/ui/DropDown.h"
#include "engine/ui/Label.h"
#include "engine/ui/Presenter.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Slider.h"
#include "engine/ui/TextField.h"
#include "engine/ui/ToggleGroup.h"
#include "engine/ui/View.h"
#include "tests/support/Program.h"

#include <gmock/gmock.h>
#include <malloc.h>

#if defined(__SANITIZE_ADDRESS__)
// Declared by hand since no sanitizer header is included. C linkage is needed for the name to
// match the one in the sanitizer's runtime.
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();
#endif

namespace engine {
namespace {

using testing::ElementsAre, testing::HasSubstr, testing::ThrowsMessage;

/// Bytes that the program holds on its heap.
std::size_t HeapInUse() {
#if defined(__SANITIZE_ADDRESS__)
    // The address sanitizer replaces malloc, so the C library's own figures would not see these
    // allocations.
    return __sanitizer_get_current_allocated_bytes();
#else
    // Unlike the older mallinfo, this counts in size_t and does not wrap on a heap beyond 2 GB.
    return mallinfo2().uordblks;
#endif
}

class Widgets : public testing::Test {
protected:
    // The row asset has to be written before AddRow can instantiate it. The step at the end lays
    // the gallery out, so that tests can ask for screen positions straight away.
    Widgets() {
        TranslateLayoutsFrom("Gallery");
        program.WriteAsset("Row.json", R"({"layout": "tests/Row"})");
        gallery = Template("templates/Gallery").Instantiate();
        program.Step();
    }

    // Looks only inside the gallery, and throws base::Error if the name is missing or belongs to
    // another type, so tests use the result without checking it.
    template <class T = Widget>
    Ref<T> Get(std::string_view name) {
        return Named<T>(*gallery, name);
    }
    Vec2 Middle(std::string_view name) { return Get(name)->ScreenRect().Center(); }
    // Every button passed here adds to the same counter, so a test with several of them checks
    // their sum.
    void CountClicks(const Ref<Button>& button) {
        button->Clicked += [this] { ++clicks; };
    }
    Ref<SceneObject> AddRow() { return Template("Row").Instantiate(Get<SceneObject>("rows")); }

    test::Program program;
    Ref<SceneObject> gallery;
    int clicks = 0;
};

TEST_F(Widgets, AButtonClicksOnlyForATapThatEndsOnIt) {
    CountClicks(Get<Button>("buy"));
    CountClicks(Get<Button>("sold"));
    // Three ways not to click: the finger lifts on another widget, the button is the sold one, or
    // the window loses focus while the finger is still down.
    program.Drag(Middle("buy"), Middle("slider"));
    program.TapAt(Middle("sold"));
    program.Press(Middle("buy"));
    program.SetFocus(false);
    program.SetFocus(true);
    EXPECT_EQ(clicks, 0);

    // Two fingers rest on the button at once, and lifting both makes a single click.
    program.Press(Middle("buy"), 0);
    program.Press(Middle("buy"), 1);
    program.Release(0);
    program.Release(1);
    EXPECT_EQ(clicks, 1);
}

TEST_F(Widgets, ASmallControlIsAsWideAsAFingertip) {
    // The tap lands 40 above the toggle's middle and still has to switch it off.
    program.TapAt(Middle("music") + Vec2{0, 40});
    EXPECT_FALSE(Get<Toggle>("music")->IsOn());
}

TEST_F(Widgets, OneFingerHoldsTheStickWhileAnotherTaps) {
    CountClicks(Get<Button>("buy"));
    program.Press(Middle("stick"));
    // 200 is further than the stick travels, so the reading is held at a length of 1.
    program.Move(Middle("stick") + Vec2{0, 200});
    program.Tap("buy");
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(Input::Stick("<Gamepad>/leftStick"), (Vec2{0, 1}));
    // Hiding the stick under a finger has to let go of it. Otherwise the last reading would go on
    // steering with nothing on screen.
    gallery->SetActive(false);
    EXPECT_EQ(Input::Stick("<Gamepad>/leftStick"), Vec2());
}

TEST_F(Widgets, ADialogCoversTheScreenAndIsDeafWhileItCloses) {
    // With game time stopped, the closing below can only finish if it runs on unscaled time.
    Clock::SetTimeScale(0);
    const auto dialog = Get<View>("dialog");
    CountClicks(Get<Button>("pay"));
    Get<Button>("pay")->Clicked += {dialog.Get(), &View::Hide};

    // Three calls with no step between them: the last one decides.
    dialog->Show();
    dialog->Hide();
    dialog->Show();
    EXPECT_TRUE(dialog->IsVisible());
    EXPECT_THAT([&] { program.Tap("open"); }, ThrowsMessage<base::Error>(HasSubstr("dialog is in the way")));
    program.Tap("pay");
    EXPECT_FALSE(dialog->IsVisible());
    // The dialog counts as hidden at once but is still drawn while it closes. A second tap on the
    // same spot in that time must not pay twice, so the count stays at 1.
    program.TapAt(Middle("pay"));
    EXPECT_EQ(clicks, 1);
    EXPECT_TRUE(program.Sees("pay"));
    program.StepSeconds(0.3);
    EXPECT_FALSE(program.Sees("pay"));
    // Nothing of the dialog may remain to swallow touches once it has gone.
    EXPECT_TRUE(Widget::AllAt({5, 400}).empty());
}

TEST_F(Widgets, DraggingARowScrollsCoastsAndDoesNotClick) {
    for (int row = 0; row < 12; ++row)
        CountClicks(Named<Button>(*AddRow(), "take"));
    const auto list = Get<ScrollView>("list");
    // The finger starts on the rows and travels 70 + 80 = 150 upwards, so the list should have
    // moved about as far on release and then coast on by itself.
    program.Drag(Middle("list") - Vec2{0, 70}, Middle("list") + Vec2{0, 80});
    const float released = list->Offset();
    program.StepSeconds(3);
    EXPECT_EQ(clicks, 0);
    EXPECT_NEAR(released, 150, 15);
    EXPECT_GT(list->Offset(), released + 50);

    // Indexes after # start at 0, so this is the last of the twelve rows.
    program.Tap("Row#11/take");
    EXPECT_EQ(clicks, 1);
}

TEST_F(Widgets, ItemsFollowTheirSceneObjects) {
    const Ref<SceneObject> rows[] = {AddRow(), AddRow(), AddRow()};
    const auto rect = [&](int row) { return rows[row]->Get<Widget>()->ScreenRect(); };
    const Rect first = rect(0);

    // Each change below hands the first place to another row: row 2 moves to the front, row 0
    // follows when row 2 is hidden, and row 1 when row 0 is destroyed.
    rows[2]->SetSiblingIndex(0);
    EXPECT_EQ(rect(2), first);
    rows[2]->SetActive(false);
    EXPECT_EQ(rect(0), first);
    rows[0]->Destroy();
    program.Step();
    EXPECT_EQ(rect(1), first);

    rows[1]->SetLocalScale(Vec3::One * 2);
    // A scale replaces the one before. If they multiplied, the row would be back at its full size.
    rows[1]->SetLocalScale(Vec3::One * 0.5f);
    EXPECT_EQ(rect(1).size, first.size / 2);
    // Row 1 was the only row still in view, so moving it into the hidden dialog leaves no take
    // button to see.
    rows[1]->SetParent(Get<SceneObject>("dialog"));
    EXPECT_FALSE(program.Sees("take"));
}

TEST_F(Widgets, LayoutsThatComeAndGoLeaveNothingBehind) {
    // The heap after each batch of rows made and destroyed. The script engine collects its garbage now and then, so
    // what counts is the lowest reading of a stretch, and the first rows fill the toolkit's pools.
    std::vector<double> heap;
    for (int batch = 0; batch < 32; ++batch) {
        for (int row = 0; row < 50; ++row)
            AddRow()->Destroy();
        program.Step();
        heap.push_back(double(HeapInUse()));
    }
    // The first two batches are skipped as warm-up. The two stretches of ten start at batches 2
    // and 22, so 20 batches of 50 rows lie between them, and the growth is divided by those 1000
    // rows. Doubles let the difference go below zero without wrapping.
    const double early = *std::ranges::min_element(heap.begin() + 2, heap.begin() + 12);
    const double late = *std::ranges::min_element(heap.end() - 10, heap.end());
    // A label whose bindings outlived it left most of a kilobyte behind.
    EXPECT_LT((late - early) / (20 * 50), 100) << fmt::format("{}", fmt::join(heap, " "));
}

TEST_F(Widgets, PlacementHoldsAtEveryScreenShape) {
    const auto open = Get("open");
    // Pinned by its own lower right corner to that corner of the screen.
    open->SetLayout({.anchorMin = {1, 0}, .anchorMax = {1, 0}, .sizeDelta = {200, 100}, .pivot = {1, 0}});
    // The layout is scaled by the smaller of width / 1280 and height / 720. At 2400 x 1080 those
    // are 1.875 and 1.5, so 200 x 100 becomes 300 x 150 and starts at 2400 - 300 = 2100. At 640 x
    // 480 the width decides, with 0.5.
    const struct {
        int width, height;
        Rect expected;
    } cases[] = {
        {1280, 720, {{1080, 0}, {200, 100}}}, {2400, 1080, {{2100, 0}, {300, 150}}}, {640, 480, {{540, 0}, {100, 50}}}};
    for (const auto& c : cases) {
        program.SetScreenSize(c.width, c.height);
        EXPECT_EQ(open->ScreenRect(), c.expected) << c.width;
        Get("stick")->CenterOn({300, 200});
        EXPECT_LT(Distance(Middle("stick"), {300, 200}), 0.1f) << c.width;
    }
}

TEST_F(Widgets, ControlsReportChangesByFingerAndFromCode) {
    std::vector<float> heard;
    const auto slider = Get<Slider>("slider");
    Get<ToggleGroup>("tabs")->SelectionChanged += [&](int index) { heard.push_back(float(index)); };
    program.Tap("tab#1");
    // Tapping the tab that is already chosen reports nothing. The exchange below empties the list
    // for the next control.
    program.Tap("tab#1");
    Get<ToggleGroup>("tabs")->Select(0);
    EXPECT_THAT(std::exchange(heard, {}), ElementsAre(1, 0));

    slider->SetWholeNumbers(true);
    slider->Changed += [&](float value) { heard.push_back(value); };
    // The new range lifts the value to 10, which is reported like any other change. Then 12.5
    // becomes the whole number 12, a tap in the middle gives 15, and 99 is held at 20.
    slider->SetRange(10, 20);
    slider->SetValue(12.5f);
    program.Tap("slider");
    slider->SetValue(99);
    EXPECT_THAT(std::exchange(heard, {}), ElementsAre(10, 12, 15, 20));

    Get<DropDown>("choice")->Changed += [&](int index) { heard.push_back(float(index)); };
    program.Tap("choice");
    // 136 below the middle of the closed control lies the item with index 1 of the opened list.
    // The slider's handler is still attached, so if this tap moved the slider it would show up in
    // the same list.
    program.TapAt(Middle("choice") - Vec2{0, 136});
    EXPECT_THAT(heard, ElementsAre(1));
    EXPECT_EQ(slider->Value(), 20);
}

TEST_F(Widgets, ASliderRunsFromTheSideWhereReadingStarts) {
    program.WriteAsset("ui/Ruler.qml", R"(import QtQuick
        import Controls
        Item { anchors.fill: parent; z: 5000; Slider { objectName: "ruler"; x: 100; y: 500; width: 600 } })");
    program.WriteAsset("Ruler.json", R"({"layout": "Ruler"})");
    const auto slider = Named<Slider>(*Template("Ruler").Instantiate(), "ruler");
    slider->SetRange(0, 100);
    // Taps at a fraction of the slider's width, counted from the left in every language, and gives
    // the value that results.
    const auto valueAt = [&](float along) {
        const Rect rect = slider->ScreenRect();
        program.TapAt({rect.position.x + rect.size.x * along, rect.Center().y});
        return slider->Value();
    };
    for (const auto& [language, leftEnd, rightEnd] : {std::tuple("en", 0.0f, 100.0f), std::tuple("ar", 100.0f, 0.0f)}) {
        // The ends must swap for a language read from the right, while the taps stay where they
        // are.
        Localisation::Select(language);
        program.Step();
        EXPECT_EQ(valueAt(0.02f), leftEnd) << language;
        EXPECT_EQ(valueAt(0.98f), rightEnd) << language;
        // 28 and not 30, because the value reaches its ends a little inside the slider's edges, as
        // the taps at 0.02 and 0.98 show. Mirrored, that is 100 - 28 = 72. The string_view makes
        // this compare text, since language is a plain char pointer.
        EXPECT_NEAR(valueAt(0.3f), language == std::string_view("en") ? 28 : 72, 2) << language;
    }
}

TEST_F(Widgets, AFieldTakesTypingAndMayCutItShort) {
    const auto field = Get<TextField>("name");
    // The handler changes the field from inside its own change event, after each key. It cuts by
    // characters and not bytes: Café is four characters but five bytes in UTF-8.
    field->Changed += [&](const std::string& text) { field->SetText(base::FirstCharacters(text, 4)); };
    program.Tap("name");
    // The backspace takes the x away again, and everything typed after the é is cut off.
    program.Type("Cafx\bé Nord");
    EXPECT_EQ(field->Text(), "Café");
    program.Tap("buy");
    EXPECT_FALSE(TextField::Focused());
}

TEST_F(Widgets, LabelsFollowTheLanguageAndReadForwards) {
    const auto label = Get<Label>("note");
    label->SetTextKey("LEVEL");
    EXPECT_EQ(program.TextOf("note"), "Store level");
    Localisation::Select("ar");
    EXPECT_EQ(program.TextOf("note"), "مستوى المتجر");

    const std::string level = "مستوى المتجر";
    // Fetched while Arabic is selected, so this is the text that a player in that language gets.
    const std::string message = Localisation::Text("Gallery", "MESSAGE");
    // Text may arrive already reversed for display, or in reading order, and has to read forwards
    // either way. Text in reading order is left alone, a number at the left end of a reversed line
    // moves behind the words, 01/3 turns into 3/10 while 12 keeps its digits, and a leading tag
    // stays in front.
    const std::pair<std::string, std::string> cases[] = {
        {level, level},
        {base::Reversed(message), message},
        {base::Reversed("تم"), "تم"},
        {base::Reversed("Zest"), "Zest"},
        {"12 " + base::Reversed(level), level + " 12"},
        {" $1.25 " + base::Reversed(level), level + " $1.25"},
        {base::Reversed(level) + " 12", level + " 12"},
        {base::Reversed(level) + " 01/3", level + " 3/10"},
        {"<color=red>" + base::Reversed(level), "<color=red>" + level},
        {"يوم 12", "يوم 12"},
        {"$21", "$21"},
    };
    // The result must not depend on the label's own direction setting.
    for (const bool flag : {false, true}) {
        label->SetRightToLeft(flag);
        for (const auto& [given, read] : cases) {
            label->SetText(given);
            EXPECT_EQ(program.TextOf("note"), read);
        }
    }
}

TEST_F(Widgets, APictureShowsItsCopyInThePlayersLanguage) {
    program.WriteAsset("pictures/Flag.png", Bitmap::Filled(4, 4, Color::Red).EncodePng());
    program.WriteAsset("pictures/Flag.ar.png", Bitmap::Filled(4, 4, Color::Green).EncodePng());
    program.WriteAsset("ui/Flag.qml",
                       "import QtQuick\nimport Controls\nPicture { anchors.fill: parent; picture: \"pictures/Flag\" }");
    program.WriteAsset("Flag.json", R"({"layout": "Flag"})");
    Template("Flag").Instantiate();
    // The picture fills the screen, so one pixel in the middle tells which file is shown. The wide
    // limits allow for small shifts of colour, and anything unclear comes back as "other".
    const auto middle = [&] {
        const std::string file = program.DataFolder() + "/screen.png";
        program.Screenshot(file);
        const Bitmap screen = Bitmap::Decode(base::ReadFile(file));
        const Color seen = screen.At(screen.width / 2, screen.height / 2);
        return seen.r > 0.8f && seen.g < 0.2f ? "red" : seen.g > 0.8f && seen.r < 0.2f ? "green" : "other";
    };
    EXPECT_STREQ(middle(), "red");
    Localisation::Select("ar");
    program.Step();
    EXPECT_STREQ(middle(), "green");
    Localisation::Select("en");
    program.Step();
    EXPECT_STREQ(middle(), "red");
}

TEST_F(Widgets, LayoutAnimationsAndTimersRunOnOurClock) {
    program.WriteAsset("ui/Timed.qml", R"(import QtQuick
        Item { id: root; property int ticks
               Timer { interval: 1000; repeat: true; running: true; onTriggered: ++root.ticks } })");
    program.WriteAsset("Timed.json", R"({"layout": "Timed"})");
    const auto timed = Template("Timed").Instantiate<Widget>();
    // A timer on the wall clock would hardly tick, as stepping takes far less than 5.5 real
    // seconds. The extra half second keeps the count away from the edge of a tick.
    program.StepSeconds(5.5);
    EXPECT_EQ(std::get<int>(timed->Property("ticks")), 5);
}

TEST_F(Widgets, MistakesAreNamed) {
    EXPECT_THAT([&] { Get<Label>("prize"); }, ThrowsMessage<base::Error>(HasSubstr("nothing called \"prize\"")));
    // The widget exists but is a button, so the message names its path instead of calling it
    // missing.
    EXPECT_THAT([&] { Get<Label>("buy"); }, ThrowsMessage<base::Error>(HasSubstr("Gallery/buy is not a")));
    // The unknown property stands on the second line, which is the line the error has to give.
    program.WriteAsset("ui/Broken.qml", "import QtQuick\nItem { colour: 1 }");
    program.WriteAsset("Broken.json", R"({"layout": "Broken"})");
    EXPECT_THAT([] { Template("Broken").Instantiate(); }, ThrowsMessage<AssetError>(HasSubstr("Broken.qml:2")));
}

} // namespace
} // namespace engine
