import QtQuick
import Controls

Card {
    width: 520
    height: 92

    Picture { objectName: "picture"; x: 8; y: 10; width: 72; height: 72 }
    Label { objectName: "name"; x: 86; y: 14; width: 140; align: Text.AlignLeft; size: 22 }
    Label { objectName: "stored"; x: 86; y: 46; width: 140; align: Text.AlignLeft; size: 22; color: Theme.inkSoft }
    Stepper { x: 232; y: 16 }
    Button { objectName: "take"; x: 398; y: 14; width: 112; height: 64; textSize: 24; textKey: "UI_TAKE" }
}
