import QtQuick

// Only one of the named toggles below it is on at a time.
Item {
    property string widgetKind: "ToggleGroup"
}
