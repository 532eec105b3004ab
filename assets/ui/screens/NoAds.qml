import QtQuick
import Controls

Dialog {
    z: Theme.zComputer + 2
    titleKey: "UI_NO_ADS"
    tone: Theme.purple
    closable: false

    Picture { anchors.horizontalCenter: parent.horizontalCenter; width: 130; height: 130; picture: "ui/art/noAds" }
    Label { y: 136; width: parent.width; height: 110; wrap: true; textKey: "UI_NO_ADS_MESSAGE" }
    Row {
        anchors { bottom: parent.bottom; horizontalCenter: parent.horizontalCenter }
        spacing: Theme.margin

        Button { objectName: "cancel"; width: 260; look: "plain"; tone: Theme.well; textKey: "UI_NOT_NOW" }
        Item {
            objectName: "offer"
            width: 260
            height: Theme.buttonHeight

            Button { objectName: "buy"; labelName: "price"; anchors.fill: parent; text: "?" }
        }
    }
}
