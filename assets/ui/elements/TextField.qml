import QtQuick

Element {
    id: root
    widgetKind: "TextField"
    property string text
    readonly property TextInput editor: input
    property real captionWidth: 110

    opacity: enabled ? 1 : 0.45
    extraWidth: (root.text === "" ? 0 : captionWidth) + 120
    extraHeight: Math.max(20, input.implicitHeight + 6)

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
        id: frame
        x: body.visible ? root.captionWidth : 0
        width: root.width - x
        height: parent.height
        radius: 2
        color: "#1e1e24"
        border { width: 1; color: input.cursorVisible ? "#3d8bfd" : "#6a6a78" }
        TextInput {
            id: input
            anchors { fill: parent; leftMargin: 4; rightMargin: 4 }
            clip: true
            color: root.textColor
            verticalAlignment: TextInput.AlignVCenter
            font { family: "DejaVu Sans"; pixelSize: root.fontSize }
        }
    }
}
