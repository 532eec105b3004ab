import QtQuick

// A toggle with no looks of its own.
Item {
    property string widgetKind: "Toggle"
    property bool checked: false
    property bool pressed: false
}
