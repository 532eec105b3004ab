import QtQuick
import Controls

Card {
    width: 924
    height: 106

    Card { objectName: "highlight"; anchors.fill: parent; selected: true; color: "#edfbe9" }
    Rectangle {
        x: 14
        y: 14
        width: 78
        height: 78
        radius: 16
        color: Theme.blue

        Picture { objectName: "icon"; anchors.centerIn: parent; width: 60; height: 60 }
    }
    Label { objectName: "number"; x: 108; y: 16; width: 480; align: Text.AlignLeft; size: Theme.textSmall; color: Theme.inkSoft }
    Label { objectName: "description"; x: 108; y: 48; width: 480; align: Text.AlignLeft }
    Label { objectName: "reward"; x: 600; width: 120; height: parent.height; size: Theme.textLarge; color: Theme.green }
    Button { objectName: "obtain"; x: 728; y: 18; width: 180; height: 70; textKey: "UI_CLAIM" }
    Icon { objectName: "check"; visible: false; x: 786; y: 21; size: 64; name: "check"; tint: Theme.green }
}
