/*
 * Exercises the element tree that a document builds from a JSON layout and a style sheet. A test
 * shows a document through the fixture, finds elements by name, then changes them from code or by
 * taps and steps the program so that layout, scheduled work and list rows catch up. Handlers write
 * into local counters and lists, which are compared afterwards. A Ref does not keep its element
 * alive here: several tests rely on it turning false once the element is destroyed.
 */
#include "engine/scene/SceneObject.h"
#include "engine/ui/elements/Controls.h"
#include "engine/ui/elements/Document.h"
#include "engine/ui/elements/ListView.h"

#include "tests/support/Program.h"
#include <gmock/gmock.h>
#include <set>

namespace engine::elements {
namespace {

using testing::ElementsAre;

/// A shown document with the given layout and classes.
struct Elements : testing::Test {
    // The document is disabled while layout and styles go in, so that enabling it builds the tree
    // once with both in place. The step afterwards lets the tree be laid out before a test taps or
    // measures it.
    Ref<Document> Show(std::string_view layout, std::string_view styles = R"({"classes": {}})") {
        const Ref<SceneObject> object = SceneObject::Create("Doc");
        document = object->Add<Document>();
        document->SetEnabled(false);
        document->SetLayout(base::Json::Parse(layout));
        document->SetStyles(StyleSheet::FromJson(base::Json::Parse(styles)));
        document->SetEnabled(true);
        program.Step();
        return document;
    }
    // Needs a document whose layout was built: the root is null after a bad layout, and before
    // Show there is no document.
    Element& Root() { return *document->Root(); }

    test::Program program;
    Ref<Document> document;
};

TEST_F(Elements, AValueChangeIsAnnouncedOnlyWhenItDiffersWithBothValuesInOrder) {
    Show(R"({"children": [{"type": "Slider", "name": "s"}, {"type": "Toggle", "name": "t"}]})");
    const Ref<Slider> slider = Root().Query<Slider>("s");
    std::vector<std::string> heard;
    slider->ValueChanged +=
        [&](const ChangeEvent<float>& c) { heard.push_back(fmt::format("a {}>{}", c.previousValue, c.newValue)); };
    // This handler is added last and records its line before it sets the value, so the first
    // change has been heard by both handlers before the nested one to 0.25 begins.
    slider->ValueChanged += [&](const ChangeEvent<float>& c) {
        heard.push_back(fmt::format("b {}>{}", c.previousValue, c.newValue));
        if (c.newValue == 0.5f)
            slider->SetValue(0.25f); // Handlers may set the value again.
    };
    slider->SetValue(0.5f);
    // The handler has already left the value at 0.25, so this call changes nothing and adds no
    // line.
    slider->SetValue(0.25f);
    // Silent, but still stored: the next announcement gives 0.75 as its previous value.
    slider->SetValueWithoutNotify(0.75f);
    slider->SetValue(7); // Clamped to the range.
    EXPECT_THAT(heard, ElementsAre("a 0>0.5", "b 0>0.5", "a 0.5>0.25", "b 0.5>0.25", "a 0.75>1", "b 0.75>1"));

    // A new range pulls the current value inside it: 1 rises to 10 here, and 15 falls to 12 below.
    slider->SetRange(10, 20);
    EXPECT_EQ(slider->Value(), 10);
    slider->SetValue(15);
    slider->SetRange(0, 12);
    EXPECT_EQ(slider->Value(), 12);

    const Ref<Toggle> toggle = Root().Query<Toggle>("t");
    int flips = 0;
    toggle->ValueChanged += [&](const ChangeEvent<bool>&) { ++flips; };
    // The toggle is already off, so only the tap counts as a flip.
    toggle->SetValue(false);
    program.Tap("t");
    EXPECT_TRUE(toggle->Value());
    EXPECT_EQ(flips, 1);
}

TEST_F(Elements, ASectionHearsOnlyItsOwnTitle) {
    Show(R"({"children": [{"type": "Foldout", "name": "outer", "text": "Outer", "children": [
            {"type": "Toggle", "name": "nested"}, {"type": "Foldout", "name": "inner", "text": "Inner"}]}]})");
    const Ref<Foldout> outer = Root().Query<Foldout>("outer");
    int heard = 0;
    outer->ExpandedChanged += [&](const ChangeEvent<bool>&) { ++heard; };
    // Both taps land inside the outer section, on a toggle and on another section's title. Neither
    // may fold the outer one or reach its handler.
    program.Tap("nested");
    program.Tap("inner/title");
    EXPECT_EQ(heard, 0);
    // The title is not counted among the children, which are just the two from the layout.
    EXPECT_EQ(outer->ChildCount(), 2);
    program.Tap("outer/title");
    EXPECT_EQ(heard, 1);
    EXPECT_FALSE(outer->IsExpanded());
    EXPECT_FALSE(Root().Query("nested")->Widget().IsOnScreen());
}

