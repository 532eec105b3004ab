import QtQuick
import Controls

// A cross-promotion page as the phone's web view shows it: only the parts that the page marks are drawn, and the page
// runs no script. Stands where the publisher's page would, so it is not translated.
Rectangle {
    property bool blocksTouches: true
    property color background: "#212129"

    anchors.fill: parent
    z: Theme.zDevice
    // The phone's own, in the phone's language: it keeps its sides whatever the game's language.
    LayoutMirroring.enabled: false
    LayoutMirroring.childrenInherit: true
    color: background

    TapArea {
        objectName: "creative"
        anchors { top: parent.top; topMargin: 84; horizontalCenter: parent.horizontalCenter }
        width: parent.width - 2 * Theme.margin - 160
        height: Math.round(parent.height * 0.56)

        Picture { objectName: "picture"; anchors.fill: parent }
    }
    Flow {
        objectName: "apps"
        anchors { top: parent.top; topMargin: 96; horizontalCenter: parent.horizontalCenter }
        width: Math.min(parent.width - 2 * Theme.margin, Math.max(1, children.length) * 236 - 16)
        spacing: 16
    }
    Column {
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom; bottomMargin: Theme.margin + 8 }
        spacing: 10

        Label {
            objectName: "headline"
            anchors.horizontalCenter: parent.horizontalCenter
            width: parent.width - 160
            size: Theme.textLarge
            color: "white"
            outlined: true
        }
        Label {
            objectName: "text"
            anchors.horizontalCenter: parent.horizontalCenter
            width: parent.width - 200
            color: "white"
            wrap: true
        }
        Button { objectName: "install"; anchors.horizontalCenter: parent.horizontalCenter; width: 320 }
    }
    Pill {
        anchors { left: parent.left; top: parent.top; margins: Theme.margin }
        width: tag.implicitWidth + 32
        height: 44
        color: "#cc000000"

        Label { id: tag; objectName: "tag"; anchors.centerIn: parent; text: "Test ad"; color: "white" }
    }
    Label {
        objectName: "countdown"
        anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: Theme.margin + 8 }
        size: Theme.textLarge
        color: "white"
        outlined: true
    }
    IconButton {
        objectName: "close"
        anchors { right: parent.right; top: parent.top; margins: Theme.margin }
        look: "plain"
        icon: "close"
    }
}
