import QtQuick

// A panel that pops up over a dimmed screen. It has a Label "title" and a Button "close"; children go in its body.
View {
    id: root
    property alias title: heading.text
    property alias titleKey: heading.textKey
    property alias closable: closer.visible
    property alias panelWidth: panel.width
    property alias panelHeight: panel.height
    // Pixels below the middle of the screen, which leave room above for the title.
    property real panelOffset: 30
    property color tone: Theme.blue
    default property alias content: body.data
    readonly property Item container: body

    z: Theme.zPopup
    blocksTouches: true
    dialog: true

    data: [
        Rectangle {
            anchors.fill: parent
            color: Theme.shade
        },
        Panel {
            id: panel
            readonly property real rest: root.progress - 1

            anchors.centerIn: parent
            anchors.verticalCenterOffset: root.panelOffset
            width: 720
            height: 440
            scale: 1 + 0.25 * rest * rest * (2.7 * rest + 1.7) // Overshoots a little.

            Slab {
                anchors.horizontalCenter: parent.horizontalCenter
                y: -34
                width: Math.min(panel.width - 160, Math.max(340, heading.implicitWidth + 96))
                height: 84
                radius: 26
                tone: root.tone

                Label {
                    id: heading
                    objectName: "title"
                    anchors { fill: parent; leftMargin: 24; rightMargin: 24 }
                    size: Theme.textTitle
                    outlined: true
                    outlineColor: Qt.darker(root.tone, 1.35)
                }
            }
            Item {
                id: body
                anchors { fill: parent; margins: 32; topMargin: 72 }
            }
            IconButton {
                id: closer
                objectName: "close"
                x: Theme.start(panel.width - 52, width, parent.width, LayoutMirroring.enabled)
                y: -22
                width: 68
                height: 72
                radius: 34
                look: "danger"
                icon: "close"
            }
        }
    ]
}
