import QtQuick
import Controls

// A card with a picture on a coloured tile and a name beside it.
Entry {
    id: root
    property alias picture: image.picture
    property alias tile: ground.color

    height: 156

    Rectangle {
        id: ground
        x: 12
        y: 12
        width: 132
        height: 132
        radius: 12
        color: Theme.well

        Picture { id: image; objectName: "picture"; anchors { fill: parent; margins: 14 } }
    }
    Label { objectName: "name"; x: 158; y: 10; width: root.width - 172; align: Text.AlignLeft }
}
