import QtQuick
import Controls

// A finger that taps upwards.
Item {
    id: root
    width: 88
    height: 88
    z: 1

    Picture {
        width: root.width
        height: root.height
        picture: "ui/art/hand"

        SequentialAnimation on y {
            running: root.visible
            loops: Animation.Infinite

            NumberAnimation { from: 12; to: -6; duration: 380; easing.type: Easing.InQuad }
            NumberAnimation { from: -6; to: 12; duration: 480; easing.type: Easing.OutQuad }
        }
    }
}