TEST_F(Elements, ScheduledWorkRunsOnRealTimeOnlyWhileShownAndMayRemoveItsElement) {
    Show(R"({"children": [{"name": "box"}]})");
    const Ref<Element> box = Root().Query("box");
    int ticks = 0, frames = 0;
    box->Every(100, [&] { ++ticks; });
    box->EveryFrameUntil([&] { ++frames; }, [&] { return frames == 3; });
    // Game time stands still from here, so whatever still runs is on real time. In 0.55 s an
    // interval of 100 ms comes round five times, and the frame callback stops itself after three.
    base::Clock::SetTimeScale(0);
    program.StepSeconds(0.55);
    EXPECT_EQ(ticks, 5);
    EXPECT_EQ(frames, 3);

    box->SetDisplayed(false);
    program.StepSeconds(0.5);
    EXPECT_EQ(ticks, 5);
    box->SetDisplayed(true);
    // Shown again but out of the tree, the element still must not tick. Removal does not destroy
    // it, so it can be added back below.
    box->RemoveFromHierarchy();
    program.StepSeconds(0.5);
    EXPECT_EQ(ticks, 5);

    Root().Add(*box);
    // The callback destroys the element that owns it while that element's work is being run.
    box->Every(10, [&] { box->Destroy(); });
    program.StepSeconds(0.2);
    EXPECT_FALSE(box);
    EXPECT_EQ(Root().ChildCount(), 0);
}

TEST_F(Elements, ClassesGiveLooksThatCodeOutranksAndTakingAClassAwayUndoesIt) {
    Show(R"({"children": [{"type": "Label", "name": "l", "text": "Hi"}]})",
         R"({"classes": {"big": {"fontSize": 30, "margin": 5}, "bigger": {"fontSize": 40}}})");
    const Ref<Label> label = Root().Query<Label>("l");
    // std::get throws if the property does not hold a float, so a change of its type fails the
    // test as well.
    const auto size = [&] { return std::get<float>(label->Widget().Property("fontSize")); };
    label->AddClass("big");
    EXPECT_EQ(size(), 30);
    label->AddClass("bigger");
    EXPECT_EQ(size(), 40); // The later rule wins.
    label->RemoveClass("bigger");
    label->RemoveClass("big");
    // With both classes gone the label is back at its default size of 12, and the margin that came
    // with the class is gone too.
    EXPECT_EQ(size(), 12);
    EXPECT_EQ(std::get<float>(label->Widget().Property("marginLeft")), 0);
    label->SetFontSize(9);
    // The class is added after the size was set from code and still loses to it: what counts is
    // where a value comes from, not which came last.
    label->AddClass("big");
    EXPECT_EQ(size(), 9);
}

TEST_F(Elements, AListMakesOnlyTheRowsOnScreenAndFollowsItsSource) {
    Show(R"({"children": [{"type": "ListView", "name": "list", "style": {"fixedHeight": 200}}]})");
    const Ref<ListView> list = Root().Query<ListView>("list");
    int count = 10000;
    // A set, so an item bound again by a later refresh is not counted twice.
    std::set<int> bound;
    list->itemCount = [&] { return count; };
    list->makeItem = [] { return Element::Create<Label>().As<Element>(); };
    list->bindItem = [&](Element& row, int index) {
        // The cast holds because makeItem creates nothing but labels.
        static_cast<Label&>(row).SetText(std::to_string(index));
        bound.insert(index);
    };
    list->SetItemHeight(20);
    list->RefreshItems();
    program.Step();
    EXPECT_EQ(list->RowCount(), 10);
    EXPECT_EQ(bound.size(), 10u);

    // An offset of 30 cuts through item 1, which spans 20 to 40. The 200 in view then end at 230,
    // inside item 11, so items 1 to 11 need eleven rows instead of ten.
    list->SetOffset(30);
    program.Step();
    EXPECT_EQ(list->FirstShown(), 1);
    EXPECT_EQ(list->RowCount(), 11);
    // -1 means the last item. The list ends at 10000 * 20 - 200 = 199800, which puts item 9990 at
    // the top.
    list->ScrollToItem(-1);
    program.Step();
    EXPECT_EQ(list->FirstShown(), 9990);
    EXPECT_EQ(list->RowCount(), 11);
    EXPECT_TRUE(bound.contains(9999));

    // The list reads the count through the callback, so the new number takes effect at the
    // refresh. The old offset is far beyond three items and has to fall back to the start.
    count = 3;
    list->RefreshItems();
    EXPECT_EQ(list->FirstShown(), 0);
    // Rows left over from the longer list may stay as hidden children, so only the displayed ones
    // are counted.
    int shown = 0;
    for (const Ref<Element>& row : list->Children())
        shown += row->IsDisplayed();
    EXPECT_EQ(shown, 3);
}

