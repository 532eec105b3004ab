import QtQuick
import Controls

// Serves both the modal window and the accept-or-reject dialog.
Dialog {
    z: Theme.zDialog
    titleKey: "UI_QUESTION"
    closable: false
    panelHeight: 400

    Rectangle {
        width: parent.width
        height: 196
        radius: Theme.radius
        color: Theme.ink

        Label { objectName: "message"; anchors { fill: parent; margins: 20 } wrap: true; size: 28; color: "white" }
    }
    Row {
        anchors { bottom: parent.bottom; horizontalCenter: parent.horizontalCenter }
        spacing: Theme.margin

        Button { objectName: "reject"; labelName: "rejectText"; width: 260; look: "danger"; textKey: "UI_CANCEL" }
        Button { objectName: "accept"; labelName: "acceptText"; width: 260; textKey: "UI_OK" }
    }
}
