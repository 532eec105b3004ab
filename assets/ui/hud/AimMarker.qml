import QtQuick
import Controls

Item {
    anchors.fill: parent
    z: Theme.zControls

    Rectangle {
        anchors.centerIn: parent
        width: 10
        height: 10
        radius: 5
        color: "#f2ffffff"
        border { width: 2; color: "#801c2b4d" }
    }
}
