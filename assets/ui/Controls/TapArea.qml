import QtQuick

// A button with no looks of its own.
Item {
    property string widgetKind: "Button"
    property bool pressed: false
}
