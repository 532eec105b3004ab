import QtQuick
import Controls

// The consent platform's own screen in the phone's language, whose words device/ConsentScreen.json holds.
Dialog {
    closable: false
    panelWidth: 940
    panelHeight: 560
    z: Theme.zDevice
    property bool mirrored: false // The phone's language reads from the right, whatever the game's language.
    LayoutMirroring.enabled: mirrored
    LayoutMirroring.childrenInherit: true

    component Service: Item {
        property alias name: toggle.objectName
        property alias captionName: caption.objectName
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
            objectName: "summaryText"
            height: 310
            wrap: true
        }
        Choice { objectName: "details"; look: "plain" }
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

            Service { name: "analytics"; captionName: "analyticsText" }
            Service { name: "personalised"; captionName: "personalisedText" }
            Service { name: "placements"; captionName: "placementsText" }
            Service { name: "mediation"; captionName: "mediationText" }
            Service { name: "social"; captionName: "socialText" }
            Service { name: "socialAds"; captionName: "socialAdsText" }
        }
        Choice { objectName: "save"; look: "plain" }
    }
    Choice { objectName: "deny"; look: "secondary"; anchors.horizontalCenterOffset: -296 }
    Choice { objectName: "accept"; look: "secondary"; anchors.horizontalCenterOffset: 296 }

    Label {
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: -10 }
        objectName: "testNotice"
        size: Theme.textSmall
        color: Theme.inkSoft
    }
}
