import QtQuick
import Controls

// The store's own prompt, so its texts are not the game's.
Dialog {
    title: "Test review"
    closable: false
    panelHeight: 400
    z: Theme.zDevice
    // The phone's own, in the phone's language: it keeps its sides whatever the game's language.
    LayoutMirroring.enabled: false
    LayoutMirroring.childrenInherit: true

    component Star: TapArea {
        width: 96
        height: 96

        Icon { anchors.centerIn: parent; name: "star"; size: parent.pressed ? 76 : 88; tint: Theme.yellow }
    }

    Label { width: parent.width; text: "How do you like Supermarket?"; size: Theme.textLarge }
    Row {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 76

        Star { objectName: "star1" }
        Star { objectName: "star2" }
        Star { objectName: "star3" }
        Star { objectName: "star4" }
        Star { objectName: "star5" }
    }
    Button {
        objectName: "later"
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom }
        text: "Not now"
        look: "plain"
    }
}
