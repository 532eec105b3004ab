import QtQuick

// A check box with its label, or with `arrow` the open and shut mark of a section's title.
Element {
    id: root
    widgetKind: "Toggle"
    property bool checked: false
    property bool pressed: false
    property string text
    property bool arrow: false

    opacity: enabled ? 1 : 0.45
    extraWidth: mark.width + 6 + body.implicitWidth
    extraHeight: Math.max(mark.height, body.implicitHeight) + 4

    Rectangle {
        id: mark
        x: root.paddingLeft
        anchors.verticalCenter: parent.verticalCenter
        width: root.fontSize + 2
        height: width
        visible: !root.arrow
        radius: 2
        color: root.checked ? "#3d8bfd" : "#26262c"
        border { width: 1; color: "#8a8a96" }
        Text {
            anchors.centerIn: parent
            visible: root.checked
            text: "✓"
            color: "white"
            font { family: "DejaVu Sans"; pixelSize: root.fontSize }
        }
    }
    Text {
        x: root.paddingLeft
        anchors.verticalCenter: parent.verticalCenter
        visible: root.arrow
        text: root.checked ? "▾" : "▸"
        color: root.textColor
        font { family: "DejaVu Sans"; pixelSize: root.fontSize + 2 }
    }
    Caption {
        id: body
        x: mark.x + mark.width + 6
        anchors.verticalCenter: parent.verticalCenter
        caption: root.text
        size: root.fontSize
        color: root.textColor
        font.italic: root.italic
        font.bold: root.arrow
    }
}
