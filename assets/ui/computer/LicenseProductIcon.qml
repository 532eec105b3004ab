import QtQuick
import Controls

Item {
    width: 80
    height: 80

    Picture { objectName: "picture"; anchors.fill: parent }
}
