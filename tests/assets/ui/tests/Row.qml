import QtQuick
import Controls

Card {
    width: 288
    height: 100

    Button { objectName: "take"; anchors.centerIn: parent; text: "Take"; look: "secondary" }
}
