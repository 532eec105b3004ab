import QtQuick

// A sheet with a soft drop edge that keeps touches from what lies behind.
Item {
    id: root
    property bool blocksTouches: true
    property alias color: sheet.color
    property alias radius: sheet.radius

    Rectangle {
        y: root.height - height + 8
        width: root.width
        height: Math.min(root.height, root.radius * 2 + 8)
        radius: root.radius
        color: "#40142240"
    }
    Rectangle {
        id: sheet
        anchors.fill: parent
        radius: 28
        color: Theme.paper
    }
}
