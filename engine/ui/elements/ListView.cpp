#include "engine/ui/elements/ListView.h"

#include <cmath>

namespace engine::elements {

void ListView::OnBuilt() {
    Set("clip", true);
    SetUpdating(true);
}

void ListView::SetItemHeight(float units) {
    itemHeight = std::max(1.0f, units);
    Set("itemHeight", itemHeight);
    Layout(true);
}

float ListView::Offset() const {
    return std::get<float>(Widget().Property("offset"));
}

void ListView::SetOffset(float units) {
    const float max = std::max(0.0f, float(Count()) * itemHeight - Widget().Size().y);
    Widget().SetProperty("offset", std::clamp(units, 0.0f, max));
    Layout(false);
}

void ListView::ScrollToItem(int index) {
    const int count = Count();
    SetOffset(index < 0 || index >= count ? float(count) * itemHeight : float(index) * itemHeight);
}

void ListView::RefreshItems() {
    Widget().SetProperty("count", Count());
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
    SetUpdating(true);
    if (Offset() != shownOffset || Widget().Size().y != shownHeight)
        Layout(false);
}

void ListView::Layout(bool rebind) {
    if (!makeItem)
        return;
    const float height = Widget().Size().y;
    const int count = Count();
    Widget().SetProperty("count", count);
    const float offset = std::clamp(Offset(), 0.0f, std::max(0.0f, float(count) * itemHeight - height));
    shownOffset = offset;
    shownHeight = height;
    firstShown = int(std::floor(offset / itemHeight));
    const int wanted = std::min(count - firstShown, int(std::ceil(height / itemHeight)) + 1);
    while (int(rows.size()) < wanted) {
        const Ref<Element> row = makeItem();
        Add(*row);
        row->SetAbsolute(0, 0, 0, NAN);
        row->SetHeight(itemHeight);
        rows.push_back(row);
        boundTo.push_back(-1);
    }
    for (std::size_t slot = 0; slot < rows.size(); ++slot) {
        const int index = firstShown + int(slot);
        Element& row = *rows[slot];
        const bool shown = int(slot) < wanted;
        row.SetDisplayed(shown);
        if (!shown)
            continue;
        row.SetStyle("absTop", float(index) * itemHeight - offset);
        if (rebind || boundTo[slot] != index) {
            boundTo[slot] = index;
            if (bindItem)
                base::CallAndLog([&] { bindItem(row, index); });
        }
    }
}

} // namespace engine::elements
