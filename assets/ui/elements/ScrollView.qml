import QtQuick
import QtQuick.Layouts

// Scrolls a column of children upwards. The widget drives `offset`.
Element {
    id: root
    widgetKind: "ScrollView"
    property bool horizontal: false
    property real offset: 0
    property bool showVertical: true
    property bool showHorizontal: true
    container: sheet
    readonly property real span: height
    readonly property real length: sheet.implicitHeight + 8
    readonly property real maxOffset: Math.max(0, length - span)
    readonly property real shift: Math.round(Math.min(offset, maxOffset))

    clip: true
    grow: 1

    GridLayout {
        id: sheet
        readonly property bool isRow: false
        x: root.paddingLeft
        y: root.paddingTop - root.shift
        width: root.width - root.paddingLeft - root.paddingRight - 8
        height: implicitHeight
        columns: 1
        rowSpacing: root.spacing
    }
    Rectangle {
        readonly property real share: root.span / Math.max(1, root.length)
        visible: root.showVertical && root.maxOffset > 0
        x: root.width - 6
        y: root.shift * share
        width: 5
        height: root.span * share
        radius: 2
        color: "#88888f"
    }
}
