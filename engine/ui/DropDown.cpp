/*
 * Keeps the options, the choice and the open state as properties of the Qt item. Taps, SetOptions
 * and outside callers all change the choice through Select, which raises Changed.
 */
#include "engine/ui/DropDown.h"

#include "engine/ui/qt/Stage.h"
#include "engine/ui/qt/WidgetItem.h"

namespace engine {

void DropDown::OnLoaded() {
    // The open list lies on the bare screen, where nothing clips or covers it.
    QQuickItem& list = *Item().Get("list").value<QQuickItem*>();
    list.setParentItem(&Stage::Get().Canvas());
    WidgetItem::Claim(list, *this);
}

std::vector<std::string> DropDown::Options() const {
    std::vector<std::string> options;
    for (const QString& option : Item().Get("options").toStringList())
        options.push_back(option.toStdString());
    return options;
}

void DropDown::SetOptions(const std::vector<std::string>& options) {
    QStringList texts;
    for (const std::string& option : options)
        texts << QString::fromStdString(option);
    Item().Set("options", texts);
    // Brings the choice back into range: with 4 selected and three options left it becomes 2, and
    // Changed is raised.
    Select(Selected());
}

int DropDown::Selected() const {
    return Item().Get("current").toInt();
}

void DropDown::Select(int index) {
    // The lower bound is applied last, so an empty list gives 0 and not -1.
    index = std::max(0, std::min(index, int(Options().size()) - 1));
    if (index == Selected())
        return;
    Item().Set("current", index);
    Changed(index);
}

void DropDown::OnTap(const PointerEvent& event) {
    const bool wasOpen = Item().Get("open").toBool();
    Item().Set("open", !wasOpen);
    // The tap that opens the list chooses nothing; the next one closes it and may choose.
    if (!wasOpen)
        return;
    QVariant index;
    QMetaObject::invokeMethod(Item().Peek(), "optionAt", Q_RETURN_ARG(QVariant, index),
                              Q_ARG(QVariant, Item().Map(event.position)));
    if (index.toInt() >= 0)
        Select(index.toInt());
}

} // namespace engine
