import QtQuick
import Controls

View {
    blocksTouches: true
    z: Theme.zOverlay

    Rectangle { anchors.fill: parent; color: Theme.shade }
    ProgressRing {
        anchors.centerIn: parent
        fill: 0.3
        tint: "white"

        RotationAnimation on rotation { from: 0; to: 360; duration: 900; loops: Animation.Infinite; running: visible }
    }
}
