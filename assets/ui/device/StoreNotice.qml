import QtQuick
import Controls

// Says what the phone's store would have opened. Nothing leaves this machine.
Item {
    anchors.fill: parent
    z: Theme.zDevice + 1
    // The phone's own, in the phone's language: it keeps its sides whatever the game's language.
    LayoutMirroring.enabled: false
    LayoutMirroring.childrenInherit: true

    Pill {
        anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 96 }
        width: Math.min(parent.width - 2 * Theme.margin, message.implicitWidth + 48)
        height: 64
        color: "#e6202028"

        Label { id: message; objectName: "message"; anchors.centerIn: parent; width: parent.width - 32; color: "white" }
    }
}
