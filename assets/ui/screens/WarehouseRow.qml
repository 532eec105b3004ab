import QtQuick
import Controls

Card {
    width: 520
    height: 92

    Picture { objectName: "picture"; x: Theme.start(8, width, parent.width, LayoutMirroring.enabled); y: 10; width: 72; height: 72 }
    Label { objectName: "name"; x: Theme.start(86, width, parent.width, LayoutMirroring.enabled); y: 14; width: 140; align: Text.AlignLeft; size: 22 }
    Label { objectName: "stored"; x: Theme.start(86, width, parent.width, LayoutMirroring.enabled); y: 46; width: 140; align: Text.AlignLeft; size: 22; color: Theme.inkSoft }
    Stepper { x: Theme.start(232, width, parent.width, LayoutMirroring.enabled); y: 16 }
    Button { objectName: "take"; x: Theme.start(398, width, parent.width, LayoutMirroring.enabled); y: 14; width: 112; height: 64; textSize: 24; textKey: "UI_TAKE" }
}
