import QtQuick
import Controls

View {
    startsShown: true
    z: Theme.zDialog - 1

    Slab {
        objectName: "banner"
        anchors.horizontalCenter: parent.horizontalCenter
        y: 200
        width: message.textWidth + 72
        height: message.height + 38
        tone: Theme.blue

        Label { id: message; objectName: "message"; anchors.centerIn: parent; width: 620; wrap: true; size: 28; outlined: true }
    }
}
