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
        x: Theme.start(12, width, parent.width, LayoutMirroring.enabled)
        y: 12
        width: 132
        height: 132
        radius: 12
        color: Theme.well

        Picture { id: image; objectName: "picture"; anchors { fill: parent; margins: 14 } }
    }
    Label { objectName: "name"; x: Theme.start(158, width, parent.width, LayoutMirroring.enabled); y: 10; width: root.width - 172; align: Text.AlignLeft }
}
