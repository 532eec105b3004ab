import QtQuick
import Controls

View {
    blocksTouches: true
    hidesWorld: true
    z: Theme.zScreen

    Rectangle { anchors.fill: parent; color: "#16224a" }
    Icon { anchors.centerIn: parent; size: 160; name: "moon"; tint: Theme.yellow }
}
