import QtQuick

Rectangle {
    id: root
    property string widgetKind: "Image"
    property real fill: 0
    property color tint: Theme.green

    implicitWidth: 280
    implicitHeight: 26
    radius: height / 2
    color: Theme.line

    // It fills from the side where reading starts.
    Rectangle {
        x: Theme.start(3, width, root.width, LayoutMirroring.enabled)
        y: 3
        width: height + (root.width - 6 - height) * root.fill
        height: root.height - 6
        radius: height / 2
        color: root.tint
        visible: root.fill > 0

        Rectangle { x: 6; y: 3; width: parent.width - 12; height: parent.height * 0.3; radius: 4; color: "#40ffffff" }
    }
}
