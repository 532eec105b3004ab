import QtQuick
import Controls

// A cross-promotion banner as the phone's web view shows it, at the bottom of the screen in the 320 x 50 shape.
Item {
    anchors.fill: parent
    z: Theme.zDevice - 1
    // The phone's own, in the phone's language: it keeps its sides whatever the game's language.
    LayoutMirroring.enabled: false
    LayoutMirroring.childrenInherit: true

    TapArea {
        objectName: "banner"
        property color background: "black"

        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom }
        width: 576
        height: 90

        Rectangle { anchors.fill: parent; color: parent.background }
        Picture { objectName: "picture"; anchors.fill: parent }
        Rectangle {
            anchors { left: parent.left; top: parent.top }
            width: tag.implicitWidth + 10
            height: 18
            color: "#cc000000"

            Label { id: tag; anchors.centerIn: parent; text: "Test ad"; size: 14; color: "white" }
        }
    }
}
