import QtQuick
import Controls

View {
    startsShown: true
    z: Theme.zScreen + 1

    // It keeps to the band at the bottom, and is never wider than the room between the two sticks. It is a caption,
    // not a button: outlined text on a shade that fades out at both ends, with no edge or shape that a thumb would aim
    // at, since what it names is done by tapping the object itself.
    Item {
        objectName: "line"
        visible: false
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 22 }
        width: message.textWidth + 96
        height: message.height + 20

        Rectangle {
            anchors.fill: parent
            gradient: Gradient {
                orientation: Gradient.Horizontal
                GradientStop { position: 0; color: "transparent" }
                GradientStop { position: 0.2; color: "#901c2b4d" }
                GradientStop { position: 0.8; color: "#901c2b4d" }
                GradientStop { position: 1; color: "transparent" }
            }
        }
        Label { id: message; objectName: "message"; anchors.centerIn: parent; width: 720; wrap: true; outlined: true }
    }
}
