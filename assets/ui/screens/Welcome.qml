import QtQuick
import Controls

Dialog {
    titleKey: "UI_WELCOME_TITLE"
    closable: false
    panelHeight: 500

    Picture { anchors.horizontalCenter: parent.horizontalCenter; width: 240; height: 160; picture: "ui/art/storefront" }
    Label { y: 166; width: parent.width; height: 140; wrap: true; textKey: "UI_WELCOME_MESSAGE" }
    Button { objectName: "confirm"; anchors { bottom: parent.bottom; horizontalCenter: parent.horizontalCenter } width: 300; textKey: "UI_WELCOME_START" }
}
