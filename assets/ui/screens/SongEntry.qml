import QtQuick
import Controls

Card {
    width: 644
    height: 88

    Icon { x: Theme.start(18, width, parent.width, LayoutMirroring.enabled); y: 20; size: 48; name: "music"; tint: Theme.purple }
    Label { objectName: "name"; x: Theme.start(84, width, parent.width, LayoutMirroring.enabled); width: 360; height: parent.height; align: Text.AlignLeft; size: 28 }
    Button { objectName: "buy"; labelName: "price"; x: Theme.start(462, width, parent.width, LayoutMirroring.enabled); y: 11; width: 170; height: 66; look: "premium" }
    Button { objectName: "play"; x: Theme.start(462, width, parent.width, LayoutMirroring.enabled); y: 11; width: 170; height: 66; textKey: "UI_PLAY" }
}
