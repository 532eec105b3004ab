import QtQuick
import Controls

Dialog {
    z: Theme.zPopup + 1
    titleKey: "UI_STORE_NAME"
    closable: false
    panelHeight: parts.height + 104

    Column {
        id: parts
        width: parent.width
        spacing: Theme.margin

        TextField { objectName: "storeName"; width: parent.width; placeholderKey: "UI_STORE_NAME_HINT" }
        Column {
            objectName: "colors"
            width: parent.width
            spacing: 12

            Label { width: parent.width; color: Theme.inkSoft; textKey: "UI_STORE_COLOR" }
            Row { objectName: "swatches"; anchors.horizontalCenter: parent.horizontalCenter; spacing: Theme.margin }
        }
        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: Theme.margin

            Button { objectName: "cancel"; width: 260; look: "danger"; textKey: "UI_CANCEL" }
            Button { objectName: "confirm"; width: 260; textKey: "UI_OK" }
        }
    }
}
