import QtQuick
import Controls

// The phone's own prompt in the phone's language, whose words device/PermissionSheet.json holds.
Dialog {
    closable: false
    panelHeight: 400
    z: Theme.zDevice + 1
    property bool mirrored: false // The phone's language reads from the right, whatever the game's language.
    LayoutMirroring.enabled: mirrored
    LayoutMirroring.childrenInherit: true

    Label { objectName: "question"; width: parent.width; size: Theme.textLarge; wrap: true }
    Column {
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom }
        spacing: 12

        Button { objectName: "allow"; anchors.horizontalCenter: parent.horizontalCenter; }
        Button { objectName: "deny"; anchors.horizontalCenter: parent.horizontalCenter; look: "plain" }
    }
}
