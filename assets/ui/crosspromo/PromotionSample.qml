import QtQuick
import Controls

// The promotions that no game screen shows: an embedded square video on the left, and two single icon displays
// that fade in together on the right.
Item {
    anchors.fill: parent

    Rectangle { anchors.fill: parent; color: "#1d232b" }
    Label { x: 60; y: 48; text: "Embedded square"; size: 22; color: "white" }
    Label { x: 640; y: 48; text: "Interactive icons"; size: 22; color: "white" }

    Picture {
        objectName: "square"
        x: 60
        y: 96
        width: 512
        height: 512
    }
    Item {
        objectName: "icons"
        x: 640
        y: 96
        width: 456
        height: 128

        Row {
            spacing: 36
            Picture { objectName: "icon0"; width: 128; height: 128 }
            Picture { objectName: "icon1"; width: 128; height: 128 }
        }
    }
}
