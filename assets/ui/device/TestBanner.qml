import QtQuick
import Controls

Item {
    anchors.fill: parent
    z: Theme.zDevice - 1
    // The phone's own, in the phone's language: it keeps its sides whatever the game's language.
    LayoutMirroring.enabled: false
    LayoutMirroring.childrenInherit: true

    TapArea {
        objectName: "visit"
        property color background

        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom }
        width: 576
        height: 90

        Rectangle { anchors { fill: parent; leftMargin: -1000; rightMargin: -1000 } color: parent.background }
        Rectangle { anchors.fill: parent; color: "#1566b8" }
        Label { anchors.centerIn: parent; text: "Test ad"; size: Theme.textLarge; color: "white" }
    }
}
