import QtQuick
import Controls

Item {
    anchors.fill: parent
    z: Theme.zHud
    visible: false

    ProgressRing { objectName: "progress"; anchors.centerIn: parent }
}
