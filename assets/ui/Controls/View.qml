import QtQuick

// Fills its parent and fades in and out. It starts hidden.
Item {
    property string widgetKind: "View"
    property bool startsShown: false
    property real duration: 0.16 // Seconds.
    property real progress: 0 // Driven by the widget: 0 hidden, 1 visible.
    property bool blocksTouches: false

    anchors.fill: parent
    opacity: progress
}
