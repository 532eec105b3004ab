import QtQuick

Card {
    id: root
    property string widgetKind: "DropDown"
    property var options: []
    property int current: 0
    property bool open: false
    property bool pressed: false
    readonly property Item list: cover
    readonly property int rowHeight: 60

    function optionAt(point) {
        const inside = mapToItem(rows, point)
        return rows.contains(inside) ? rows.indexAt(inside.x, inside.y) : -1
    }

    implicitWidth: 320
    implicitHeight: 68
    color: pressed && !open ? Theme.well : Theme.card
    onVisibleChanged: open = false
    onOpenChanged: {
        const corner = mapToItem(cover, 0, height + 4)
        sheet.x = corner.x
        sheet.y = Math.max(0, Math.min(corner.y, cover.height - sheet.height - 8))
    }

    Label {
        anchors { fill: parent; leftMargin: 20; rightMargin: 56 }
        align: Text.AlignLeft
        text: root.options[root.current] ?? ""
    }
    Icon { x: Theme.start(parent.width - 48, width, parent.width, LayoutMirroring.enabled); anchors.verticalCenter: parent.verticalCenter; name: "down"; size: 32; tint: Theme.inkSoft }

    Item {
        id: cover
        property bool blocksTouches: true

        anchors.fill: parent
        z: Theme.zDevice + 10
        visible: root.open

        Card {
            id: sheet
            width: root.width
            height: rows.height + 16

            // A list too long for the screen goes on in further columns.
            Item {
                id: rows
                readonly property int perColumn: Math.max(1, Math.min(root.options.length, 11))
                readonly property int columns: Math.max(1, Math.ceil(root.options.length / perColumn))
                readonly property real columnWidth: width / columns

                function indexAt(x, y) {
                    const index = Math.floor(x / columnWidth) * perColumn + Math.floor(y / root.rowHeight)
                    return index < root.options.length ? index : -1
                }

                x: Theme.start(8, width, parent.width, LayoutMirroring.enabled)
                y: 8
                width: sheet.width - 16
                height: perColumn * root.rowHeight

                Repeater {
                    model: root.open ? root.options : []

                    Label {
                        x: Math.floor(index / rows.perColumn) * rows.columnWidth + 12
                        y: index % rows.perColumn * root.rowHeight
                        width: rows.columnWidth - 24
                        height: root.rowHeight
                        align: Text.AlignLeft
                        text: modelData
                        color: index === root.current ? Theme.blue : Theme.ink
                    }
                }
            }
        }
    }
}
