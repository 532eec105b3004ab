/*
 * Shows a long list with just the row elements needed to fill the view, reused as it scrolls.
 * Measure adds up the item heights into starts, where each entry is the top of an item and one
 * extra entry is the end. Place finds the first item in view, makes rows with makeItem when it
 * runs short and fills them with bindItem; boundTo remembers the item in each row. OnUpdate lays
 * out again when the offset or the view's height has changed.
 */
#include "engine/ui/elements/ListView.h"

#include <cmath>

namespace engine::elements {

void ListView::OnBuilt() {
    Set("clip", true);
    SetUpdating(true);
}

void ListView::SetItemHeight(float units) {
    itemHeight = std::max(1.0f, units);
    Layout(true);
}

void ListView::SetVaryingHeights(bool value) {
    varying = value;
    heights.clear();
    Rebuild();
}

float ListView::Offset() const {
    return std::get<float>(Widget().Property("offset"));
}

void ListView::SetOffset(float units) {
    Measure(Count());
    Widget().SetProperty("offset", std::clamp(units, 0.0f, std::max(0.0f, ContentHeight() - Widget().Size().y)));
    Layout(false);
}

void ListView::ScrollToItem(int index) {
    const int count = Count();
    Measure(count);
    SetOffset(index < 0 || index >= count ? ContentHeight() : starts[std::size_t(index)]);
    // Rows measured on the way may have moved the end.
    if (index < 0 || index >= count)
        SetOffset(ContentHeight());
}

void ListView::RefreshItems() {
    Layout(true);
}

void ListView::Rebuild() {
    for (const Ref<Element>& row : rows)
        row->Destroy();
    rows.clear();
    boundTo.clear();
    RefreshItems();
}

void ListView::OnUpdate() {
    Element::OnUpdate();
    // Element's update switches itself off when there are no tasks, but scrolling is noticed only
    // by looking here.
    SetUpdating(true);
    if (Offset() != shownOffset || Widget().Size().y != shownHeight)
        Layout(false);
}

// Heights of 30, 50 and 20 give starts of 0, 30, 80 and 100.
void ListView::Measure(int count) {
    const std::size_t size = std::size_t(count);
    if (varying)
        heights.resize(size, itemHeight);
    if (!varying && starts.size() == size + 1 && startsHeight == itemHeight)
        return;
    startsHeight = itemHeight;
    starts.resize(size + 1);
    starts[0] = 0;
    for (std::size_t index = 0; index < size; ++index)
        starts[index + 1] = starts[index] + Height(int(index));
}

void ListView::Layout(bool rebind) {
    if (!makeItem)
        return;
    const float height = Widget().Size().y;
    const int count = Count();
    Measure(count);
    // Rows that turn out taller or shorter than thought move those below them, so they are placed again.
    if (Place(count, height, rebind)) {
        Measure(count);
        Place(count, height, false);
    }
    Widget().SetProperty("contentHeight", ContentHeight());
}

bool ListView::Place(int count, float height, bool rebind) {
    const float offset = std::clamp(Offset(), 0.0f, std::max(0.0f, ContentHeight() - height));
    // Kept unclamped, since OnUpdate compares it with the raw offset.
    shownOffset = Offset();
    shownHeight = height;
    // With starts of 0, 30, 80 and 100, an offset of 40 finds 80 as the first greater start, at 2,
    // and one less gives item 1.
    firstShown = count == 0 ? 0 : int(std::upper_bound(starts.begin(), starts.end() - 1, offset) - starts.begin()) - 1;
    firstShown = std::max(0, firstShown);
    bool remeasured = false;
    std::size_t slot = 0;
    for (int index = firstShown; index < count && starts[std::size_t(index)] < offset + height; ++index, ++slot) {
        if (slot == rows.size()) {
            const Ref<Element> row = makeItem();
            Add(*row);
            row->SetAbsolute(0, 0, 0, NAN);
            rows.push_back(row);
            boundTo.push_back(-1);
        }
        Element& row = *rows[slot];
        row.SetDisplayed(true);
        if (!varying)
            row.SetHeight(itemHeight);
        row.SetStyle("absTop", starts[std::size_t(index)] - offset);
        // Row 0 holds the first item in view, so scrolling from item 4 to 5 binds the shown rows
        // anew. A new row's -1 matches no item.
        if (rebind || boundTo[slot] != index) {
            boundTo[slot] = index;
            if (bindItem)
                base::CallAndLog([&] { bindItem(row, index); });
        }
        if (varying) {
            // Read after binding, since what fills the row can change its height.
            const float measured = std::max(1.0f, row.Widget().Size().y);
            if (measured != heights[std::size_t(index)]) {
                heights[std::size_t(index)] = measured;
                remeasured = true;
            }
        }
    }
    for (; slot < rows.size(); ++slot)
        rows[slot]->SetDisplayed(false);
    return remeasured;
}

} // namespace engine::elements
