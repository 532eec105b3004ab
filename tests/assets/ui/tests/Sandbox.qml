import QtQuick
import Controls

Item {
    anchors.fill: parent

    Stick { objectName: "stick"; controlPath: "<Gamepad>/rightStick"; x: 24; y: parent.height - 200; icon: "move" }
    Button { objectName: "open"; x: 16; y: 16; width: 190; text: "Open" }
    Button { objectName: "send"; x: 16; y: 116; width: 190; text: "Send" }

    Dialog {
        objectName: "panel"
        titleKey: "TITLE"

        Label { width: parent.width; wrap: true; textKey: "MESSAGE"; size: 30 }
        Button { objectName: "arabic"; text: "العربية"; anchors { bottom: parent.bottom; horizontalCenter: parent.horizontalCenter } }
    }
}
