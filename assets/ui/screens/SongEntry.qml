import QtQuick
import Controls

Card {
    width: 644
    height: 88

    Icon { x: 18; y: 20; size: 48; name: "music"; tint: Theme.purple }
    Label { objectName: "name"; x: 84; width: 360; height: parent.height; align: Text.AlignLeft; size: 28 }
    Button { objectName: "buy"; labelName: "price"; x: 462; y: 11; width: 170; height: 66; look: "premium" }
    Button { objectName: "play"; x: 462; y: 11; width: 170; height: 66; textKey: "UI_PLAY" }
}
