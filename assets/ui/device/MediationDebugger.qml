import QtQuick
import Controls

Dialog {
    z: Theme.zDevice
    startsShown: true
    title: "Mediation debugger"

    Label { objectName: "status"; anchors.fill: parent; wrap: true; align: Text.AlignLeft }
}
