import QtQuick
import Controls

// The consent platform's own screen, so its texts are not the game's.
Dialog {
    title: "Your privacy"
    closable: false
    panelWidth: 940
    panelHeight: 560
    z: Theme.zDevice
    // The phone's own, in the phone's language: it keeps its sides whatever the game's language.
    LayoutMirroring.enabled: false
    LayoutMirroring.childrenInherit: true

    component Service: Item {
        property alias name: toggle.objectName
        property alias text: caption.text
        width: 420
        height: 88

        Label {
            id: caption
            anchors { left: parent.left; right: toggle.left; rightMargin: 12; verticalCenter: parent.verticalCenter }
            align: Text.AlignLeft
            size: 24
        }
        Switch { id: toggle; anchors { right: parent.right; verticalCenter: parent.verticalCenter } }
    }
    component Choice: Button {
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 36 }
        width: 276
    }

    Item {
        objectName: "summary"
        anchors.fill: parent

        Label {
            anchors { left: parent.left; right: parent.right; margins: 32 }
            height: 310
            wrap: true
            text: "This game is free because it shows ads.\n\nWith your consent, we and our partners use data from "
                + "this device to choose those ads, to learn how the game is played and to find crashes.\n\n"
                + "You can change your mind at any time in the settings."
        }
        Choice { objectName: "details"; text: "Choose"; look: "plain" }
    }
    Item {
        objectName: "services"
        anchors.fill: parent
        visible: false

        Grid {
            anchors.horizontalCenter: parent.horizontalCenter
            y: 20
            columns: 2
            columnSpacing: 36

            Service { name: "analytics"; text: "Analytics and crashes" }
            Service { name: "personalised"; text: "Personalised ads" }
            Service { name: "placements"; text: "Posters in the store" }
            Service { name: "mediation"; text: "Video ad partners" }
            Service { name: "social"; text: "Social network" }
            Service { name: "socialAds"; text: "Social network ads" }
        }
        Choice { objectName: "save"; text: "Save choices"; look: "plain" }
    }
    Choice { objectName: "deny"; text: "Deny all"; look: "secondary"; anchors.horizontalCenterOffset: -296 }
    Choice { objectName: "accept"; text: "Accept all"; look: "secondary"; anchors.horizontalCenterOffset: 296 }

    Label {
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: -10 }
        text: "Test consent screen: nothing leaves this computer."
        size: Theme.textSmall
        color: Theme.inkSoft
    }
}
