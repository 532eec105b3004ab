import QtQuick
import Controls

// Stands where an ad network's video would, so it is not translated.
Rectangle {
    property bool blocksTouches: true

    anchors.fill: parent
    z: Theme.zDevice
    // The phone's own, in the phone's language: it keeps its sides whatever the game's language.
    LayoutMirroring.enabled: false
    LayoutMirroring.childrenInherit: true
    gradient: Gradient {
        GradientStop { position: 0; color: "#2b1e66" }
        GradientStop { position: 1; color: "#1566b8" }
    }

    Picture {
        anchors { centerIn: parent; verticalCenterOffset: -120 }
        width: 420
        height: 420
        picture: "ui/art/rays"
        opacity: 0.35
        RotationAnimation on rotation { from: 0; to: 360; duration: 14000; loops: Animation.Infinite }
    }
    Column {
        anchors.centerIn: parent
        spacing: Theme.margin

        Icon { anchors.horizontalCenter: parent.horizontalCenter; name: "video"; size: 180; tint: "white" }
        Label { anchors.horizontalCenter: parent.horizontalCenter; text: "Test ad"; size: Theme.textHuge; outlined: true }
        Label { anchors.horizontalCenter: parent.horizontalCenter; text: "Nothing is advertised and no ad network is contacted."; color: "white" }
        Button { objectName: "visit"; anchors.horizontalCenter: parent.horizontalCenter; width: 300; text: "Test click" }
    }
    Label {
        objectName: "countdown"
        x: Theme.margin + 8
        y: Theme.margin + 12
        size: Theme.textLarge
        color: "white"
    }
    IconButton {
        objectName: "close"
        anchors { right: parent.right; top: parent.top; margins: Theme.margin }
        look: "plain"
        icon: "close"
    }
    ProgressBar {
        objectName: "progress"
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: Theme.margin }
        height: 20
    }
}
