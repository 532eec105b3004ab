import QtQuick
import QtQuick.Layouts

// The top of a document: it covers the screen, draws over the game's screens and keeps touches from them.
Item {
    id: root
    property string widgetKind: "View"
    property bool startsShown: true
    // The tester's tools keep their sides whatever the game's language.
    LayoutMirroring.enabled: false
    LayoutMirroring.childrenInherit: true
    property real duration: 0
    property real progress: 1
    property bool blocksTouches: true
    property bool hidesWorld: false
    property real sortingOrder: 0
    property real uiScale: 1
    readonly property Item container: box

    z: 1000 + sortingOrder
    transformOrigin: Item.TopLeft
    scale: uiScale
    width: parent ? parent.width / uiScale : 0
    height: parent ? parent.height / uiScale : 0
    opacity: progress

    GridLayout {
        id: box
        readonly property bool isRow: false
        anchors.fill: parent
        columns: 1
        rowSpacing: 0
    }
}
