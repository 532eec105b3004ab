import QtQuick
import Controls

// The phone's own prompt, so its texts are not the game's.
Dialog {
    title: "Permission"
    closable: false
    panelHeight: 360
    z: Theme.zDevice + 1
    // The phone's own, in the phone's language: it keeps its sides whatever the game's language.
    LayoutMirroring.enabled: false
    LayoutMirroring.childrenInherit: true

    Label { objectName: "question"; width: parent.width; size: Theme.textLarge; wrap: true }
    Column {
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom }
        spacing: 12

        Button { objectName: "allow"; anchors.horizontalCenter: parent.horizontalCenter; text: "Allow" }
        Button { objectName: "deny"; anchors.horizontalCenter: parent.horizontalCenter; text: "Don't allow"; look: "plain" }
    }
}
