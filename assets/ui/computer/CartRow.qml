import QtQuick
import Controls
import "../screens"

Card {
    width: 290
    height: 70
    radius: 12

    Label { objectName: "name"; x: Theme.start(10, width, parent.width, LayoutMirroring.enabled); y: 6; width: 126; align: Text.AlignLeft; size: 21 }
    Label { objectName: "total"; x: Theme.start(10, width, parent.width, LayoutMirroring.enabled); y: 34; width: 126; align: Text.AlignLeft; size: 21; color: Theme.green }
    Stepper { x: Theme.start(142, width, parent.width, LayoutMirroring.enabled); y: 9; size: 48 }
}
