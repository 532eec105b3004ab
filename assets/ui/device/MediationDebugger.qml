import QtQuick
import Controls

Dialog {
    z: Theme.zDevice
    // The phone's own, in the phone's language: it keeps its sides whatever the game's language.
    LayoutMirroring.enabled: false
    LayoutMirroring.childrenInherit: true
    startsShown: true
    title: "Mediation debugger"

    Label { objectName: "status"; anchors.fill: parent; wrap: true; align: Text.AlignLeft }
}
