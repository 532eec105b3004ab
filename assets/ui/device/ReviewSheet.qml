import QtQuick
import Controls

// The store's own prompt in the phone's language, whose words device/ReviewSheet.json holds.
Dialog {
    closable: false
    panelHeight: 400
    z: Theme.zDevice
    property bool mirrored: false // The phone's language reads from the right, whatever the game's language.
    LayoutMirroring.enabled: mirrored
    LayoutMirroring.childrenInherit: true

    component Star: TapArea {
        width: 96
        height: 96

        Icon { anchors.centerIn: parent; name: "star"; size: parent.pressed ? 76 : 88; tint: Theme.yellow }
    }

    Label { objectName: "question"; width: parent.width; size: Theme.textLarge }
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
        look: "plain"
    }
}
