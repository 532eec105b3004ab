import QtQuick

// Holds one child, usually a named Column, Row or Grid that rows are instantiated under.
Item {
    id: root
    // Only a named item becomes a widget, and only the widget takes drags and the wheel: without a name of its own a
    // list would never scroll.
    objectName: "scroll"
    property string widgetKind: "ScrollView"
    property bool horizontal: false
    property real offset: 0 // Driven by the widget.
    default property alias content: sheet.data
    readonly property Item container: sheet
    readonly property real span: horizontal ? width : height
    readonly property real length: horizontal ? sheet.childrenRect.x + sheet.childrenRect.width
                                              : sheet.childrenRect.y + sheet.childrenRect.height
    readonly property real maxOffset: Math.max(0, length - span)
    readonly property real shift: Math.round(Math.min(offset, maxOffset))

    clip: true

    data: [
        Item {
            id: sheet
            x: root.horizontal ? -root.shift : 0
            y: root.horizontal ? 0 : -root.shift
            width: root.width
            height: root.height
        },
        Rectangle {
            readonly property real share: root.span / Math.max(1, root.length)

            visible: root.maxOffset > 0
            // A sideways list scrolls the same way in every language; an upright one has its bar on the side it ends.
            x: root.horizontal ? root.shift * share : Theme.start(root.width - 6, width, root.width, LayoutMirroring.enabled)
            y: root.horizontal ? root.height - 6 : root.shift * share
            width: root.horizontal ? root.span * share : 6
            height: root.horizontal ? 6 : root.span * share
            radius: 3
            color: "#6666769a"
        }
    ]
}
