import QtQuick

Rectangle {
    id: root
    property string widgetKind: "Image"
    property real fill: 0
    property color tint: Theme.green
    property int thickness: 14

    implicitWidth: 96
    implicitHeight: 96
    radius: width / 2
    color: "transparent"
    border { width: thickness; color: Theme.glass }

    // Overlapping dots, because a stroked arc has jagged edges without multisampling.
    Repeater {
        model: 80

        Rectangle {
            readonly property real angle: index / 80 * 2 * Math.PI

            x: (root.width - width + (root.width - root.thickness) * Math.sin(angle)) / 2
            y: (root.height - height - (root.height - root.thickness) * Math.cos(angle)) / 2
            width: root.thickness - 4
            height: width
            radius: width / 2
            color: root.tint
            visible: index < root.fill * 80
        }
    }
}
