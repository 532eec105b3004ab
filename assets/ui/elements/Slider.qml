import QtQuick

Element {
    id: root
    widgetKind: "Slider"
    property real from: 0
    property real to: 1
    property real value: 0
    property bool wholeNumbers: false
    property real position: 0
    property bool pressed: false
    property string text
    readonly property real inset: 7
    readonly property real trackLeft: text === "" ? 0 : captionWidth

    property real captionWidth: 110
    opacity: enabled ? 1 : 0.45
    extraWidth: trackLeft + 120
    extraHeight: Math.max(20, body.implicitHeight)

    Caption {
        id: body
        visible: root.text !== ""
        width: root.captionWidth - 4
        height: parent.height
        caption: root.text
        size: root.fontSize
        color: root.textColor
        elide: Text.ElideRight
    }
    Rectangle {
        x: root.trackLeft + root.inset
        anchors.verticalCenter: parent.verticalCenter
        width: root.width - root.trackLeft - 2 * root.inset
        height: 4
        radius: 2
        color: "#55555f"
        Rectangle { width: parent.width * root.position; height: parent.height; radius: 2; color: "#3d8bfd" }
    }
    Rectangle {
        x: root.trackLeft + (root.width - root.trackLeft - 2 * root.inset) * root.position
        anchors.verticalCenter: parent.verticalCenter
        width: 2 * root.inset
        height: width
        radius: root.inset
        color: root.pressed ? "#ffffff" : "#d0d0d8"
    }
}
