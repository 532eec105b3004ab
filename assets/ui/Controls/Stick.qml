import QtQuick

Rectangle {
    id: root
    property string widgetKind: "Stick"
    property string controlPath: "<Gamepad>/leftStick"
    // False for a floating stick, which only moves by the drags that its touch area passes on.
    property bool direct: true
    property real range: 64
    property point tilt // Driven by the widget.
    property alias icon: glyph.name

    width: 176
    height: 176
    radius: width / 2
    color: "#401c2b4d"
    border { width: 4; color: "#99ffffff" }

    Rectangle {
        x: (root.width - width) / 2 + root.tilt.x * root.range
        y: (root.height - height) / 2 + root.tilt.y * root.range
        width: 84
        height: 84
        radius: 42
        color: "#e6ffffff"

        Icon { id: glyph; anchors.centerIn: parent; size: 44; tint: Theme.inkSoft }
    }
}
