import QtQuick

// Rows are placed by the element; the widget drags `offset`.
Element {
    id: root
    widgetKind: "ScrollView"
    property bool horizontal: false
    property real offset: 0
    property real contentHeight: 0
    readonly property real maxOffset: Math.max(0, contentHeight - height)

    clip: true
    grow: 1

    Rectangle {
        readonly property real length: Math.max(1, root.contentHeight)
        visible: root.maxOffset > 0
        x: root.width - 6
        y: Math.min(root.offset, root.maxOffset) * root.height / length
        width: 5
        height: root.height * root.height / length
        radius: 2
        color: "#88888f"
        z: 10
    }
}
