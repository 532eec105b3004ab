import QtQuick
import Controls

Card {
    width: 924
    height: 106

    Card { objectName: "highlight"; anchors.fill: parent; selected: true; color: "#edfbe9" }
    Rectangle {
        x: Theme.start(14, width, parent.width, LayoutMirroring.enabled)
        y: 14
        width: 78
        height: 78
        radius: 16
        color: Theme.blue

        Picture { objectName: "icon"; anchors.centerIn: parent; width: 60; height: 60 }
    }
    Label { objectName: "number"; x: Theme.start(108, width, parent.width, LayoutMirroring.enabled); y: 16; width: 480; align: Text.AlignLeft; size: Theme.textSmall; color: Theme.inkSoft }
    Label { objectName: "description"; x: Theme.start(108, width, parent.width, LayoutMirroring.enabled); y: 48; width: 480; align: Text.AlignLeft }
    Label { objectName: "reward"; x: Theme.start(600, width, parent.width, LayoutMirroring.enabled); width: 120; height: parent.height; size: Theme.textLarge; color: Theme.green }
    Button { objectName: "obtain"; x: Theme.start(728, width, parent.width, LayoutMirroring.enabled); y: 18; width: 180; height: 70; textKey: "UI_CLAIM" }
    Icon { objectName: "check"; visible: false; x: Theme.start(786, width, parent.width, LayoutMirroring.enabled); y: 21; size: 64; name: "check"; tint: Theme.green }
}
