import QtQuick
import Controls

Dialog {
    z: Theme.zComputer + 1
    titleKey: "SETTINGS_MUSIC"
    tone: Theme.purple
    panelHeight: 560

    ScrollView {
        anchors.fill: parent

        Column { objectName: "entries"; spacing: 8 }
    }
}
