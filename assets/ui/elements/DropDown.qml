import QtQuick

Element {
    id: root
    widgetKind: "DropDown"
    property var options: []
    property int current: 0
    property bool open: false
    property bool pressed: false
    property string text
    readonly property Item list: cover
    readonly property int rowHeight: 20
    property real captionWidth: 110

    function optionAt(point) {
        const inside = mapToItem(rows, point)
        if (inside.x < 0 || inside.y < 0 || inside.x > rows.width || inside.y > rows.height)
            return -1
        const index = Math.floor(inside.y / rowHeight)
        return index < options.length ? index : -1
    }

    onVisibleChanged: open = false
    opacity: enabled ? 1 : 0.45
    extraWidth: (text === "" ? 0 : captionWidth) + 120
    extraHeight: 22

    Caption {
        id: body
        visible: root.text !== ""
        width: root.captionWidth - 4
        height: parent.height
        caption: root.text
        size: root.fontSize
        color: root.textColor
    }
    Rectangle {
        id: face
        x: body.visible ? root.captionWidth : 0
        width: root.width - x
        height: parent.height
        radius: 2
        color: root.pressed ? "#5a5a66" : "#3c3c46"
        border { width: 1; color: "#6a6a78" }
        Caption {
            x: 6
            height: parent.height
            caption: (root.options[root.current] ?? "") + "  ▾"
            size: root.fontSize
            color: root.textColor
        }
    }
    Item {
        id: cover
        property bool blocksTouches: true
        x: face.x
        y: root.height
        z: 1000
        width: face.width
        height: rows.height
        visible: root.open
        Rectangle {
            id: rows
            width: parent.width
            height: root.options.length * root.rowHeight
            color: "#2a2a32"
            border { width: 1; color: "#8a8a96" }
            Repeater {
                model: root.open ? root.options : []
                Caption {
                    x: 6
                    y: index * root.rowHeight
                    height: root.rowHeight
                    caption: modelData
                    size: root.fontSize
                    color: index === root.current ? "#7fb2ff" : root.textColor
                }
            }
        }
    }
}
