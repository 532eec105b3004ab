import QtQuick

TapArea {
    id: root
    property string look: "primary" // primary, secondary, danger, video, premium or plain
    property alias text: label.text
    property alias textKey: label.textKey
    property alias textSize: label.size
    // Names the caption, which makes it a Label that code can bind.
    property alias labelName: label.objectName
    property string icon: look === "video" ? "video" : ""
    property int iconSize: 40
    property alias radius: slab.radius
    property color tone: Theme.lookColor(look)
    // False greys the button while it still answers a tap, for one that can only say why it cannot act yet.
    property bool available: true
    readonly property color contentColor: look === "plain" && enabled ? Theme.ink : "white"
    default property alias content: slab.content

    implicitWidth: Math.max(200, label.implicitWidth + (icon ? iconSize + 10 : 0) + 56)
    implicitHeight: Theme.buttonHeight

    data: Slab {
        id: slab
        anchors.fill: parent
        tone: root.enabled && root.available ? root.tone : Theme.grey
        sunk: root.pressed

        Row {
            anchors.centerIn: parent
            spacing: 10

            Icon {
                anchors.verticalCenter: parent.verticalCenter
                visible: root.icon !== ""
                name: root.icon
                size: root.iconSize
                tint: root.contentColor
            }
            Label {
                id: label
                anchors.verticalCenter: parent.verticalCenter
                width: Math.min(implicitWidth, root.width - 28 - (root.icon ? root.iconSize + 10 : 0))
                size: 28
                color: root.contentColor
                outlined: root.look !== "plain"
                outlineColor: Qt.darker(slab.tone, 1.35)
            }
        }
    }
}