TEST_F(Elements, AListOfVaryingRowsPlacesEachUnderTheOneAbove) {
    Show(R"({"children": [{"type": "ListView", "name": "list", "style": {"fixedHeight": 300}}]})");
    const Ref<ListView> list = Root().Query<ListView>("list");
    list->itemCount = [] { return 1000; };
    list->makeItem = [] { return Element::Create<Label>().As<Element>(); };
    // Every third item has three lines.
    list->bindItem = [](Element& row, int index) {
        static_cast<Label&>(row).SetText(index % 3 == 0 ? "one\ntwo\nthree" : "one");
    };
    list->SetItemHeight(10);
    list->SetVaryingHeights(true);
    program.Step();
    const std::vector<Ref<Element>> rows = list->Children();
    // Screen points have y up, so a rectangle's position is its bottom.
    const auto top = [](const Element& e) {
        return e.Widget().ScreenRect().position.y + e.Widget().ScreenRect().size.y;
    };
    const auto bottom = [](const Element& e) { return e.Widget().ScreenRect().position.y; };
    for (std::size_t i = 1; i < rows.size() && rows[i]->IsDisplayed(); ++i)
        EXPECT_NEAR(top(*rows[i]), bottom(*rows[i - 1]), 0.5) << i;
    EXPECT_GT(rows[0]->Widget().Size().y, 2 * rows[1]->Widget().Size().y);

    list->ScrollToItem(-1);
    program.Step();
    // Children are in item order starting at the first one shown, so an item's child index is its
    // own index less FirstShown.
    const Ref<Element> last = list->ChildAt(999 - list->FirstShown());
    EXPECT_EQ(last.As<Label>()->Text(), "one\ntwo\nthree"); // 999 is a third item.
    EXPECT_NEAR(bottom(*last), bottom(*list), 0.5);
}

TEST_F(Elements, DroppingADocumentKeepsOnlyWhatItsOwnerKeeps) {
    Show(R"({"children": [{"name": "column"}]})");
    const Ref<Element> kept = Element::Create<Label>();
    kept->SetKept(true);
    const Ref<Element> plain = Element::Create<Label>();
    Root().Query("column")->Add(*kept);
    Root().Query("column")->Add(*plain);
    // Disabling takes the tree down. The kept label is only detached from its parent, while the
    // plain one is destroyed with the column.
    document->SetEnabled(false);
    program.Step();
    EXPECT_TRUE(kept);
    EXPECT_FALSE(kept->Parent());
    EXPECT_FALSE(plain);
    document->SetEnabled(true);
    // Enabling built a new tree, so the column has to be looked up again.
    Root().Query("column")->Add(*kept);
    EXPECT_TRUE(kept->IsAttached());
}

TEST_F(Elements, ABadLayoutSaysWhereItIsWrong) {
    const Ref<Document> shown = SceneObject::Create("Doc")->Add<Document>();
    shown->SetEnabled(false);
    // The unknown kind sits two levels down. The message gives the path to it with indexes from 0,
    // and the document is left without a root instead of throwing.
    shown->SetLayout(base::Json::Parse(R"({"children": [{"children": [{"type": "Dial"}]}]})"));
    shown->SetEnabled(true);
    EXPECT_EQ(program.TakeErrors("layout/children/0/children/0: there is no element of kind \"Dial\""), 1);
    EXPECT_FALSE(shown->Root());
}

} // namespace
} // namespace engine::elements
