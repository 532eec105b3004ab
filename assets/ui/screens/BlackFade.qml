import QtQuick
import Controls

View {
    startsShown: true
    blocksTouches: true
    hidesWorld: true
    duration: 0.4
    z: Theme.zOverlay

    Rectangle { anchors.fill: parent; color: "black" }
}
