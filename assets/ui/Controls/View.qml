import QtQuick

// Fills its parent and fades in and out. It starts hidden.
Item {
    property string widgetKind: "View"
    property bool startsShown: false
    property real duration: 0.16 // Seconds.
    property real progress: 0 // Driven by the widget: 0 hidden, 1 visible.
    property bool blocksTouches: false
    property bool hidesWorld: false // For a view that paints the whole screen: the world is not drawn behind it.
    property bool dialog: false // A window that waits for the player: the phone holds its own questions back meanwhile.

    anchors.fill: parent
    opacity: progress
}
