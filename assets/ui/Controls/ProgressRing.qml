import QtQuick
import QtQuick.Shapes

Item {
    id: root
    property string widgetKind: "Image"
    property real fill: 0
    property color tint: Theme.green
    property int thickness: 14

    implicitWidth: 96
    implicitHeight: 96

    Shape {
        visible: root.fill > 0

        ShapePath {
            strokeColor: root.tint
            strokeWidth: root.thickness - 4
            fillColor: "transparent"
            capStyle: ShapePath.RoundCap

            PathAngleArc {
                centerX: root.width / 2
                centerY: root.height / 2
                radiusX: (root.width - root.thickness) / 2
                radiusY: radiusX
                startAngle: -90
                sweepAngle: 360 * root.fill
            }
        }
    }
    Rectangle {
        anchors.fill: parent
        z: -1
        radius: width / 2
        color: "transparent"
        border { width: root.thickness; color: Theme.glass }
    }
}
