import QtQuick

// The raised, glossy face of a button. Its children lie on the face and sink with it.
Rectangle {
    id: root
    property color tone: Theme.green
    property bool sunk: false
    default property alias content: face.data

    radius: Theme.radius
    color: sunk ? "transparent" : Qt.darker(tone, 1.35)

    Rectangle {
        id: face
        y: root.sunk ? 6 : 0
        width: root.width
        height: root.height - 6
        radius: root.radius
        color: root.sunk ? Qt.darker(root.tone, 1.1) : root.tone

        Rectangle {
            x: 5 + Math.max(0, root.radius - 26)
            y: 4
            width: parent.width - 2 * x
            height: Math.min(parent.height * 0.45, 40)
            radius: root.radius - 4
            color: "#26ffffff"
        }
    }
}
